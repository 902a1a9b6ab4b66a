#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/EffectType.h"
#include "dungeon/IBattleHero.h"
#include "dungeon/view/HeroObjectBase.h"
#include "dungeon/view/IGateHero.h"
#include "heroes/IHeroSpawner.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Prefab;
}
namespace UI {
class Sprite;
}

namespace View {

class HeroInstantEffect;
class HeroSkill;
class HeroState;
class HeroStateReadyForFight;
class SacrifyNotifier;

// A hero on screen, from its birth in the town to its return to the pool: its figure, labels, HP gauge, the
// touch-bonus balloon and the marks of its evades and critical hits, and its face towards the battle, the hero
// model and the records.
class HeroObject final : public HeroObjectBase,
                         public Model::IBattleHero,
                         public Model::ITouchBonusTarget,
                         public IGateHero {
public:
    static constexpr const char* PrefabPath = "Prefab/Stuffs/Novice";
    static constexpr const char* EvadePrefabPath = "Prefab/Stuffs/HeroEvade";
    static constexpr const char* CriticalPrefabPath = "Prefab/Stuffs/HeroCritical";
    static constexpr float DelayedDestroySeconds = 2.0f;

    // The hero's template and the templates of its marks, when not registered yet.
    static void RegisterPrefabs();
    // An effect under `parent` at `at`; none when it is not made (optimise mode) or cannot be.
    static Engine::GameObject* Effect(Model::EffectType type, Engine::Vector3 at, Engine::Transform* parent);

    UI::Sprite* TouchBonus = nullptr;
    UI::Sprite* TouchBonusBallon = nullptr;
    Engine::GameObject* AttackEffect = nullptr;
    const Engine::Prefab* EvadeEffect = nullptr;
    const Engine::Prefab* CriticalEffect = nullptr;
    UI::Sprite* HPProgressFrame = nullptr;
    UI::Sprite* HPProgress = nullptr;
    UI::Sprite* WhoAmIcon = nullptr;
    UI::Sprite* WhoAmIcon_novice = nullptr;
    Engine::GameObject* Barrier = nullptr;
    UI::Label* BarrierCount = nullptr;
    Engine::GameObject* SpecialIndicator = nullptr;
    UI::Label* SpecialName = nullptr;
    HeroSkill* Skill = nullptr;
    SacrifyNotifier* Sacrify = nullptr;

    HeroState* CurrentState() const;
    HeroStateReadyForFight* FightReady() const;

    void InitHero(std::int32_t type, bool isEnhanced, bool isEpic, HeroViewController* controller);
    void InitSSClassHero(std::int32_t type, HeroViewController* controller);
    void LoadHero(HeroState& state, HeroViewController* controller);
    void InitObject();
    void SetSpecialHero();
    bool IsSpecialHero() const { return m_bIsSpecialHero; }
    void setWandering() { }

    void SetNoviceSkeleton();
    void setCharacterSkeleton();
    void setSSClassSkeleton(std::int32_t type);
    void ApplyEquipment();
    void ReturnNoviceAnimation();
    void ReturnHeroAnimation() override;
    // Shows or hides the figure, for heroes scrolled out of view.
    void ShowSkeleton(bool show);

    void PayForEquipment();
    void setTouchBonusButton();
    void btnTouchBonus();
    static std::string getTouchBonusSpriteName(std::int32_t kind);
    void AddTouchBonus(Engine::GameObject* effect);
    void ClearTouchBonuses();
    std::int32_t ShownTouchBonus() const { return m_curTouchBonus; }
    std::size_t KeptTouchBonusEffects() const { return m_touchBonusObjects.size(); }

    void RemoveInstantEffects(HeroInstantEffect& mark);
    std::size_t InstantEffectCount() const { return m_instantEffects.size(); }

    void UpdateSelf() override;
    // Hands the hero the new state; the old one goes back to its pool.
    void ChangeState(HeroState& state);
    // The same for a fighter of the tower or the raid, which the town's records do not list: the records' hero
    // list and the last number stay as they are.
    void ChangeFighterState(HeroState& state);
    // Forgets the state without returning it (the controller has returned it).
    void ClearState();
    // A second hero walking in beside this one, or none.
    HeroObject* Clone();
    std::string getMessage() override;
    // IGateHero
    int GateClass() override;
    Engine::Transform& GateSpot() override { return GetTransform(); }
    Engine::Transform* CloneAtGate() override;
    void SetBarrierDuration(float seconds) override;
    // One roll of the class skill, unless the skill is blocked until the hero is set up again.
    bool TrySkill();
    // The class skill's icon over the hero.
    void ShowSkillIcon();
    void BlockSkill() { m_bSkillBlocked = true; }

    void DoSacrify();
    void DoDestroy();
    void delayedDestroy(float seconds);
    bool IsDelayDestroy() const { return m_bDelayDestroy; }

    void setHPLabelText();
    void showHPGauge(bool show);
    void setHPProgress();
    void setNameLabelText();

    // Model::IBattleHero
    Model::IHeroState* State() const override;
    void SetActive(bool active) override;
    bool Evade() override;
    bool Critical() override;
    bool UnderAttack(std::int64_t damage) override;
    void TranslateCurrentHP(float rate) override;
    void TranslateDamage(float rate) override;
    bool IsAlive() const override;
    std::int64_t Number() const override { return HeroObjectBase::Number(); }
    Model::IFightingState* FightingState() override;
    void setMark(bool) override { }
    void AddBarrierWithEffect(int charges) override;
    void GoHome() override;

    // Model::ITouchBonusTarget
    bool HasState() const override { return m_currentState != nullptr; }
    bool CanSetBonus(int bonus) const override;
    void SetBonus(int bonus) override;
    bool IsHurt() const override;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void adoptNew(Skeletal::SkeletonAnimation* skeleton, float scale);
    void forgetEverywhere();

    bool m_bBarrierDurationEnabled = false;
    bool m_bIsSpecialHero = false;
    bool m_bDelayDestroy = false;
    bool m_bSkillBlocked = false;
    // The skeleton came from the unique heroes, which are made for one hero and destroyed after.
    bool m_bUniqueSkeleton = false;
    std::int32_t m_curTouchBonus = 0;
    std::vector<Engine::WeakRef<Engine::GameObject>> m_touchBonusObjects;
    std::vector<HeroInstantEffect*> m_instantEffects;
    bool m_bInit = false;
};

} // namespace View
