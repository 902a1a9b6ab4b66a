// Writes the package folder's manifest: the size and SHA-256 of every file the build packaged.
#include <cstdio>
#include <exception>

#include "engine/PackageManifest.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: vk_manifest <package folder>\n", stderr);
        return 2;
    }
    try {
        Engine::PackageManifest::WriteFor(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vk_manifest: %s\n", e.what());
        return 1;
    }
    return 0;
}
