/*
 * Checks that packaged files are compared with a manifest of paths, sizes and digests when they
 * are read. The fixture writes a small package with its manifest and points the engine's package
 * directory at it; the tests then damage a file or the manifest and expect PackageDamaged. The
 * last test leaves the fixture out and compares the manifest of the configured package with a
 * newly made description of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/PackageManifest.h"
#include "engine/Resources.h"
#include "platform/config/AppPaths.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Replaces the whole file, creating its folders first; binary mode keeps the bytes from being
// translated, which would change size and digest.
void write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void truncateHalf(const fs::path& file)
{
    fs::resize_file(file, fs::file_size(file) / 2);
}

// A small package as the build leaves it: a table, an atlas and its manifest; the engine reads from it.
class PackageManifestTest : public ::testing::Test {
protected:
    PackageManifestTest()
        : m_previous(Platform::AppPaths::PackageDir())
    {
        // The length 4 is given because the literal holds zero bytes, at which a plain C string
        // would end. With the 24 bytes after it the file has 28, the size the manifests below
        // quote.
        write(m_package / "Data/Monster", std::string("\x02\x00\x00\x00", 4) + std::string(24, '\x07'));
        write(m_package / "Atlas/UI.json", R"({"sprites": {"logo": {"x": 0, "y": 0, "w": 4, "h": 4}}})");
        write(m_package / "Atlas/UI.png", std::string(64, '\x11'));
        // Has to follow the writes above, since the manifest describes the files as they are at
        // this moment.
        Engine::PackageManifest::WriteFor(m_package.Path());
        Platform::AppPaths::SetPackageDir(m_package.Path());
    }
    // The package directory is shared by the whole process, so later tests depend on getting the
    // former one back.
    ~PackageManifestTest() override { Platform::AppPaths::SetPackageDir(m_previous); }

    const TestSupport::TempDir m_package;
    const fs::path m_previous;
};

} // namespace

// Each damage is found when the file is read, with the file named; the files left whole still load.
TEST_F(PackageManifestTest, ADamagedPackagedFileIsRefusedNamingIt)
{
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> damage;
        std::string refused;
    };
    const std::vector<Case> cases = {
        {"a table truncated to half", [](const fs::path& p) { truncateHalf(p / "Data/Monster"); }, "Data/Monster"},
        {"an atlas truncated to half", [](const fs::path& p) { truncateHalf(p / "Atlas/UI.json"); }, "Atlas/UI.json"},
        {"an atlas picture truncated", [](const fs::path& p) { fs::resize_file(p / "Atlas/UI.png", 63); },
            "Atlas/UI.png"},
        {"a byte changed in place",
            [](const fs::path& p) {
                // Still 4 + 24 = 28 bytes, so the size agrees with the manifest and the contents
                // alone give the change away.
                write(p / "Data/Monster", std::string("\xff\xff\xff\x7f", 4) + std::string(24, '\x07'));
            },
            "Data/Monster"},
        {"a file the build did not package", [](const fs::path& p) { write(p / "Data/Extra", "x"); }, "Data/Extra"},
    };
    for (const Case& c : cases) {
        TestSupport::TempDir copy;
        // Each case damages its own copy, manifest included, so one damage does not carry over
        // into the next case.
        fs::copy(m_package.Path(), copy.Path(), fs::copy_options::recursive);
        c.damage(copy.Path());
        Platform::AppPaths::SetPackageDir(copy.Path());
        // Declared after the copy, so the engine is gone before its package directory is deleted.
        TestSupport::EngineHarness engine;
        try {
            Engine::Resources::LoadBytes(c.refused);
            ADD_FAILURE() << c.name << ": read";
        } catch (const Engine::PackageDamaged& e) {
            EXPECT_NE(std::string(e.what()).find(c.refused), std::string::npos) << c.name << ": " << e.what();
        }
        for (const std::string whole : {"Data/Monster", "Atlas/UI.json", "Atlas/UI.png"}) {
            if (whole != c.refused) {
                EXPECT_TRUE(Engine::Resources::LoadBytes(whole).has_value()) << c.name << ": " << whole;
            }
        }
    }
}

// Without its manifest no file of a package can be trusted; a manifest that is itself damaged is refused too.
TEST_F(PackageManifestTest, APackageWithoutAReadableManifestReadsNothing)
{
    // A line holds path, size and digest, separated by tabs. Where the size is given as 28 it is
    // the real one, so the refusal there comes from the digest: absent in one case, 30 characters
    // instead of 64 in the other.
    const std::vector<std::pair<std::string, std::string>> manifests = {
        {"no manifest", ""},
        {"a line without a digest", "Data/Monster\t28\n"},
        {"a size that is no number", "Data/Monster\tmany\t" + std::string(64, 'a') + "\n"},
        {"cut inside its last line", "Data/Monster\t28\t" + std::string(30, 'a')},
    };
    for (const auto& [name, text] : manifests) {
        const fs::path manifest = m_package / std::string(Engine::PackageManifest::FileName);
        // Clears the manifest the fixture wrote; an empty text then means that none is put in its
        // place.
        fs::remove(manifest);
        if (!text.empty()) {
            write(manifest, text);
        }
        TestSupport::EngineHarness engine;
        EXPECT_THROW(Engine::Resources::LoadBytes("Data/Monster"), Engine::PackageDamaged) << name;
    }
}

// The build's own package: its manifest lists every file the build packaged, as it is now.
TEST(PackageManifest, TheBuiltPackageMatchesItsManifest)
{
    const fs::path package = Platform::AppPaths::PackageDir();
    std::ifstream in(package / std::string(Engine::PackageManifest::FileName), std::ios::binary);
    ASSERT_TRUE(in) << "the build writes " << Engine::PackageManifest::FileName;
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written, Engine::PackageManifest::Describe(package).Text());
    // The tab ends the path, so a longer name with the same start does not match. These two checks
    // also keep the comparison above from passing on two empty lists.
    EXPECT_NE(written.find("Data/Scripts\t"), std::string::npos);
    EXPECT_NE(written.find("Atlas/UI.json\t"), std::string::npos);
}
