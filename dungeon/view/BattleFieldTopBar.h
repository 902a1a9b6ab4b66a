#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/BuffStatus.h"
#include "data/text/ITranslatable.h"
#include "data/text/LanguageFreeText.h"
#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// The bar above the fight: the floor (or the boss-fight sign), the gold per touch, the difficulty with its button,
// the cleared badge and the time left of the six timed buffs. It redraws only what changed: the labels when the
// floor, the gold per touch or the boss flag change, a buff's label when its whole seconds change.
class BattleFieldTopBar : public Engine::Component, public Model::ITranslatable {
public:
    static constexpr std::size_t BuffCount = Model::BuffStatus::NUMBER_OF_BUFFS;
    // Real-time seconds between two openings of the difficulty popup from the button.
    static constexpr float DifficultyPopupInterval = 5.0f;
    // The last tutorial state during which the button does nothing.
    static constexpr int TutorialLastState = 20;

    std::array<Engine::GameObject*, BuffCount> Buffs{};
    std::array<UI::Label*, BuffCount> BuffLabels{};
    Engine::GameObject* BossBattle = nullptr;
    UI::Label* Wave = nullptr;
    UI::Label* GoldPerTouch = nullptr;
    UI::Sprite* Bar = nullptr;
    Engine::GameObject* ClearedBadge = nullptr;
    UI::Label* DifficultyLabel = nullptr;
    Engine::GameObject* DifficultyButton = nullptr;

    static constexpr const char* PrefabPath = "Prefab/Field/TopBar";

    static void RegisterPrefab();
    static BattleFieldTopBar* Instance();
    // The floor counter has reached the clear floor of the difficulty played.
    static bool IsCleared(std::int64_t counter);
    // The bar's width for a floor counter: wider as the floor shown (counter + 1) gains digits.
    static int BarWidth(std::int64_t counter);
    // A buff's time left as minutes and seconds, "MM:SS" (more minutes as they come).
    static std::string RemainText(int seconds);

    void SetDifficultyLabel();
    // Asks for the labels to be drawn again at the next step (a touch-gold bonus changed).
    void SetNeedUpdate() { m_bNeedUpdate = true; }
    // The difficulty button.
    void ChangeDifficulty();
    void ApplyTranslate() override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void setWidth(std::int64_t counter);
    void updateLabels();
    void updateBuffs();

    static int m_transId;

    std::int64_t m_wave = -1;
    std::array<std::int32_t, BuffCount> RemainSecAsIKnows{};
    double m_goldPerTouch = 0;
    bool m_bPrevBossState = false;
    bool m_bNeedUpdate = false;
    // So that the first press opens the popup.
    float m_difficultyChangedTime = -DifficultyPopupInterval;
    std::int32_t m_myTransId = 0;

    Model::LanguageFreeText txtDifficulty{"Difficulty"};
    std::array<Model::LanguageFreeText, 3> txtDifficulties{Model::LanguageFreeText("DungeonDiffNormal"),
        Model::LanguageFreeText("DungeonDiffHard"), Model::LanguageFreeText("DungeonDiffHell")};
    Model::LanguageFreeText waveText{"DungeonTopFloor"};
    Model::LanguageFreeText touchGold{"DungeonTopTouchGold"};
};

} // namespace View
