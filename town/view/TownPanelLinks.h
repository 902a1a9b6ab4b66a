#pragma once

namespace View {

class InGamePanel;
class TownStrip;

// What ties the town panel's strip controls to the town strip's views.
namespace TownPanelLinks {

// The panel's calls into the strip: one store cell item per land, the door's place in a store cell, and the
// widening of the village front, which the road, the entrance, the decoration planes and the hero views follow.
void Install();
// Hands the strip's scroll view, store grid and S-class building to the panel, before the scene's first frame.
void Link(InGamePanel& panel, const TownStrip& strip);

} // namespace TownPanelLinks
} // namespace View
