/*
 * Pays out bought packages and decides which package to offer next. A purchase goes from product
 * to catalogue entry to description; its rewards are then written to the saved records, the item
 * is marked as owned and the shop views are told. Challenge packages differ: buying one only marks
 * it, and CheckOnGoingPackage pays its parts as the normal dungeon floor rises. The ownership
 * flags in PackageStatus tie everything together, since the offers, the challenge payments and the
 * touch-gold bonus are all worked out from them. The first Pulse sets up the bonus and brings the
 * flags into line with goods the player already has.
 */
#include "shop/PackageModel.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <vector>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/DungeonMode.h"
#include "heroes/HeroModel.h"
#include "platform/random/Random.h"
#include "shop/PackageCatalogue.h"
#include "shop/ProductPrices.h"
#include "shop/link/IShopViewsLink.h"
#include "town/LandStoreModel.h"

namespace Model {
namespace {

using R = PackageModel::RewardType;
using I = PackageItem;

// The collector's time below which its package is still offered: a little over eight days.
constexpr double CollectorOfferSeconds = 720000;

// A challenge package pays one part per reward as the normal floor reaches each threshold; the first at once.
struct Challenge {
    // The item marks the purchase, while each part has its own flag to record that it has been
    // paid. Parts, floors and the catalogue's rewards share one index from 0 to 3.
    I item;
    std::array<I, 4> parts;
    std::array<int, 4> floors;
};

// The last row must remain PKG_No3_Challenge_3, which GetPackageSetDescLine falls back on when all
// challenges are paid.
const std::array<Challenge, 3>& challenges()
{
    static const std::array<Challenge, 3> all = {{
        {I::PKG_No3_Challenge, {I::Challenge_1, I::Challenge_2, I::Challenge_3, I::Challenge_4}, {0, 99, 199, 299}},
        {I::PKG_No3_Challenge_2,
            {I::PKG_No3_Challenge_2_1, I::PKG_No3_Challenge_2_2, I::PKG_No3_Challenge_2_3, I::PKG_No3_Challenge_2_4},
            {0, 499, 699, 999}},
        {I::PKG_No3_Challenge_3,
            {I::PKG_No3_Challenge_3_1, I::PKG_No3_Challenge_3_2, I::PKG_No3_Challenge_3_3, I::PKG_No3_Challenge_3_4},
            {0, 1199, 1399, 1599}},
    }};
    return all;
}

} // namespace

std::optional<PackageModel::ChallengeParts> PackageModel::GetChallenge(PackageItem item)
{
    for (const Challenge& challenge : challenges()) {
        if (challenge.item == item) {
            return ChallengeParts{challenge.parts, challenge.floors};
        }
    }
    return std::nullopt;
}

namespace {

bool isChallenge(I item)
{
    return std::any_of(challenges().begin(), challenges().end(), [item](const Challenge& c) { return c.item == item; });
}

// The store that a store reward enhances.
struct EnhancedStore {
    R reward;
    StoreType store;
    I package;
};
// Read in both directions: applyReward goes from the reward to the store it enhances, and
// markOwnedFromGoods from an enhanced store back to its package.
constexpr std::array<EnhancedStore, 4> EnhancedStores = {{
    {R::HPWarriorStore, StoreType::Warrior, I::PKG_No2_WarriorOfHP},
    {R::HighMagicianStore, StoreType::Magician, I::PKG_No2_HighMagician},
    {R::MetalFighterStore, StoreType::Fighter, I::PKG_No2_MetalFighter},
    {R::FastGunnerStore, StoreType::Gunner, I::PKG_No2_FastGunner},
}};

PackageStatus& owned()
{
    return PackageStatus::Instance();
}

bool allOwned(std::initializer_list<I> items)
{
    return std::all_of(items.begin(), items.end(), [](I item) { return owned().IsSet(item); });
}

int normalFloor()
{
    return CommonStatus::DungeonFloor(static_cast<int>(DungeonMode::Normal))->Value();
}

// The first part ignores the floor. For the second challenge at floor 700, parts 0 to 2 are due if
// unpaid (floors 0, 499 and 699), while part 3 waits for floor 999.
bool isDue(const Challenge& challenge, int part)
{
    return !owned().IsSet(challenge.parts.at(static_cast<std::size_t>(part)))
        && (part == 0 || normalFloor() >= challenge.floors.at(static_cast<std::size_t>(part)));
}

// Steps the player has outgrown are no longer offered.
void markOutgrownSteps()
{
    const int floor = normalFloor();
    // Outgrown steps get the same flag as bought ones, so the ladder simply skips them: at floor
    // 450 Step1 and Step2 are set and Step3 comes next. Step4 has no limit and stays on offer
    // until it is owned.
    for (const auto& [step, outgrownAt] : {std::pair{I::Step1, 199}, {I::Step2, 399}, {I::Step3, 599}}) {
        if (floor >= outgrownAt) {
            owned().Set(step);
        }
    }
}

// A store's level opens its enhanced hero; the town's cells and the class's novice timer follow.
void enhance(int type)
{
    StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
    // Only a store at level 0 is raised, so a reward for an already enhanced store changes
    // nothing.
    if (store.GetLevel() > 0) {
        return;
    }
    // The level must rise first, because the hero delay below is set from the new level.
    store.LevelUp();
    LandStoreModel::Instance().StoreCellsChanged();
    HeroModel::Instance().setHeroGenDelay(type, store.GetLevel());
}

BuffStatus::Type buffOf(R type)
{
    switch (type) {
    case R::BuffTouchGold:
        return BuffStatus::Type::TOUCH_GOLD_2X;
    case R::BuffStoreGold:
        return BuffStatus::Type::SHOP_GOLD_2X;
    case R::BuffAutoTouch:
        return BuffStatus::Type::AUTO_TOUCH;
    case R::BuffHeroBarrier:
        return BuffStatus::Type::HERO_BARRIER;
    // Stands for BuffStoreSafe: applyReward calls this only for the five buff rewards, and the
    // other four have their own cases.
    default:
        return BuffStatus::Type::SAFE_STORE;
    }
}

// Relies on the unique types being one unbroken run of enumerators from UniqueWarrior to
// UniqueAlchemist.
bool isUniqueHero(R type)
{
    return type >= R::UniqueWarrior && type <= R::UniqueAlchemist;
}

bool uniqueOpen(R type)
{
    return ZadaradeveStatus::Instance().getStatus(PackageModel::TranslateToStoreType(type)).IsUniqueOpened();
}

bool remainPackageUniqueHero()
{
    for (int item = static_cast<int>(I::PKG_No7_UniqueHero1); item <= static_cast<int>(I::PKG_No7_UniqueHero11);
         ++item) {
        if (!owned().IsSet(static_cast<I>(item))) {
            return true;
        }
    }
    return false;
}

} // namespace

// Joins the catalogue row with its texts and price. An item without a row throws in Find before
// anything is built.
PackageModel::PackageDesc PackageModel::GetPackageDesc(PackageItem item)
{
    const PackageCatalogue::Entry& entry = PackageCatalogue::Find(item);
    const auto reward = [&entry](int i) {
        const PackageCatalogue::RewardLine& line = entry.rewards.at(static_cast<std::size_t>(i));
        return Reward{line.type, LanguageFreeText(entry.RewardKey(i)), line.quantity};
    };
    return PackageDesc{item, LanguageFreeText(entry.nameKey), ProductPrices::Instance().Price(entry.product),
        {reward(0), reward(1), reward(2), reward(3)}};
}

PackageModel::PackageDesc PackageModel::GetPackageSetDescLine(int line) const
{
    const auto firstUnowned = [](std::initializer_list<I> ladder) {
        const auto found = std::find_if(ladder.begin(), ladder.end() - 1, [](I item) { return !owned().IsSet(item); });
        return GetPackageDesc(*found);
    };
    switch (line) {
    case 0:
        return firstUnowned({I::PKG_No1_Piece, I::PKG_No1_Piece_2});
    case 1:
        return firstUnowned(
            {I::PKG_No2_WarriorOfHP, I::PKG_No2_HighMagician, I::PKG_No2_MetalFighter, I::PKG_No2_FastGunner});
    case 2:
        // A challenge stays on its line until every part is paid.
        for (const Challenge& challenge : challenges()) {
            const bool paid = std::all_of(
                challenge.parts.begin(), challenge.parts.end(), [](I part) { return owned().IsSet(part); });
            // The last challenge is returned even when fully paid, so the line always has
            // something to show.
            if (!paid || challenge.item == I::PKG_No3_Challenge_3) {
                return GetPackageDesc(challenge.item);
            }
        }
        break;
    case 3:
        return GetPackageDesc(I::PKG_No4_BuffSet);
    case 4:
        return GetPackageDesc(I::PKG_No5_Gold);
    case 5:
        return GetPackageDesc(I::PKG_No6_Merchant);
    default:
        break;
    }
    throw std::invalid_argument("No package set line " + std::to_string(line));
}

// Gives the first item of the chosen ladder that is not yet owned. The step ladder can run out,
// and then, as for an unknown kind, there is no package.
std::optional<PackageModel::PackageDesc> PackageModel::GetCurrentPackage(int kind)
{
    if (kind == TouchGoldLadder) {
        // Touch-gold package 5 never runs out.
        for (I item : {I::PKG_TouchGold1, I::PKG_TouchGold2, I::PKG_TouchGold3, I::PKG_TouchGold4}) {
            if (!owned().IsSet(item)) {
                return GetPackageDesc(item);
            }
        }
        return GetPackageDesc(I::PKG_TouchGold5);
    }
    if (kind == StepLadder) {
        // Must come before the search, or a step the player has outgrown could still be offered.
        markOutgrownSteps();
        for (I item : {I::Step1, I::Step2, I::Step3, I::Step4}) {
            if (!owned().IsSet(item)) {
                return GetPackageDesc(item);
            }
        }
    }
    return std::nullopt;
}

std::string PackageModel::RewardImageName(RewardType type)
{
    // Tested ahead of the switch, since the 22 unique types have no cases there; the image name
    // ends in the store number, so UniqueWarrior gives "ui_unique_unknown_0".
    if (isUniqueHero(type)) {
        return "ui_unique_unknown_" + std::to_string(TranslateToStoreType(type));
    }
    switch (type) {
    case R::AllPiece:
        return "ui_package_13";
    case R::Fame:
        return "ui_package_14";
    case R::Gold:
        return "ui_package_15";
    case R::MagicStone:
        return "ui_package_16";
    case R::GoldGembleTicket:
        return "ui_package_18";
    case R::DiamondGembleTicket:
        return "ui_package_19";
    case R::HPWarriorStore:
    case R::HighMagicianStore:
    case R::MetalFighterStore:
    case R::FastGunnerStore:
        return "ui_package_20";
    case R::BuffTouchGold:
    case R::TouchGold:
        return "ui_cash_11";
    case R::BuffStoreGold:
        return "ui_cash_12";
    case R::BuffAutoTouch:
        return "ui_cash_15";
    case R::BuffHeroBarrier:
        return "ui_cash_14";
    case R::MerchantStore:
        return "ui_package_35";
    case R::GreatMerchantStore:
        return "ui_package_36";
    case R::PigDungeonDeco:
        return "ui_package_37";
    case R::SoulStone:
        return "ui_store_soul_1";
    case R::BuffStoreSafe:
        return "ui_buff_safe_store";
    case R::SoulstoneCollector:
        return "ui_hud_10";
    default:
        throw std::invalid_argument("No reward type " + std::to_string(static_cast<int>(type)));
    }
}

std::int32_t PackageModel::TranslateToStoreType(RewardType type)
{
    // Indexed by the distance from UniqueWarrior, as the reward types do not follow the store
    // numbers: distance 6 gives store 14, distance 12 gives store 6.
    static constexpr std::array<std::int32_t, 22> stores
        = {0, 1, 2, 3, 4, 5, 14, 15, 16, 17, 19, 20, 6, 8, 7, 9, 10, 11, 12, 13, 18, 21};
    if (!isUniqueHero(type)) {
        // NumberOfClass serves as "no store" for any other reward type.
        return static_cast<std::int32_t>(StoreType::NumberOfClass);
    }
    return stores[static_cast<std::size_t>(static_cast<int>(type) - static_cast<int>(R::UniqueWarrior))];
}

PackageItem PackageModel::GetPackageItem(IAPProduct product)
{
    return PackageCatalogue::Find(product).item;
}

IAPProduct PackageModel::GetIAProductId(PackageItem item)
{
    return PackageCatalogue::Find(item).product;
}

void PackageModel::ApplyReward(IAPProduct product)
{
    ApplyReward(GetPackageDesc(GetPackageItem(product)));
}

void PackageModel::ApplyReward(const PackageDesc& desc)
{
    const I item = desc.Item;
    // An owned item pays nothing again, so applying the same purchase twice pays it once.
    if (owned().IsSet(item)) {
        return;
    }
    if (isChallenge(item)) {
        // The flag has to be set before the check, which passes over challenges that are not
        // owned. The check then pays the first part at once, along with any part whose floor has
        // already been reached.
        owned().Set(item);
        CheckOnGoingPackage(true);
        ShopViewsLink->UpdatePackageSetScreen();
        return;
    }
    for (const Reward& reward : desc.Rewards) {
        applyReward(reward);
    }
    // Touch-gold package 5 is counted instead of flagged, and the buff set and the dungeon
    // decoration are not flagged here either, so the test at the top lets these three be bought
    // repeatedly.
    if (item == I::PKG_TouchGold5) {
        owned().TouchGouldPackage5PurchaseCount.Add(1);
    } else if (item != I::PKG_No4_BuffSet && item != I::PKG_Dungeon_Deco_1) {
        owned().Set(item);
    }
    // Runs after the flag or count has changed, because the bonus is derived from those and not
    // from the reward lines.
    calcTouchGoldBonus();

    // The view is chosen by ranges of item numbers, so the order of the PackageItem enumerators
    // matters. A new item must fall into one of these ranges, or the call ends in the throw below
    // with its rewards already applied.
    const int n = static_cast<int>(item);
    if (n <= static_cast<int>(I::PKG_No2_WarriorOfHP)
        || (n >= static_cast<int>(I::PKG_No4_BuffSet) && n <= static_cast<int>(I::PKG_No2_FastGunner))) {
        ShopViewsLink->ShowPackageResult(desc, true);
        ShopViewsLink->UpdatePackageSetScreen();
    } else if (n >= static_cast<int>(I::PKG_No7_UniqueHero1) && n <= static_cast<int>(I::PKG_No7_UniqueHero11)) {
        ShopViewsLink->ShowPackageResult(desc, true);
        ShopViewsLink->UpdatePackageList();
    } else if ((n >= static_cast<int>(I::Step1) && n <= static_cast<int>(I::Step4))
        || (n >= static_cast<int>(I::PKG_TouchGold1) && n <= static_cast<int>(I::PKG_TouchGold5))
        || item == I::PKG_Dungeon_Deco_1) {
        ShopViewsLink->ShowPackageResult(desc, true);
        ShopViewsLink->ClosePackagePopup();
    } else {
        throw std::invalid_argument("No package view for item " + std::to_string(n));
    }
}

void PackageModel::applyReward(const Reward& reward)
{
    const std::int32_t q = reward.Quantity;
    CommonStatus& common = CommonStatus::Instance();
    switch (reward.Type) {
    case R::AllPiece:
        // Every store in the list gets the full quantity: Step1's 50 means 50 pieces each, not 50
        // shared out.
        for (StoreStatus* store : ZadaradeveStatus::Instance().getStatuslist()) {
            store->Piece.Add(q);
        }
        return;
    case R::Fame:
        common.Fame.Add(q);
        return;
    case R::Gold:
        common.Gold.Add(q);
        return;
    case R::MagicStone:
        common.MagicStone.Add(q);
        return;
    case R::SoulStone:
        common.SoulStone.Add(q);
        return;
    case R::GoldGembleTicket:
        // Ticket kinds are the chest kinds of HeroPieceModel: 1 is gold and 2 is diamond.
        common.AddGembleTicket(1, q);
        return;
    case R::DiamondGembleTicket:
        common.AddGembleTicket(2, q);
        return;
    case R::HPWarriorStore:
    case R::HighMagicianStore:
    case R::MetalFighterStore:
    case R::FastGunnerStore: {
        // Each reward named in these cases needs a row in EnhancedStores, as the result is used
        // without a test for a miss.
        const auto found = std::find_if(EnhancedStores.begin(), EnhancedStores.end(),
            [&reward](const EnhancedStore& s) { return s.reward == reward.Type; });
        enhance(static_cast<int>(found->store));
        return;
    }
    case R::MerchantStore: {
        LandStatus& lands = LandStatus::Instance();
        // A player who already has a merchant store keeps it, and no second one is built.
        if (lands.FindStoreIndex(HeroClass::Merchant) >= 0) {
            return;
        }
        // Built at once: no build time, and one second of construction finishes it.
        const int land = lands.BuyStoreOnNewLand(HeroClass::Merchant, 0);
        lands.getLand(land).doConstruction(1);
        LandStoreModel::Instance().CallLandStoreStakeholders();
        return;
    }
    case R::GreatMerchantStore:
        // Needs the merchant store to exist. In PKG_No6_Merchant the MerchantStore reward comes
        // first, so the store is there by the time this one is applied.
        if (LandStatus::Instance().FindStoreIndex(HeroClass::Merchant) >= 0) {
            enhance(HeroClass::Merchant);
        }
        return;
    case R::PigDungeonDeco:
        DungeonDecoStatus::Instance().PlaceItem(DungeonDecoStatus::Items::GoldBonus);
        DungeonDecorationModel::Instance().ItemPlaced(DungeonDecoStatus::Items::GoldBonus);
        return;
    case R::BuffTouchGold:
    case R::BuffStoreGold:
    case R::BuffAutoTouch:
    case R::BuffHeroBarrier:
    case R::BuffStoreSafe:
        BuffStatus::Instance().ApplyBuff(buffOf(reward.Type), q);
        return;
    case R::SoulstoneCollector: {
        QMModel::SecValueDouble& remain = DungeonDecoStatus::Instance().SoulStoneCollectorRemainTime;
        // Time is added to what is left, so purchases stack: 100000 seconds left and a package of
        // 864000 make 964000.
        remain.SetValue(remain.Value() + q);
        DungeonDecorationModel::Instance().ItemPlaced(DungeonDecoStatus::Items::SoulstoneCollector);
        return;
    }
    case R::TouchGold:
        // The bonus follows from the packages owned.
        return;
    default:
        if (isUniqueHero(reward.Type)) {
            ZadaradeveStatus::Instance().getStatus(TranslateToStoreType(reward.Type)).UniqueOpen();
            return;
        }
        throw std::invalid_argument("No reward type " + std::to_string(static_cast<int>(reward.Type)));
    }
}

// Can be called at any time, since each part's flag keeps it from being paid twice.
void PackageModel::CheckOnGoingPackage(bool newPurchased)
{
    for (const Challenge& challenge : challenges()) {
        if (!owned().IsSet(challenge.item)) {
            continue;
        }
        // Filled when the first due part is found, so it also records whether anything was paid.
        // However many parts fall due together, the challenge shows a single result.
        std::optional<PackageDesc> desc;
        for (int part = 0; part < 4; ++part) {
            if (!isDue(challenge, part)) {
                continue;
            }
            if (!desc) {
                desc = GetPackageDesc(challenge.item);
            }
            applyReward(desc->Rewards.at(static_cast<std::size_t>(part)));
            owned().Set(challenge.parts.at(static_cast<std::size_t>(part)));
        }
        if (desc) {
            ShopViewsLink->ShowPackageResult(*desc, newPurchased);
        }
    }
}

void PackageModel::calcTouchGoldBonus()
{
    // Added up afresh on each call, so repeated calls do not pile up. Packages 1 and 2 owned and
    // the fifth bought twice give 20 + 90 + 2 * 1500 = 3110. The 64-bit sum leaves room for the
    // product before it is capped, which happens from 1431656 purchases of the fifth alone.
    std::int64_t bonus = 0;
    for (const auto& [item, gold] : {std::pair{I::PKG_TouchGold1, 20}, {I::PKG_TouchGold2, 90},
             {I::PKG_TouchGold3, 240}, {I::PKG_TouchGold4, 600}}) {
        bonus += owned().IsSet(item) ? gold : 0;
    }
    const std::int32_t fifth = owned().TouchGouldPackage5PurchaseCount.Value();
    // A zero or negative count adds nothing.
    if (fifth > 0) {
        bonus += std::int64_t{1500} * fifth;
    }
    // A count loaded from a damaged save must not wrap the bonus into a loss.
    const auto capped
        = static_cast<std::int32_t>(std::min<std::int64_t>(bonus, std::numeric_limits<std::int32_t>::max()));
    // The holder is created on first use; later calls only change its value.
    if (!m_touchGoldBonus) {
        m_touchGoldBonus.emplace(0);
    }
    m_touchGoldBonus->SetValue(capped);
}

void PackageModel::Pulse(float /*seconds*/)
{
    // Only the first pulse does any work. The two steps may run in either order, as neither
    // changes a flag that the other reads.
    if (m_bInit) {
        return;
    }
    m_bInit = true;
    calcTouchGoldBonus();
    markOwnedFromGoods();
}

// Infers ownership from what the player already has, so that a package is not offered for goods
// obtained some other way.
void PackageModel::markOwnedFromGoods()
{
    if (LandStatus::Instance().FindStoreIndex(HeroClass::Merchant) >= 0) {
        owned().Set(I::PKG_No6_Merchant);
    }
    ZadaradeveStatus& stores = ZadaradeveStatus::Instance();
    for (const EnhancedStore& enhanced : EnhancedStores) {
        if (stores.getStatus(enhanced.store).GetLevel() > 0) {
            owned().Set(enhanced.package);
        }
    }
    for (const PackageCatalogue::Entry& entry : PackageCatalogue::Entries()) {
        const R first = entry.rewards[0].type;
        // One open hero of the pair is enough to mark the package as owned.
        if (isUniqueHero(first) && (uniqueOpen(first) || uniqueOpen(entry.rewards[1].type))) {
            owned().Set(entry.item);
        }
    }
}

void PackageModel::showRandomPackage()
{
    if (ShopViewsLink->IsPackageViewOpen()) {
        return;
    }
    // Done before the ownership tests below, so outgrown steps count as owned. At floor 700 only
    // an unowned Step4 keeps the step ladder in the draw.
    markOutgrownSteps();
    const double collector = DungeonDecoStatus::Instance().SoulStoneCollectorRemainTime.Value();
    // The first draw picks among three slots, where 2 means going on to the second draw. An offer
    // that does not apply has its slot turned into 2. A collector bought at zero holds 864000
    // seconds, so its offer comes back once more than 144000 of them, forty hours, have run down.
    const std::array<int, 3> first = {collector < CollectorOfferSeconds ? 0 : 2, remainPackageUniqueHero() ? 1 : 2, 2};
    switch (first[static_cast<std::size_t>(Platform::Random::Instance().Range(0, 3))]) {
    case 0:
        ShopViewsLink->ShowPackagePopup(PackagePopupType::DungeonDeco1);
        return;
    case 1:
        ShopViewsLink->ShowPackageListPopup();
        return;
    default:
        break;
    }
    std::vector<int> second;
    if (!allOwned({I::PKG_No1_Piece, I::PKG_No2_WarriorOfHP, I::PKG_No3_Challenge, I::PKG_No1_Piece_2,
            I::PKG_No2_HighMagician, I::PKG_No2_MetalFighter, I::PKG_No2_FastGunner, I::PKG_No3_Challenge_2,
            I::PKG_No3_Challenge_3})) {
        second.push_back(0);
    }
    // The touch-gold ladder never runs out, so it is always a candidate and the list below cannot
    // be empty.
    second.push_back(1);
    if (!allOwned({I::PKG_No4_BuffSet, I::PKG_No5_Gold, I::PKG_No6_Merchant})) {
        second.push_back(2);
    }
    if (!allOwned({I::Step1, I::Step2, I::Step3, I::Step4})) {
        second.push_back(3);
    }
    const int size = static_cast<int>(second.size());
    // The draw picks a position in the list, and the value stored there names the offer. If only 1
    // and 3 are in the list, position 1 leads to the step ladder.
    switch (second[static_cast<std::size_t>(Platform::Random::Instance().Range(0, size))]) {
    case 0:
        ShopViewsLink->ShowPackageSetPopup(0);
        return;
    case 1:
        ShopViewsLink->ShowPackageOffer(TouchGoldLadder);
        return;
    case 2:
        ShopViewsLink->ShowPackageSetPopup(1);
        return;
    default:
        ShopViewsLink->ShowPackageOffer(StepLadder);
        return;
    }
}

} // namespace Model
