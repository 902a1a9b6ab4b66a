#pragma once

namespace Shell {

// Registers, where not registered yet, the templates of the start-up scenes (logo, title, story), of the town's
// loading cover and of the parts they share (the title art, the loading spinner). Each scene's builder calls it,
// as the scenes may be built before the game registers its templates.
void RegisterSceneTemplates();

} // namespace Shell
