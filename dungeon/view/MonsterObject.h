#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dungeon/IMonsterObject.h"
#include "dungeon/view/EarnGoldEffect.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt64.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
}
namespace Skeletal {
class SkeletonAnimation;
}
namespace UI {
class Label;
class Sprite;
class Widget;
} // namespace UI

namespace View {

// The one monster of the dungeon on screen: its figure, name, HP bar and number, resistance and the floor's time
// gauge. It runs the floor's battle clock, the monster's attacks on the heroes and its boss skills, its stun and
// its fades, and pays the kill the moment it dies. It drives the battle cycle: the first battle is prepared on
// its first frame and the next one when a dead monster has faded out.
class MonsterObject final : public Engine::Component, public Model::IMonsterObject {
public:
    enum class State { Entering = 0, Fighting = 1, Dying = 2 };
    enum class Fade { None = 0, In = 1, Out = 2 };
    enum class BossSkill { Thunder, Earth, Wind };

    static constexpr float FadeSeconds = 0.5f;
    // Regular attacks a boss makes before it may use a skill again.
    static constexpr int AttacksBeforeSkill = 4;
    static constexpr float EarthquakeSeconds = 0.3f;
    // Damage numbers start this far up the figure.
    static constexpr float DamageNumberHeight = 0.7f;

    static MonsterObject* Instance() { return m_instance; }

    // The parts the view shows, found by the battle field's build (MonsterViews).
    Engine::GameObject* GameMainPanel = nullptr;
    Engine::GameObject* BossAura = nullptr;
    Engine::GameObject* RemainTimeGaugeFrame = nullptr;
    UI::Widget* HPProgressFrame = nullptr;
    UI::Sprite* HPProgress = nullptr;
    UI::Sprite* RemainTimeGauge = nullptr;
    UI::Label* RemainSecond = nullptr;
    UI::Label* ResistanceLabel = nullptr;
    UI::Label* Name = nullptr;
    UI::Label* HP = nullptr;

    // The battle model's view of the monster.
    void setStat(std::int64_t damage, std::int64_t maxHp, std::int32_t attackMilliseconds,
        std::int32_t characteristics) override;
    void setExterior(
        std::int32_t type, const std::string& name, const std::string& resourceKey, const std::string& skin) override;
    void SetResistance(Model::MonsterResistance resistance) override;
    void beginAppear(float seconds) override;
    std::int32_t Characteristics() const override { return m_characteristics; }
    Model::MonsterResistance Resistance() const override { return m_curResistance; }
    std::shared_ptr<QMModel::SecValueInt32> MonsterType() const override { return m_whichMonster; }
    void ShowResistanceEffect() override;
    void Retire() override;
    void Stun(float seconds, bool fromSSClassHero) override;
    void KeyEarnEffect() override;
    void TicketEarnEffect() override;
    void SoulStoneEarnEffect();

    bool Evade() override { return false; }
    bool Critical() override { return false; }
    bool UnderAttack(std::int64_t damage) override;
    void TranslateCurrentHP(float rate) override;
    void TranslateDamage(float rate) override;
    bool IsAlive() const override { return m_curHP.Value() > 0; }

    // The name label in the language now chosen.
    void ApplyTranslate();
    // A boss skill: its magic plays, the heroes are hit, the field quakes.
    void UseBossSkill(BossSkill skill);
    void SetHolyPower() { m_holyPower = true; }
    void SetTutorialMode();
    // True while town time is blocked or the tutorial holds the fight: the floor clock and the attacks stand still.
    bool BlockTimeSpend() const;
    void SetBlockTimeSpend(bool blocked) { m_blockTimeSpend = blocked; }

    std::int64_t Damage() const { return m_damage.Value(); }
    std::int64_t getHP() const { return m_curHP.Value(); }
    std::int64_t MaxHP() const { return m_maxHp.Value(); }
    State CurrentState() const { return m_state; }
    bool IsStunned() const { return m_isStun; }
    float AttackTimer() const { return m_attackDelta.Value(); }
    float AttackInterval() const { return m_attackSpeed.Value(); }
    float FigureScale() const { return scaleAnimation; }
    int RegularAttacksSinceSkill() const { return m_lastBossAttackCount; }
    const Skeletal::SkeletonAnimation* Figure() const;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void onAnimationComplete();
    void landAttack();
    void runAttackTimer(float seconds);
    void breathe();
    void advanceFade(float seconds);
    void updateTimeGauge();
    void updateHPBar();
    void showHP();
    void applyAlpha(float alpha);
    void die(bool pay);
    // The top of the figure above its feet.
    float headHeight() const;
    void earnLater(float seconds, EarnedReward kind);

    static inline MonsterObject* m_instance = nullptr;

    QMModel::SecValueInt64 m_damage;
    QMModel::SecValueInt64 m_maxHp;
    QMModel::SecValueInt64 m_curHP;
    std::int32_t m_characteristics = 0;
    std::shared_ptr<QMModel::SecValueInt32> m_whichMonster = std::make_shared<QMModel::SecValueInt32>(0);
    Skeletal::SkeletonAnimation* m_monsterObject = nullptr;
    Engine::WeakRef<Engine::GameObject> m_currentMonster;
    Engine::WeakRef<Engine::GameObject> StunEffect;
    float m_attackAnimationDuration = 0;
    float m_attackAnimationSpend = 0;
    std::string m_name;
    bool m_prepared = false;
    State m_state = State::Entering;
    Fade m_animating = Fade::None;
    bool m_isStun = false;
    float m_stunDuration = 0;
    float scaleAnimation = 1;
    float scaleAnimationProg = 1;
    bool scaleAnimDirection = false;
    float m_animDelta = 0;
    float m_animationDur = FadeSeconds;
    bool m_bAttackAnimation = false;
    bool m_bIsOptimized = false;
    QMModel::SecValueFloat m_attackSpeed;
    QMModel::SecValueFloat m_attackDelta;
    Model::MonsterResistance m_curResistance = Model::MonsterResistance::None;
    bool m_blockTimeSpend = false;
    bool m_holyPower = false;
    int m_lastBossAttackCount = 0;
    int m_befRemainSec = -1;
    float m_quakeLeft = 0;
    Engine::Vector3 m_panelRest;
};

} // namespace View
