#pragma once

namespace View {

class InGamePanel;
class TownStrip;

// What ties the town panel's strip controls to the town strip's views.
namespace TownPanelLinks {

// Hands the strip's scroll view, store grid and S-class building to the panel, before the scene's first frame.
void Link(InGamePanel& panel, const TownStrip& strip);
// The village front grew by `width` (the S-class store): the road view shifts, the entrance is laid out again,
// the decoration planes refit and the hero views learn that the lands changed.
void VillageFrontWidened(int width);

} // namespace TownPanelLinks
} // namespace View
