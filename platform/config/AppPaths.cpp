/*
 * Keeps the two folder paths in function-local statics, each worked out on first use and
 * replaceable by its setter. The getters return a reference to the static itself, so a later set
 * call shows through references that callers already hold.
 */
#include "platform/config/AppPaths.h"

#include <cstdlib>

namespace Platform {
namespace {

std::filesystem::path& dataDir()
{
    static std::filesystem::path dir = AppPaths::DefaultDataDir();
    return dir;
}

std::filesystem::path& packageDir()
{
    static std::filesystem::path dir = [] {
        const char* env = std::getenv("VK_PACKAGE_DIR");
        return std::filesystem::path(env != nullptr && *env != '\0' ? env : VK_BUILD_PACKAGE_DIR);
    }();
    return dir;
}

} // namespace

std::filesystem::path AppPaths::DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "valorkeep";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/valorkeep";
}

const std::filesystem::path& AppPaths::DataDir() { return dataDir(); }

void AppPaths::SetDataDir(const std::filesystem::path& dir)
{
    // Comes before the assignment: if the folder cannot be made, this throws and the old path
    // stays in force.
    std::filesystem::create_directories(dir);
    dataDir() = dir;
}

const std::filesystem::path& AppPaths::PackageDir() { return packageDir(); }

void AppPaths::SetPackageDir(const std::filesystem::path& dir) { packageDir() = dir; }

} // namespace Platform
