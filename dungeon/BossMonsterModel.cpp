/*
 * Draws the rewards offered for a killed boss, works out what each is worth and pays the one
 * taken. GetReward rolls a tier for each open entry and lets getRewardInTier pick a reward the
 * offer does not hold yet; GetQuantity turns a type into an amount, and Apply adds that amount to
 * the saved records. Apply also stamps the time a gem size was taken, which later draws read to
 * hold that size back. IsMax keeps a full captain bonus out of the draw, the amounts and the
 * payment alike.
 */
#include "dungeon/BossMonsterModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/SuperHeroStatus.h"
#include "framework/model/Util.h"
#include "heroes/CheckedMath.h"
#include "platform/random/Random.h"
#include "town/link/ITownIncomeLink.h"

namespace Model {

namespace {

// The wait is over at exactly the limit: 1,800,000 ticks since the last gem is due, 1,799,999 is
// not.
bool gemDue(std::int64_t lastTaken)
{
    // A clock set back before the last gem counts as the wait being over rather than stalling the offer.
    return QMModel::Util::TicksSince(lastTaken) >= BossMonsterModel::GemTimingLimit;
}

// Only builds the exception; the caller throws it.
std::invalid_argument unknown(BossRewardType type)
{
    return std::invalid_argument("Unknown Argument " + std::to_string(static_cast<int>(type)));
}

} // namespace

BossReward BossMonsterModel::GetReward()
{
    const CommonHeader& header = CommonHeader::Instance();
    BossReward offer(RewardsPerClear);
    std::size_t entry = RewardsPerClear;
    // The clear must already be counted when this runs. The medium gems are placed without asking
    // gemDue, and the later draws then leave them out as already offered.
    if (CommonStatus::Instance().BossClearCount.Value() == 1) {
        offer.Rewards[RewardsPerClear - 1] = BossRewardType::Gem_Medium;
        --entry;
    }
    while (entry > 0) {
        // The second roll happens only when the first fails, so its chance applies to what is
        // left: hit rates of 10% and 30% would give tier 0 10%, tier 1 27% and tier 2 63%.
        const int tier = header.BossRewardTier1.Play(0) ? 0 : header.BossRewardTier2.Play(0) ? 1 : 2;
        const BossRewardType reward = getRewardInTier(tier, offer);
        // A tier with nothing new leaves the entry open and the tier is rolled again. With
        // Gold_Large and Fame_Large offered and the large gems not due, tier 0 has run dry, and
        // the loop needs another tier to come up.
        if (reward != BossRewardType::None) {
            offer.Rewards[--entry] = reward;
        }
    }
    return offer;
}

BossRewardType BossMonsterModel::getRewardInTier(int tier, const BossReward& offer) const
{
    std::vector<BossRewardType> candidates;
    switch (tier) {
    case 0:
        candidates.push_back(BossRewardType::Gold_Large);
        if (gemDue(lastRewardTimingGemLarge)) {
            candidates.push_back(BossRewardType::Gem_Large);
        }
        candidates.push_back(BossRewardType::Fame_Large);
        break;
    case 1:
        candidates.push_back(BossRewardType::Gold_Medium);
        if (gemDue(lastRewardTimingGemMed)) {
            candidates.push_back(BossRewardType::Gem_Medium);
        }
        candidates.push_back(BossRewardType::Fame_Medium);
        candidates.push_back(BossRewardType::TouchGold);
        // Captain bonuses come only from this tier, and a full one is left out because it would be
        // worth 0 and Apply would refuse it.
        for (const BossRewardType captain :
            {BossRewardType::Captain_Damage, BossRewardType::Captain_Defence, BossRewardType::Captain_HP}) {
            if (!IsMax(captain)) {
                candidates.push_back(captain);
            }
        }
        break;
    case 2:
        candidates.push_back(BossRewardType::Gold_Small);
        if (gemDue(lastRewardTimingGemSmall)) {
            candidates.push_back(BossRewardType::Gem_Small);
        }
        candidates.push_back(BossRewardType::Fame_Small);
        break;
    default:
        throw std::invalid_argument("Unknown boss reward tier " + std::to_string(tier));
    }
    // Entries still None match no candidate, so a partly filled offer can be compared whole.
    std::erase_if(candidates, [&offer](BossRewardType type) {
        return std::find(offer.Rewards.begin(), offer.Rewards.end(), type) != offer.Rewards.end();
    });
    // Must come before the draw, which needs at least one candidate to index.
    if (candidates.empty()) {
        return BossRewardType::None;
    }
    return candidates[static_cast<std::size_t>(
        Platform::Random::Instance().Range(0, static_cast<int>(candidates.size())))];
}

// Types without a top, None included, give false, so GetQuantity and Apply go on to their own
// handling of them.
bool BossMonsterModel::IsMax(BossRewardType type) const
{
    const CommonHeader& header = CommonHeader::Instance();
    const SuperHero& captain = SuperHeroStatus::Instance().Get();
    switch (type) {
    case BossRewardType::Captain_Damage:
        return captain.BossRewardBonusDamage.Value() >= header.BossRewardCaptainDamageMax.Value();
    case BossRewardType::Captain_HP:
        return captain.BossRewardBonusHP.Value() >= header.BossRewardCaptainHPMax.Value();
    case BossRewardType::Captain_Defence:
        return captain.BossRewardBonusDefence.Value() >= header.BossRewardCaptainDefenceMax.Value();
    default:
        return false;
    }
}

std::int64_t BossMonsterModel::GetQuantity(BossRewardType type) const
{
    if (IsMax(type)) {
        return 0;
    }
    const CommonHeader& header = CommonHeader::Instance();
    // Income rewards are worth so many seconds of the town's present earnings, with the fraction
    // cut off: 1.25 per second over 90 seconds is 112.5, paid as 112.
    const auto income = [](double perSecond, float seconds) {
        return CheckedMath::Truncate(perSecond * static_cast<double>(seconds));
    };
    switch (type) {
    case BossRewardType::Gold_Small:
        return income(TownIncomeLink->GoldEarnPerSecond(), header.BossMonsterRewardGoldSmall.Value());
    case BossRewardType::Gold_Medium:
        return income(TownIncomeLink->GoldEarnPerSecond(), header.BossMonsterRewardGoldMedium.Value());
    case BossRewardType::Gold_Large:
        return income(TownIncomeLink->GoldEarnPerSecond(), header.BossMonsterRewardGoldLarge.Value());
    case BossRewardType::Fame_Small:
        return income(TownIncomeLink->FameEarnPerSecond(), header.BossMonsterRewardFameSmall.Value());
    case BossRewardType::Fame_Medium:
        return income(TownIncomeLink->FameEarnPerSecond(), header.BossMonsterRewardFameMedium.Value());
    case BossRewardType::Fame_Large:
        return income(TownIncomeLink->FameEarnPerSecond(), header.BossMonsterRewardFameLarge.Value());
    case BossRewardType::Gem_Small:
        return header.BossMonsterRewardGemSmall.Value();
    case BossRewardType::Gem_Medium:
        return header.BossMonsterRewardGemMedium.Value();
    case BossRewardType::Gem_Large:
        return header.BossMonsterRewardGemLarge.Value();
    // One step of a counter: Apply adds this 1 to the matching bonus.
    case BossRewardType::TouchGold:
    case BossRewardType::Captain_Damage:
    case BossRewardType::Captain_HP:
    case BossRewardType::Captain_Defence:
        return 1;
    default:
        throw unknown(type);
    }
}

bool BossMonsterModel::Apply(BossRewardType type)
{
    if (IsMax(type)) {
        return false;
    }
    // None (-1) and numbers from 13 up end here with nothing paid, before GetQuantity would throw
    // for them.
    const int number = static_cast<int>(type);
    if (number < 0 || number >= static_cast<int>(BossRewardType::NumberOfTypes)) {
        return true;
    }
    // Worked out afresh when paying, so gold and fame follow the town's income at this moment,
    // which may differ from an earlier GetQuantity call.
    const std::int64_t quantity = GetQuantity(type);
    CommonStatus& status = CommonStatus::Instance();
    SuperHero& captain = SuperHeroStatus::Instance().Get();
    const std::int64_t now = QMModel::Util::GetTickCount();
    // Used only for the touch gold and captain cases, where the quantity is 1; gold, fame and gems
    // add the full 64-bit value.
    const auto small = static_cast<std::int32_t>(quantity);
    switch (type) {
    case BossRewardType::Gold_Small:
    case BossRewardType::Gold_Medium:
    case BossRewardType::Gold_Large:
        status.Gold.Add(quantity);
        break;
    case BossRewardType::Fame_Small:
    case BossRewardType::Fame_Medium:
    case BossRewardType::Fame_Large:
        status.Fame.Add(quantity);
        break;
    case BossRewardType::Gem_Small:
        status.MagicStone.Add(quantity);
        // The wait starts when gems are taken, not when they are offered, and each size has its
        // own time, so taking small gems does not hold back medium or large ones.
        lastRewardTimingGemSmall = now;
        break;
    case BossRewardType::Gem_Medium:
        status.MagicStone.Add(quantity);
        lastRewardTimingGemMed = now;
        break;
    case BossRewardType::Gem_Large:
        status.MagicStone.Add(quantity);
        lastRewardTimingGemLarge = now;
        break;
    case BossRewardType::TouchGold:
        status.BossRewardTouchGold.Add(small);
        break;
    case BossRewardType::Captain_Damage:
        captain.BossRewardBonusDamage.Add(small);
        break;
    case BossRewardType::Captain_HP:
        captain.BossRewardBonusHP.Add(small);
        break;
    case BossRewardType::Captain_Defence:
        captain.BossRewardBonusDefence.Add(small);
        break;
    default:
        break;
    }
    return true;
}

} // namespace Model
