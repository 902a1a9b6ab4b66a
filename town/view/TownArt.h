#pragma once

namespace View {

// Where the town's pictures live and how they stack inside the town's one scroll panel: behind to front, the
// background layers, the sky and back decorations, the entrance and end pieces, the road, the stores, the
// walkers, the front decorations, then the marks and buttons drawn over them.
namespace TownArt {

// Buildings, roads, decorations and background layers: too large to share the UI atlas.
constexpr const char* Atlas = "Town";

constexpr int BackgroundDepth = 0;
constexpr int SkyDecoDepth = 10;
constexpr int BackDecoDepth = 14;
constexpr int EntranceDepth = 18;
constexpr int RoadDepth = 20;
constexpr int StoreGroundDepth = 24;
constexpr int StoreDepth = 26;
constexpr int WalkerDepth = 40;
constexpr int FrontDecoDepth = 50;
constexpr int MarkDepth = 60;

} // namespace TownArt
} // namespace View
