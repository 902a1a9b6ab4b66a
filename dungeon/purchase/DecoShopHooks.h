#pragma once

#include <functional>

namespace View {

// What the decoration shop needs of the shop's packages, which live above the dungeon. Installed where the
// application wires its layers; until then the entry does what its comment says.
struct DecoShopHooks {
    // PackagePopup.Show of a single-offer package kind (DungeonDeco1 is 3). Default: no packages, nothing shows.
    static inline std::function<void(int packageKind)> ShowPackagePopup = [](int) {};
    static constexpr int DungeonDecoPackage = 3;
};

} // namespace View
