/*
 * Buys, upgrades and levels the town's stores against shared records: LandStatus for the lands,
 * ZadaradeveStatus for a store's grade and level, CommonStatus for gold and gems. Prices come from
 * the store table behind TownHeroesLink, so that link must be set before any purchase, and
 * TownTutorialLink before Pulse. The try methods check first, then change the records, then
 * notify: a new store through the registered callbacks, an upgrade or level through
 * StoreCellsChanged. The object itself holds just the callbacks, the switch flag and the last
 * computed build score.
 */
#include "town/LandStoreModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/ZadaradeveStatus.h"
#include "platform/log/Log.h"
#include "town/link/ITownHeroesLink.h"
#include "town/link/ITownTutorialLink.h"

namespace Model {
namespace {

constexpr std::int32_t PaidInGold = 0;
constexpr std::int32_t PaidInGems = 1;

// The wallet a store row is paid from; none for an open type the game does not know.
QMModel::SecValueInt64* currencyOf(std::int32_t openType)
{
    switch (openType) {
    case PaidInGold:
        return &CommonStatus::Instance().Gold;
    case PaidInGems:
        return &CommonStatus::Instance().MagicStone;
    default:
        // Callers treat this differently: tryBuyStoreLand refuses the purchase, canBuyStore
        // throws.
        return nullptr;
    }
}

// The package item an enhanced store of the class brings along, if any.
const PackageApplyStatus* enhancedStorePackage(int type)
{
    // Static, because the function returns a pointer into this array.
    static const std::array<std::pair<StoreType, PackageApplyStatus>, 4> packages{{
        {StoreType::Warrior, PackageApplyStatus::PKG_No2_WarriorOfHP},
        {StoreType::Magician, PackageApplyStatus::PKG_No2_HighMagician},
        {StoreType::Fighter, PackageApplyStatus::PKG_No2_MetalFighter},
        {StoreType::Gunner, PackageApplyStatus::PKG_No2_FastGunner},
    }};
    for (const auto& [store, package] : packages) {
        if (static_cast<int>(store) == type) {
            return &package;
        }
    }
    return nullptr;
}

} // namespace

// Indexed by store type, so the order must follow the class numbers.
const std::array<std::string_view, LandStoreModel::StoreClasses> LandStoreModel::SkinName{"warrior_store",
    "magician_store", "thief_store", "archer_store", "lancer_store", "witch_store", "summoner_store",
    "blackmagician_store", "sorcerer_store", "knight_store", "fighter_store", "necromancer_store", "priest_store",
    "paladin_store", "elfwarrior_store", "elfarcher_store", "angel_store", "devil_store", "merchant_store",
    "gunner_store", "witchdoctor_store", "alchemist_store"};

void LandStoreModel::loadDataFile()
{
    // The registered callbacks survive a load, unlike in InitAsFirstPlay, so views need not
    // register again.
    reset();
}

void LandStoreModel::InitAsFirstPlay()
{
    m_landBuyStakeHolder.clear();
    m_storeBuyStakeHolder.clear();
    reset();
}

void LandStoreModel::reset()
{
    m_bIsSwitchMode = false;
    // BuildScore answers 0 from here until CalculateBuildScore runs.
    BuildScoreValue.SetValue(0);
}

void LandStoreModel::Pulse(float seconds)
{
    if (TownTutorialLink->IsTutorial()) {
        // Time that passes in the tutorial is dropped, not saved up for later construction.
        return;
    }
    LandStatus::Instance().DoConstruction(seconds);
}

const ValorkeepDataRow& LandStoreModel::defaultRow(int storeType)
{
    // The arguments are grade, level and class; compare (1, 0) in tryUpgradeStore and (0, level +
    // 1) in tryLevelStore. Grade 0 at level 0 is the row a new store is bought from.
    return TownHeroesLink->StoreData().GetData(0, 0, storeType);
}

bool LandStoreModel::tryBuyStoreLand(int storeType)
{
    try {
        LandStatus& lands = LandStatus::Instance();
        // A class can be bought once, and there are at most as many lands as classes.
        if (lands.FindStoreIndex(storeType) >= 0 || lands.Count() >= StoreClasses) {
            return false;
        }
        const ValorkeepDataRow& row = defaultRow(storeType);
        QMModel::SecValueInt64* wallet = currencyOf(row.OpenType);
        const std::int64_t price = row.BuildPrice.Value();
        if (wallet == nullptr || wallet->Value() < price) {
            return false;
        }
        // Paid only once the land record has taken the store, so its refusal leaves the wallet as it was.
        lands.BuyStoreOnNewLand(storeType, static_cast<float>(row.BuildTime.Value()));
        wallet->Sub(price);
    } catch (const std::exception& e) {
        // A failed table lookup ends here as well as a refusal by the land record; the caller sees
        // an ordinary false.
        Platform::Log::Error("Zadaradeve error!!");
        Platform::Log::Error(e.what());
        return false;
    }
    // Outside the try, so an exception from a view's callback is not reported as a failed purchase
    // after the price was paid.
    CallLandStoreStakeholders();
    return true;
}

bool LandStoreModel::canBuyStore(int storeType)
{
    const ValorkeepDataRow& row = defaultRow(storeType);
    const QMModel::SecValueInt64* wallet = currencyOf(row.OpenType);
    if (wallet == nullptr) {
        throw std::logic_error("Open type " + std::to_string(row.OpenType) + " is not implemented");
    }
    // Looks at the money alone; whether the class already stands or a land is left is tested in
    // tryBuyStoreLand.
    return wallet->Value() >= row.BuildPrice.Value();
}

bool LandStoreModel::CanUpgradeStore(int type)
{
    if (!existStoreGrade(type)) {
        return false;
    }
    // The price sits at grade 1, level 0, whatever level the store has, and is taken in gold
    // without looking at the row's OpenType.
    return CommonStatus::Instance().Gold.Value() >= TownHeroesLink->StoreData().GetData(1, 0, type).BuildPrice.Value();
}

bool LandStoreModel::tryUpgradeStore(int type)
{
    if (!CanUpgradeStore(type)) {
        return false;
    }
    CommonStatus::Instance().Gold.Sub(TownHeroesLink->StoreData().GetData(1, 0, type).BuildPrice.Value());
    StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
    store.Upgrade();
    // Sets the delay again for each level reached so far, not just the current one: a store at
    // level 1 updates levels 0 and 1.
    for (int level = 0; level <= store.GetLevel(); ++level) {
        TownHeroesLink->SetHeroGenDelay(type, level);
    }
    StoreCellsChanged();
    return true;
}

bool LandStoreModel::tryLevelStore(int type)
{
    if (!existStoreLevel(type)) {
        return false;
    }
    StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
    // Read before LevelUp, since the index depends on the current level: a store at level 0 pays
    // the price of level 1. The maximum check above ensures that there is a next level.
    const std::int64_t price = TownHeroesLink->StoreData().GetData(0, store.GetLevel() + 1, type).BuildPrice.Value();
    QMModel::SecValueInt64& gems = CommonStatus::Instance().MagicStone;
    if (gems.Value() < price) {
        return false;
    }
    gems.Sub(price);
    store.LevelUp();
    // Four classes have a package here; the others level up without one.
    if (const PackageApplyStatus* package = enhancedStorePackage(type)) {
        PackageStatus::Instance().Set(*package);
    }
    StoreCellsChanged();
    // Comes after LevelUp, so the delay is set for the level just reached.
    TownHeroesLink->SetHeroGenDelay(type, store.GetLevel());
    return true;
}

bool LandStoreModel::existStoreLevel(int type) const
{
    return !ZadaradeveStatus::Instance().getStatus(type).isMaxLevel();
}

bool LandStoreModel::existStoreGrade(int type) const
{
    return !ZadaradeveStatus::Instance().getStatus(type).isMaxGrade();
}

int LandStoreModel::StoreLevel(int type) const
{
    return ZadaradeveStatus::Instance().getStatus(type).GetLevel();
}

void LandStoreModel::CalculateBuildScore()
{
    LandStatus& lands = LandStatus::Instance();
    const CommonHeader::Int32Array& scores = CommonHeader::Instance().BuildScores;
    std::int32_t sum = 0;
    std::size_t built = 0;
    for (int i = 0; i < lands.Count(); ++i) {
        if (lands.getLandState(i) > Land::State::EmptyLand) {
            // The score goes by the count of occupied lands, not by position: with scores 10, 20,
            // 30, an occupied, an empty and another occupied land give 10 + 20 = 30. The table
            // needs at least as many entries as there are occupied lands.
            sum += scores.at(built++).Value();
        }
    }
    BuildScoreValue.SetValue(sum);
}

int LandStoreModel::RemainStore() const
{
    // A store still under construction already counts as taken.
    return StoreClasses - LandStatus::Instance().StoreCountInclusiveConstruction();
}

std::vector<int> LandStoreModel::RemainStoreTypes() const
{
    LandStatus& lands = LandStatus::Instance();
    std::array<bool, StoreClasses> built{};
    for (int i = 0; i < lands.Count(); ++i) {
        const int type = lands.getStoreType(i);
        // A type outside 0 .. 21 is skipped, as it would index outside the array.
        if (type >= 0 && type < StoreClasses) {
            built[static_cast<std::size_t>(type)] = true;
        }
    }
    std::vector<int> remaining;
    for (int type = 0; type < StoreClasses; ++type) {
        if (!built[static_cast<std::size_t>(type)]) {
            remaining.push_back(type);
        }
    }
    return remaining;
}

int LandStoreModel::nextStoreType() const
{
    const int lands = LandStatus::Instance().Count();
    // Derived from the number of lands, not from which classes stand: 5 lands give class 5.
    return lands < StoreClasses ? lands : -1;
}

std::vector<int> LandStoreModel::StoresFilteredByGrade(int grade)
{
    if (grade < 0 || grade > 2) {
        throw std::out_of_range("Hero grade " + std::to_string(grade) + " is out of range");
    }
    std::vector<int> stores;
    for (int type = 0; type < StoreClasses; ++type) {
        // This is the grade in the class's default row, not the one the player's store has been
        // upgraded to.
        if (defaultRow(type).iHeroGrade == grade) {
            stores.push_back(type);
        }
    }
    return stores;
}

void LandStoreModel::ResetLandStatus()
{
    LandStatus& lands = LandStatus::Instance();
    for (int type = 0; type < StoreClasses; ++type) {
        const ValorkeepDataRow& row = defaultRow(type);
        // Only classes that cost 0 gold qualify. Each gets a newly opened land, with no payment
        // and no purchase callbacks, and lands already there are not cleared.
        if (row.OpenType == PaidInGold && row.BuildPrice.Value() == 0) {
            lands.SetLandForce(lands.OpenLand(), type);
        }
    }
}

void LandStoreModel::regist(std::vector<PurchaseCallback>& list, PurchaseCallback callback)
{
    // A std::function cannot be compared with another, so object and operation identify the
    // callback. Registering again also moves it to the end of the call order.
    std::erase_if(list, [&callback](const PurchaseCallback& held) {
        return held.Object == callback.Object && held.Operation == callback.Operation;
    });
    list.push_back(std::move(callback));
}

void LandStoreModel::registBuyLandStakeHolder(PurchaseCallback callback)
{
    // The callback is held until it is replaced or InitAsFirstPlay runs, so whatever its Call
    // captures must live that long.
    regist(m_landBuyStakeHolder, std::move(callback));
}

void LandStoreModel::registBuyStoreStakeHolder(PurchaseCallback callback)
{
    regist(m_storeBuyStakeHolder, std::move(callback));
}

void LandStoreModel::CallLandStoreStakeholders()
{
    // Copies: a callback may register another view while the list runs.
    const std::vector<PurchaseCallback> land = m_landBuyStakeHolder;
    const std::vector<PurchaseCallback> store = m_storeBuyStakeHolder;
    for (const std::vector<PurchaseCallback>* list : {&land, &store}) {
        for (const PurchaseCallback& callback : *list) {
            // A callback registered during this run is first called after the next purchase.
            callback.Call();
        }
    }
}

bool LandStoreModel::testAndChangeSwitchMode()
{
    const bool before = m_bIsSwitchMode;
    m_bIsSwitchMode = !m_bIsSwitchMode;
    return before;
}

std::string LandStoreModel::StoreSkinName(int type, int level)
{
    // A negative type becomes a huge index, so it throws std::out_of_range just as 22 does.
    const std::string skin(SkinName.at(static_cast<std::size_t>(type)));
    return level <= 0 ? skin : skin + "_" + std::to_string(level + 1);
}

std::string LandStoreModel::StoreSkinName(int type)
{
    return StoreSkinName(type, ZadaradeveStatus::Instance().getStatus(type).GetLevel());
}

} // namespace Model
