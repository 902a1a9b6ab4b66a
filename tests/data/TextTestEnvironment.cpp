/*
 * Builds the surroundings of the text layer for a test and puts them back afterwards. The
 * constructor redirects the package folder, installs in-memory preferences and calls Restart,
 * which replaces the device, the engine and the managers in that order. All of these are
 * process-wide, so two environments must not be alive at once.
 */
#include "tests/data/TextTestEnvironment.h"

#include <fstream>

#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/PackageManifest.h"
#include "platform/config/AppPaths.h"
#include "platform/prefs/MemoryPreferences.h"
#include "tests/support/FakeDevice.h"

namespace TextTest {
namespace {

void freshManagers()
{
    Model::LocaleManager::Reset();
    Model::TextManager::Reset();
}

} // namespace

ScriptRow Row(std::int32_t index, const std::string& key)
{
    ScriptRow row{index, key, {}};
    for (int language = 0; language < Model::kNumberOfLanguages; ++language) {
        row.texts[static_cast<std::size_t>(language)] = key + "@" + std::to_string(language);
    }
    return row;
}

ScriptRow Row(std::int32_t index, const std::string& key, const std::string& text)
{
    ScriptRow row{index, key, {}};
    row.texts.fill(text);
    return row;
}

TestSupport::TableBytes ScriptsTable(const std::vector<ScriptRow>& rows)
{
    TestSupport::TableBytes table(static_cast<std::int32_t>(rows.size()));
    for (const ScriptRow& row : rows) {
        table.Int(row.index).String(row.key);
        for (const std::string& text : row.texts) {
            table.String(text);
        }
    }
    return table;
}

TextEnvironment::TextEnvironment(Package package, Platform::SystemLanguage system)
    : m_package(package)
    , m_previousPackage(Platform::AppPaths::PackageDir())
{
    if (m_package == Package::Own) {
        Platform::AppPaths::SetPackageDir(m_ownPackage.Path());
        std::filesystem::create_directories(m_ownPackage / "Data");
    }
    // Set here and not in Restart, so saved preferences last across restarts within one
    // environment.
    Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
    Restart(system);
}

// Undoes the set-up from the top layer down: managers, engine, device, preferences and last the
// package path.
TextEnvironment::~TextEnvironment()
{
    freshManagers();
    m_engine.reset();
    Platform::Device::SetInstance(nullptr);
    Platform::Preferences::SetInstance(nullptr);
    Platform::AppPaths::SetPackageDir(m_previousPackage);
}

void TextEnvironment::WriteTable(const std::string& name, const TestSupport::TableBytes& table)
{
    const auto& bytes = table.Get();
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the manifest is written for the folder.
    std::ofstream(m_ownPackage / "Data" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Engine::PackageManifest::WriteFor(m_ownPackage.Path());
}

void TextEnvironment::Restart(Platform::SystemLanguage system)
{
    auto device = std::make_unique<TestSupport::FakeDevice>();
    device->language = system;
    Platform::Device::SetInstance(std::move(device));
    RestartEngine();
    freshManagers();
}

void TextEnvironment::RestartEngine()
{
    // The old engine is destroyed first; a plain assignment would build the new one while the old
    // still lived.
    m_engine.reset();
    m_engine = std::make_unique<TestSupport::UiHarness>();
}

} // namespace TextTest
