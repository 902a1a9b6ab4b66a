#pragma once

namespace View {

// The effects' templates: each kind's prefab ("Prefab/Effect/<kind>") is built from its layout file, a few
// tinted sprites from the "Effects" atlas that grow, fade and drift, with the lifetime after which the effect
// goes. The engine has no particle systems, so a burst is drawn as a handful of tweened sprites.
namespace EffectPrefabs {

constexpr const char* Atlas = "Effects";

// Registers every kind's template that is not registered yet.
void Register();

} // namespace EffectPrefabs
} // namespace View
