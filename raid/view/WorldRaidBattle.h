#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "framework/link/Signal.h"
#include "platform/math/Vector3.h"
#include "raid/battle/WorldRaidRepeatModel.h"
#include "raid/record/WorldRaid.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
class Widget;
} // namespace UI

namespace View {

class HeroObject;
class WorldRaidBattleResult;
class WorldRaidCountDown;
class WorldRaidDragon;

// The arena of one 120 s raid fight: the dragon, the fighters in columns of four leftwards from the captain, the
// countdown, the time left and the score, then the result.
class WorldRaidBattle final : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/WorldRaid/WorldRaidBattle";
    static constexpr float FightSeconds = 120;
    static constexpr float PlacingSeconds = 2;
    static constexpr int Rows = 4;
    static constexpr float HeroScale = 0.7f;

    static void RegisterTemplate();
    static WorldRaidBattle* Instance() { return sInstance; }
    // Where fighter entry `entry` stands in an area of that size before its random offset (0 .. 59 each way).
    static Engine::Vector3 HeroPlace(int entry, float areaWidth, float areaHeight, int offsetX, int offsetY);
    // "59s": the time left cut to whole seconds.
    static std::string RemainSecondText(float remain);

    Engine::GameObject* PositionGuide = nullptr;
    UI::Widget* HerosArea = nullptr;
    WorldRaidCountDown* CountDown = nullptr;
    UI::Label* RemainSecond = nullptr;
    UI::Sprite* RemainProgress = nullptr;
    UI::Label* Score = nullptr;
    WorldRaidBattleResult* Result = nullptr;
    UI::Label* BadgeLabel = nullptr;
    Engine::GameObject* AutoRepeatCheck = nullptr;

    WorldRaidDragon* GetEnemy() const { return m_dragon.Get(); }
    bool IsFighting() const { return m_bFighting; }
    float RemainTime() const { return m_remainTime; }

    void Show(Model::WorldRaid::Type type, Model::WorldRaidRepeatModel::Type repeatType, bool repeat);
    void WillStartBattle();
    void UpdateScore();
    void AutoRepeatButton();
    void Hide();
    // One late-frame step of the running fight.
    void Tick(float delta);
    // Puts each present entry under the area in its place, one every 2 / (1 + present) s, then `handle`s it.
    Engine::Routine PlaceEntries(
        std::vector<Engine::GameObject*> entries, std::function<void(Engine::GameObject&)> handle);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine prepareHeros();
    Engine::Routine placeHeros();
    void handleCaptain();
    static void HandleHero(HeroObject& hero);

    static inline WorldRaidBattle* sInstance = nullptr;
    float m_remainTime = 0;
    Engine::WeakRef<WorldRaidDragon> m_dragon;
    bool m_bFighting = false;
    QMModel::Connection m_scoreChanged;
};

} // namespace View
