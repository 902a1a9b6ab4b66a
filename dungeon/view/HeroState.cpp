/*
 * Keeps what a hero carries from one state to the next: a serial number, a character and a bit
 * mask of touch bonuses. Each bonus call goes through bitOf, so a kind outside 1 .. 10 changes
 * nothing and reads as not set. Saving and loading extend the base record, and both sides must
 * keep the same field order. The list of village heroes is shared by all states and holds plain
 * pointers that it does not own.
 */
#include "dungeon/view/HeroState.h"

#include <algorithm>
#include <stdexcept>

#include "dungeon/view/HeroObject.h"
#include "framework/model/QMBinaryStream.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroStatHolder.h"

namespace View {

namespace {

// The bit of a bonus value 1 .. 10; 0 outside them.
std::int32_t bitOf(std::int32_t b)
{
    // Kind 2 gives 1 << 1 = 2 and its applied form, kind 7, gives 1 << 6 = 64, so both fit in one
    // mask. The range check also keeps the shift count from going negative.
    return b >= 1 && b < HeroState::NumberOfBonuses ? std::int32_t{1} << (b - 1) : 0;
}

std::vector<HeroObject*> s_villageHeroes;

} // namespace

void HeroState::Initializer(std::int32_t whichState)
{
    HeroStateBase::Initializer();
    m_whichState = whichState;
    m_touchBonus.SetValue(0);
    m_lastSteppedRoad.SetValue(-1);
    m_accumStepBonusRate.SetValue(0);
}

void HeroState::SetBonus(std::int32_t b)
{
    m_touchBonus.SetValue(m_touchBonus.Value() | bitOf(b));
}

void HeroState::ClearBonus(std::int32_t b)
{
    // For a kind outside the range the mask is ~0, which leaves the bits as they were.
    m_touchBonus.SetValue(m_touchBonus.Value() & ~bitOf(b));
}

bool HeroState::HasBonus(std::int32_t b) const
{
    const std::int32_t bit = bitOf(b);
    return bit != 0 && (m_touchBonus.Value() & bit) != 0;
}

bool HeroState::HasBonus() const
{
    // Stops at PendingKinds, so a mask of 64 (only kind 7, an applied one) gives false.
    for (std::int32_t kind = Speed; kind <= PendingKinds; ++kind) {
        if (HasBonus(kind)) {
            return true;
        }
    }
    return false;
}

std::int32_t HeroState::BonusType(std::int32_t value)
{
    return value >= Speed && value <= Heal ? value : None;
}

// A pending kind is refused while it waits and also after it was applied: kind 2 is blocked by bit
// 2 or by bit 64. For kinds above 5 only their own bit counts.
bool HeroState::CanSetBonus(std::int32_t kind) const
{
    if (IsSSClass() || HasBonus(kind)) {
        return false;
    }
    return BonusType(kind) == None || !HasBonus(kind + PendingKinds);
}

std::string HeroState::IAmWhoIcon() const
{
    // The icon numbers skip 23, so the name cannot be computed from the enum value.
    switch (m_whoAmI) {
    case IAM::STRONG:
        return "ui_main_19";
    case IAM::ANGRY:
        return "ui_main_20";
    case IAM::WEAK:
        return "ui_main_21";
    case IAM::TIMID:
        return "ui_main_22";
    case IAM::WEAK_MIND:
        return "ui_main_24";
    case IAM::MERCIFUL:
        return "ui_main_25";
    case IAM::NORMAL:
        break;
    }
    return "";
}

void HeroState::Load(QMModel::MemoryStream&, std::int32_t)
{
    throw std::runtime_error("Unsupported");
}

std::vector<HeroObject*>& HeroState::InVillagePurchasedHeros()
{
    return s_villageHeroes;
}

void HeroState::ClearHeroLists()
{
    s_villageHeroes.clear();
}

void HeroState::LeaveVillage(HeroObject& hero)
{
    // Removes each entry for this hero; a hero that is not in the list leaves it unchanged.
    s_villageHeroes.erase(std::remove(s_villageHeroes.begin(), s_villageHeroes.end(), &hero), s_villageHeroes.end());
}

Model::IHeroObject* HeroState::Parent() const
{
    return ParentHero();
}

HeroObject* HeroState::ParentHero() const
{
    // Null when there is no owner or when the owner is not a HeroObject, so callers must test the
    // result.
    return dynamic_cast<HeroObject*>(m_parent);
}

bool HeroState::IsEnhanced() const
{
    return m_heroStatHolder && m_heroStatHolder->IsEnhancedHero();
}

bool HeroState::IsEpic() const
{
    return m_heroStatHolder && m_heroStatHolder->IsEpicHero();
}

bool HeroState::IsUnique() const
{
    return m_heroStatHolder && m_heroStatHolder->IsUniqueHero();
}

std::int64_t HeroState::takeSerialNumber()
{
    QMModel::SecValueInt64& counter = Model::HeroModel::Instance().TotalHeroNumber();
    // Read before the counter moves: at 7 the hero gets 7 and the next one gets 8.
    const std::int64_t number = counter.Value();
    counter.Add(1);
    return number;
}

// Carries over identity and bonuses only. Owner, stat holder, position and road counters stay as
// they are in the target.
void HeroState::copyHeroState(const HeroState& from)
{
    m_myNumber.SetValue(from.m_myNumber.Value());
    m_touchBonus.SetValue(from.m_touchBonus.Value());
    m_whoAmI = from.m_whoAmI;
}

void HeroState::SaveSelf(QMModel::MemoryStream& bytes) const
{
    HeroStateBase::SaveSelf(bytes);
    QMModel::QMBinaryStream stream(bytes);
    stream.Write(m_myNumber.Value());
    stream.Write(m_lastSteppedRoad.Value());
    stream.Write(m_accumStepBonusRate.Value());
    // Always written, so that the touch bits that follow stay where a reader looks for them.
    const auto who = static_cast<std::int32_t>(m_whoAmI);
    stream.Write(who >= 0 && who <= static_cast<std::int32_t>(IAM::MERCIFUL) ? who : std::int32_t{0});
    stream.Write(m_touchBonus.Value());
}

void HeroState::LoadSelf(QMModel::MemoryStream& bytes, std::int32_t version)
{
    HeroStateBase::LoadSelf(bytes, version);
    if (version != 0) {
        return;
    }
    QMModel::QMBinaryStream stream(bytes);
    m_myNumber.SetValue(stream.ReadInt64());
    m_lastSteppedRoad.SetValue(stream.ReadInt32());
    m_accumStepBonusRate.SetValue(stream.ReadSingle());
    const std::int32_t who = stream.ReadInt32();
    // A value outside 0 .. 6 keeps the character already set, but it has been read, so the bonus
    // bits after it still line up.
    if (who >= 0 && who <= static_cast<std::int32_t>(IAM::MERCIFUL)) {
        m_whoAmI = static_cast<IAM>(who);
    }
    m_touchBonus.SetValue(stream.ReadInt32());
}

} // namespace View
