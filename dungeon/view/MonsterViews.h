#pragma once

namespace Engine {
class Scene;
}

namespace View {

// The monster's side of the battle field: the monster view on the field's "Monster" spot with its bars and
// labels, the field's tap area with the monster view controller and the boss booking, the three boss magics
// over the field, and the screen-wide parents of the level-clear banner ("ScreenEffectPanel") and the boss-reward
// choice ("UIPart"). Runs after BattleFieldScene.
struct MonsterViews {
    static constexpr int ScreenEffectRenderOrder = 3500;
    static constexpr int UIPartRenderOrder = 3700;
    // The monster's bars and labels, the boss's time gauge, the field's touch area with the boss book, and the
    // boss's magics.
    static constexpr const char* PartsPath = "Prefab/Field/MonsterParts";
    static constexpr const char* GaugePath = "Prefab/Field/MonsterGauge";
    static constexpr const char* ControlsPath = "Prefab/Field/MonsterControls";
    static constexpr const char* MagicsPath = "Prefab/Field/BossMagics";

    static void Build(Engine::Scene& scene);
};

} // namespace View
