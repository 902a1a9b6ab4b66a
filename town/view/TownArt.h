#pragma once

namespace View {

// Where the town's pictures live and how they stack inside the town's one scroll panel: behind to front, the
// background layers (0 up), the sky decorations (10), the back decorations (14), the road and the village's
// ends (19 to 22), the store ground (24), the stores (26 up), the walkers (40), the front decorations (50),
// then the marks and buttons drawn over them (60 up). The strip's pieces give these depths in their layout
// files (assets/layouts/Prefab/Town, Prefab/Stuffs); code that draws into the strip at run time (the background,
// the heroes and their marks) takes them from here.
namespace TownArt {

// Buildings, roads, decorations and background layers: too large to share the UI atlas.
constexpr const char* Atlas = "Town";

constexpr int BackgroundDepth = 0;
constexpr int WalkerDepth = 40;
constexpr int MarkDepth = 60;

} // namespace TownArt
} // namespace View
