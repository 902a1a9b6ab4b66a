#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/IHeroState.h"
#include "dungeon/view/HeroStateBase.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"

namespace View {

class HeroObject;

// A hero's state (not the captain's): which hero it is (its serial number), its character and its touch bonuses.
// Concrete states are pooled per class: Get takes one from the class's pool, ReturnObject puts it back.
class HeroState : public HeroStateBase, public Model::IHeroState {
public:
    enum class IAM : std::int32_t {
        NORMAL = 0,
        STRONG = 1,
        ANGRY = 2,
        WEAK = 3,
        TIMID = 4,
        WEAK_MIND = 5,
        MERCIFUL = 6,
    };
    // A pending kind k (1 .. 5) is bit k - 1; once applied it is kind k + 5.
    enum Bonus : std::int32_t {
        None = 0,
        Speed = 1,
        Gold = 2,
        Damage = 3,
        Shield = 4,
        Heal = 5,
        SpeedApplied = 6,
        GoldApplied = 7,
        DamageApplied = 8,
        ShieldApplied = 9,
        HealApplied = 10,
        NumberOfBonuses = 11,
    };
    static constexpr std::int32_t PendingKinds = 5;

    void Initializer(std::int32_t whichState);

    void SetBonus(std::int32_t b);
    void ClearBonus(std::int32_t b);
    bool HasBonus(std::int32_t b) const;
    // Any pending kind.
    bool HasBonus() const;
    std::int32_t TouchBits() const { return m_touchBonus.Value(); }
    void ClearAllBonuses() { m_touchBonus.SetValue(0); }
    // The value when it is a pending kind (1 .. 5), else None.
    static std::int32_t BonusType(std::int32_t value);
    bool CanSetBonus(std::int32_t kind) const;

    IAM WhoAmI() const { return m_whoAmI; }
    void SetWhoAmI(IAM who) { m_whoAmI = who; }
    std::string IAmWhoIcon() const;

    // A copy for a second hero; none unless the state makes one.
    virtual HeroState* Clone() { return nullptr; }
    virtual void ReturnObject() = 0;
    virtual bool ApplyTouchBonus(std::int32_t type) = 0;

    // Hero states are never rebuilt from a save.
    [[noreturn]] static void Load(QMModel::MemoryStream& stream, std::int32_t version);

    // The heroes that bought their equipment and walk to the portal.
    static std::vector<HeroObject*>& InVillagePurchasedHeros();
    static void ClearHeroLists();
    static void LeaveVillage(HeroObject& hero);

    std::int64_t Number() const override { return m_myNumber.Value(); }
    void SetNumber(std::int64_t number) { m_myNumber.SetValue(number); }
    bool IsNoviceOrGoingToPortal() const override { return false; }
    Model::IHeroObject* Parent() const override;
    HeroObject* ParentHero() const;
    bool IsEnhanced() const;
    bool IsEpic() const;
    bool IsUnique() const;
    bool IsSSClass() const { return Class() > 22; }

    void LoadSelf(QMModel::MemoryStream& stream, std::int32_t version) override;
    void SaveSelf(QMModel::MemoryStream& stream) const override;

protected:
    // The serial number of a new hero: the counter's value, after which it grows by 1.
    static std::int64_t takeSerialNumber();
    void copyHeroState(const HeroState& from);

    QMModel::SecValueInt64 m_myNumber;
    QMModel::SecValueInt32 m_touchBonus;
    QMModel::SecValueInt32 m_lastSteppedRoad{-1};
    QMModel::SecValueFloat m_accumStepBonusRate;
    IAM m_whoAmI = IAM::NORMAL;
};

} // namespace View
