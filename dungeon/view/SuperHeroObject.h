#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/IHeroObject.h"
#include "dungeon/ICaptainObject.h"
#include "dungeon/view/HeroObjectBase.h"
#include "heroes/IHeroSkin.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Prefab;
}
namespace UI {
class Sprite;
}

namespace View {

class SuperHeroState;

// The captain on screen: its figure in the worn costume, its HP gauge and label, the magic circle under its feet
// and the marks of its evades and critical hits. It owns its current state and hands it the frame late in each
// frame; a replaced state lives until the next frame, since the change happens inside that state's own step.
class SuperHeroObject final : public HeroObjectBase,
                              public Model::IHeroObject,
                              public Model::ICaptainObject,
                              public Model::IHeroSkin {
public:
    static constexpr const char* PrefabPath = "Prefab/Stuffs/SuperHero";
    static constexpr float FigureScale = 0.6f;

    Engine::GameObject* MagicCirle = nullptr;
    const Engine::Prefab* EvadeEffect = nullptr;
    const Engine::Prefab* CriticalEffect = nullptr;
    Engine::Vector3 scale{FigureScale, FigureScale, 0};
    UI::Sprite* HPGauge = nullptr;
    Engine::GameObject* HPGaugeFrame = nullptr;

    // The captain's template, when not registered yet.
    static void RegisterPrefab();

    SuperHeroObject();
    ~SuperHeroObject() override;

    SuperHeroState* CurrentState() const;
    void ChangeState(std::unique_ptr<SuperHeroState> state);
    // A new walk from the house to the portal that applies the stats.
    void InitHero(HeroViewController* controller);
    // A state read from an old save, where it stood when the game closed.
    void LoadHero(std::unique_ptr<SuperHeroState> state, HeroViewController* controller);
    // The raid's captain: `state`, the raid's first captain state with its stats applied, becomes current
    // without the captain model's record; the object steps only while the raid fights.
    void InitForWorldRaid(std::unique_ptr<SuperHeroState> state, HeroViewController* controller);
    bool IsWorldRaid() const { return m_bIsWorldRaid; }
    void SetTutorialMode(bool on);
    bool IsTutorial() const { return m_bIsTutorial; }
    void Show(bool show);
    void setHPLabelText();
    bool Critical();
    std::string getMessage() override;

    // Model::IHeroObject
    Model::IHeroState* State() const override;
    void SetActive(bool active) override;
    // Model::ICaptainObject
    bool IsFighting() const override;
    bool InBattleField() const override;
    bool UnderAttack(std::int64_t damage) override;
    void Win() override;
    std::optional<Model::CaptainStats> Stats() override;
    // Model::IHeroSkin
    void SetSkin(const std::string& skinName) override;

    bool IsAlive() const override;
    bool Evade();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool UnderAttackInDungeon(std::int64_t damage);
    void mark(const Engine::Prefab* effect);
    void forgetEverywhere();

    std::unique_ptr<SuperHeroState> m_state;
    std::vector<std::unique_ptr<SuperHeroState>> m_retired;
    bool m_bInitialized = false;
    bool m_bIsTutorial = false;
    bool m_bIsWorldRaid = false;
};

} // namespace View
