#pragma once

#include <cstdint>
#include <memory>

#include "data/IHeroState.h"
#include "dungeon/view/HeroStateBase.h"
#include "dungeon/view/SuperHeroObject.h"
#include "framework/model/SecValueDice.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt64.h"
#include "heroes/ICaptainState.h"
#include "heroes/StatValue.h"

namespace QMModel {
class QMBinaryStream;
}

namespace View {

// The captain's fighting numbers and what every captain state does with them: walking (faster in the Fasten
// costume), taking hits through its defence, rolling criticals and following the paid upgrades. The dungeon's five
// states derive from it, as the tower's and the raid's captain states will. Each state after the first is made
// from the one before and takes over HP, damage, defence and walking speed; the dice, the critical damage and the
// attack speed are read afresh.
class SuperHeroState : public HeroStateBase, public Model::IHeroState, public Model::ICaptainState {
public:
    static constexpr std::int32_t GoingToPortal = 1;
    static constexpr std::int32_t GoingToBattlePosition = 2;
    static constexpr std::int32_t Fighting = 3;
    static constexpr std::int32_t WinState = 4;
    static constexpr std::int32_t Dead = 5;
    // Tutorial steps: the captain's appearance, and the end.
    static constexpr int CaptainAppearStep = 3;

    // One captain state of the oldest objects layout; an id outside 1 .. 5 throws QMModel::StreamError.
    static std::unique_ptr<SuperHeroState> Load(QMModel::QMBinaryStream& stream, std::int32_t version);

    explicit SuperHeroState(std::int32_t whichState);
    SuperHeroState(std::int32_t whichState, const SuperHeroState& previous);

    // The owner when it is the captain's object, else none.
    SuperHeroObject* Parent() const override;
    std::int64_t HP() const { return m_curHP ? m_curHP->Value() : 0; }
    std::int64_t MaxHP() const { return m_maxHP ? m_maxHP->Value() : 0; }
    std::int64_t Damage() const { return m_damage ? m_damage->Value() : 0; }
    std::int64_t Defence() const { return m_defence ? m_defence->Value() : 0; }
    float MovingSpeed() const { return m_movingSpeed ? m_movingSpeed->Value() : 0; }
    // Seconds between attacks, fixed at the first read for the life of this state.
    float AttackSpeed();
    bool Critical() const;
    bool RollEvade() const;
    float CriticalDamage() const { return m_criticalDamage ? m_criticalDamage->Value() : 1; }

    // False once the hit brought HP to 0.
    virtual bool UnderAttack(std::int64_t damage);
    virtual void ApplyStat();
    virtual void SetTutorial(bool isTutorial) { (void)isTutorial; }

    bool Moving(float timeDelta, float speed) override;

    // Model::IHeroState
    std::int64_t Number() const override { return -1; }
    bool IsNoviceOrGoingToPortal() const override { return false; }
    // Model::ICaptainState
    void WeaponUpgraded() override;
    void ShieldUpgraded() override;
    void ArmorUpgraded() override;
    void GradeUpgraded() override;

protected:
    void Initialize() override;
    // The owner, or an error: a captain state runs only on the captain.
    SuperHeroObject& captain() const;
    // The captain's figure fades by this much each frame it cheers or falls.
    static constexpr float FadePerUpdate = 0.02f;
    // What an old save keeps of a state besides its place and waypoints.
    virtual void loadOwn(QMModel::QMBinaryStream& stream) { (void)stream; }
    // Back under the battle field where the save left it.
    void placeInField();
    // The figure fades one step; true once it is gone. Counted here, so a captain without a figure fades as long.
    bool fadeStep();
    float m_opacity = 1;

    std::unique_ptr<Model::StatValue> m_damage;
    std::unique_ptr<QMModel::SecValueInt64> m_curHP;
    std::unique_ptr<QMModel::SecValueInt64> m_maxHP;
    std::unique_ptr<QMModel::SecValueInt64> m_defence;
    std::unique_ptr<QMModel::SecValueFloat> m_movingSpeed;
    std::unique_ptr<QMModel::SecValueFloat> m_attackSpeed;
    std::unique_ptr<QMModel::SecValueFloat> m_criticalDamage;
    std::unique_ptr<QMModel::SecValueDice> m_criticalRate;
    std::unique_ptr<QMModel::SecValueDice> m_evadeRate;
};

} // namespace View
