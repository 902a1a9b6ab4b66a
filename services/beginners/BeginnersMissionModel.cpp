/*
 * Defines the beginners' mission chain and works out each step's progress, texts and reward. The
 * steps come in groups of ten: step % 10 gives the kind of goal and step / 10 the group, which
 * picks the hero class for the upgrade and build steps. Progress is read from the status
 * singletons at each call, so no count is kept here. The touch-gold bonus is the exception to
 * paying into a status: it is summed again from the steps already passed.
 */
#include "services/beginners/BeginnersMissionModel.h"

#include <array>
#include <stdexcept>

#include "data/AchievementStatus.h"
#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/RoadStatus.h"
#include "data/StoreType.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "dungeon/view/BattleFieldTopBar.h"
#include "platform/log/Log.h"

namespace View {
namespace {

using M = BeginnersMissions;
using R = BeginnersMissionRewardType;

// The columns are the step, the reward type, the quantity and the goal. getDesc looks a row up by
// its position and not by its Mission field, so the rows must stay in enum order, and each ten
// must keep the same order of kinds. Row 21, for example, asks for 60 upgrades and pays 15 pieces.
constexpr std::array<BeginnersMissionDesc, BeginnersMissionModel::NumberOfSteps> descs{{
    {M::MonsterTouch, R::Gold, 10000, 100},
    {M::UpgradeMagician, R::Custom, 5, 10},
    {M::ThiefStore, R::MagicStone, 5, 1},
    {M::RoadUpgrade, R::Gold, 20000, 3},
    {M::Gotcha, R::Gold, 30000, 5},
    {M::Achievement, R::MagicStone, 5, 5},
    {M::PieceUpgrade, R::Gold, 50000, 2},
    {M::CaptainUpgrade, R::Fame, 50000, 10},
    {M::Clear3Floors, R::MagicStone, 5, 3},
    {M::BattleTower1FClear, R::GoldGembleTicket, 1, 5},
    {M::MonsterTouch500, R::Gold, 70000, 1000},
    {M::UpgradeThief, R::Custom, 10, 30},
    {M::ArcherStore, R::Gold, 90000, 1},
    {M::RoadUpgrade20, R::MagicStone, 5, 20},
    {M::Gotcha20, R::Gold, 120000, 20},
    {M::Achievement10, R::MagicStone, 5, 10},
    {M::PieceUpgrade6, R::Gold, 140000, 6},
    {M::CaptainUpgrade50, R::Fame, 50000, 50},
    {M::Clear10Floors, R::TouchGold, 5, 10},
    {M::BattleTower5FClear, R::GoldGembleTicket, 1, 10},
    {M::MonsterTouch1000, R::Gold, 160000, 5000},
    {M::UpgradeArcher, R::Custom, 15, 60},
    {M::LancerStore, R::Gold, 180000, 1},
    {M::RoadUpgrade30, R::MagicStone, 5, 30},
    {M::Gotcha40, R::Gold, 200000, 150},
    {M::Achievement20, R::MagicStone, 5, 30},
    {M::PieceUpgrade10, R::Gold, 230000, 10},
    {M::CaptainUpgrade100, R::Fame, 100000, 100},
    {M::Clear20Floors, R::TouchGold, 10, 20},
    {M::BattleTower10FClear, R::GoldGembleTicket, 1, 15},
    {M::MonsterTouch3000, R::Gold, 260000, 13000},
    {M::UpgradeLancer, R::Custom, 20, 100},
    {M::WitchStore, R::Gold, 290000, 1},
    {M::RoadUpgrade50, R::MagicStone, 5, 50},
    {M::Gotcha80, R::Gold, 340000, 250},
    {M::Achievement40, R::MagicStone, 5, 60},
    {M::PieceUpgrade20, R::Gold, 380000, 20},
    {M::CaptainUpgrade300, R::Fame, 150000, 250},
    {M::Clear50Floors, R::TouchGold, 10, 40},
    {M::BattleTower20FClear, R::GoldGembleTicket, 1, 40},
    {M::MonsterTouch10000, R::Gold, 450000, 30000},
    {M::UpgradeWitch, R::Custom, 25, 150},
    {M::SummonerStore, R::Gold, 500000, 1},
    {M::RoadUpgrade80, R::MagicStone, 5, 80},
    {M::Gotcha150, R::Gold, 550000, 500},
    {M::Achievement80, R::MagicStone, 5, 100},
    {M::PieceUpgrade40, R::Gold, 600000, 50},
    {M::CaptainUpgrade500, R::Fame, 250000, 500},
    {M::Clear80Floors, R::TouchGold, 15, 80},
    {M::BattleTower30FClear, R::GoldGembleTicket, 1, 100},
}};

// Each group of ten upgrades the class its previous group built (Magician first) and builds the next one's store.
int upgradedClass(int step)
{
    // Step 1 gives Magician and step 21 Magician + 2, so the StoreType values have to run on in
    // the chain's class order without gaps.
    return static_cast<int>(Model::StoreType::Magician) + step / 10;
}
int builtClass(int step)
{
    // Step 2 gives Thief and step 12 Thief + 1. Thief must be Magician + 1 for step 11 to upgrade
    // the class whose store step 2 asked for.
    return static_cast<int>(Model::StoreType::Thief) + step / 10;
}

bool isUpgradeStep(int step)
{
    // The bound matters past the end of the chain: 51 % 10 is 1 too, yet it is no upgrade step.
    return step < BeginnersMissionModel::NumberOfSteps && step % 10 == 1;
}
bool isBuildStep(int step)
{
    return step < BeginnersMissionModel::NumberOfSteps && step % 10 == 2;
}

int normalFloor()
{
    return Model::CommonStatus::DungeonFloor(0)->Value();
}

int storeUpgrades(int storeType)
{
    const Model::StoreStatus& store = Model::ZadaradeveStatus::Instance().getStatus(storeType);
    // Taking off 2 makes armour and weapon at level 1 count as no upgrades; levels 4 and 3 count
    // as 5.
    return store.ArmorLV.Value() + store.WeaponLV.Value() - 2;
}

bool storeBuilt(int storeType)
{
    const Model::LandStatus& lands = Model::LandStatus::Instance();
    const int land = lands.FindStoreIndex(storeType);
    // A negative index counts as not built and is kept from getLandState. A land in another state
    // than Store does not count either.
    return land >= 0 && lands.getLandState(land) == Model::Land::State::Store;
}

int captainLevels()
{
    const Model::SuperHero& captain = Model::SuperHeroStatus::Instance().Get();
    // The three levels are summed with nothing taken off, unlike storeUpgrades: 4, 3 and 3 meet
    // step 7's goal of 10.
    return captain.ATTLevel.Value() + captain.DEFLevel.Value() + captain.HPLevel.Value();
}

std::string kindKey(int kind, int goal)
{
    // Kinds 1 and 2 have no case because MissionDesc answers those steps from the per-class keys
    // below before it gets here.
    switch (kind) {
    case 0:
        return "MissionTouch";
    case 3:
        return "MissionRoad";
    case 4:
        return "MissionPieceGet";
    case 5:
        return "MissionAchieve";
    case 6:
        return "MissionPieceUp";
    case 7:
        return "MissionCaptainUp";
    case 8:
        // Of the table's floor goals, 3, 10 and 20 take the first text, 40 and 80 the second.
        return goal <= 20 ? "MissionDungenLv1" : "MissionDungenLv2";
    case 9:
        return "MissionTower";
    default:
        throw std::out_of_range("No mission text of kind " + std::to_string(kind));
    }
}

// This array and the next two are indexed by step / 10, one key per group. A sixth group of steps
// would need a sixth entry in each.
constexpr std::array<const char*, 5> UpgradeKeys{
    "MissionMagicianUp", "MissionThiefUp", "MissionArcherUp", "MissionLancerUp", "MissionWitchUp"};
// These are lookup keys, so a change of spelling here has to be made in the text data as well.
constexpr std::array<const char*, 5> BuildKeys{
    "MissionThiefBuild", "MissionArcherBuild", "MissionLancerBuild", "MissionWichBuild", "MissionSummonerBuild"};
constexpr std::array<const char*, 5> PieceKeys{"MissionRewardMagicianPiece", "MissionRewardThiefePiece",
    "MissionRewardArcherPiece", "MissionRewardLancerPiece", "MissionRewardWitchPiece"};

} // namespace

int BeginnersMissionModel::CurrentStep()
{
    return Model::CommonStatus::Instance().BeginnersMissionState();
}

int BeginnersMissionModel::SameTypeWith(int step)
{
    // Upgrade and build steps stand for themselves, since their class differs from group to group,
    // and so does a step past the end. Others fold onto the first group: 34 gives 4, while 31 and
    // 32 stay as they are.
    if (step >= NumberOfSteps || isUpgradeStep(step) || isBuildStep(step)) {
        return step;
    }
    return step % 10;
}

const BeginnersMissionDesc& BeginnersMissionModel::getDesc(int step)
{
    // The state after the last step is out of range too, so callers have to test for a finished
    // chain before asking for its row.
    if (step < 0 || step >= NumberOfSteps) {
        throw std::out_of_range("No beginners' mission " + std::to_string(step));
    }
    return descs[static_cast<std::size_t>(step)];
}

int BeginnersMissionModel::Progress(int step) const
{
    // Called for its range check alone. Without it a step past the end would fall to the switch's
    // default and report the tower's floor.
    getDesc(step);
    if (isUpgradeStep(step)) {
        return storeUpgrades(upgradedClass(step));
    }
    if (isBuildStep(step)) {
        return storeBuilt(builtClass(step)) ? 1 : 0;
    }
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    // Upgrade and build steps have returned above, so the default is left with kind 9, the battle
    // tower.
    switch (SameTypeWith(step)) {
    case 0:
        return static_cast<int>(common.TotalGoldTouchCount.Value());
    case 3:
        return Model::RoadStatus::Instance().LevelUpCount();
    case 4:
        return common.TotalGotchaCount.Value();
    case 5:
        return Model::AchievementStatus::Instance().TotalAchieveCount();
    case 6:
        return Model::ZadaradeveStatus::Instance().CraftmanshipUpgrades.Value();
    case 7:
        return captainLevels();
    case 8:
        // Counts floors gained since the recorded start, not the floor itself: a start of 12 and a
        // floor of 15 give 3, which meets step 8's goal.
        return normalFloor() - common.BeginnersMissionFloorStart.Value();
    default:
        // A stored floor of 4 counts as 5, which meets step 9's goal.
        return Model::BattleTowerStatus::Instance().MaxClearFloor() + 1;
    }
}

std::string BeginnersMissionModel::MissionDesc(int step) const
{
    const int goal = Condition(step);
    Model::TextManager& texts = Model::TextManager::Instance();
    if (isUpgradeStep(step)) {
        return texts.Get(UpgradeKeys[static_cast<std::size_t>(step / 10)], goal);
    }
    if (isBuildStep(step)) {
        return texts.Get(BuildKeys[static_cast<std::size_t>(step / 10)]);
    }
    // The goal serves twice: it picks between the two dungeon texts and fills the number in the
    // text.
    return texts.Get(kindKey(SameTypeWith(step), goal), goal);
}

std::string BeginnersMissionModel::RewardString(int step) const
{
    const BeginnersMissionDesc& desc = getDesc(step);
    Model::TextManager& texts = Model::TextManager::Instance();
    switch (desc.RewardType) {
    case R::Gold:
        return texts.Get("MissionRewardGold", desc.RewardQuantity);
    case R::MagicStone:
        return texts.Get("MissionRewardGem", desc.RewardQuantity);
    case R::Fame:
        return texts.Get("MissionRewardFame", desc.RewardQuantity);
    case R::TouchGold:
        return texts.Get("MissionRewardTouchGold", desc.RewardQuantity);
    case R::GoldGembleTicket:
        return texts.Get("MissionRewardGoldTicket", desc.RewardQuantity);
    case R::Custom:
        // The table has Custom only on upgrade steps, so the group number finds the class whose
        // pieces are paid.
        return texts.Get(PieceKeys[static_cast<std::size_t>(step / 10)], desc.RewardQuantity);
    }
    return {};
}

void BeginnersMissionModel::ApplyReward(int step)
{
    const BeginnersMissionDesc& desc = getDesc(step);
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    switch (desc.RewardType) {
    case R::Gold:
        common.Gold.Add(desc.RewardQuantity);
        return;
    case R::MagicStone:
        common.MagicStone.Add(desc.RewardQuantity);
        return;
    case R::Fame:
        common.Fame.Add(desc.RewardQuantity);
        return;
    case R::TouchGold:
        // Nothing is added for this step alone. The sum takes the steps below CurrentStep, so the
        // saved step must already be past this one for its reward to count.
        CalcTouchGoldBonus();
        return;
    case R::GoldGembleTicket:
        common.AddGembleTicket(1, desc.RewardQuantity);
        return;
    case R::Custom:
        // Pieces need a class, which only an upgrade step gives; any other step with this reward
        // type falls through to the error below.
        if (isUpgradeStep(step)) {
            Model::ZadaradeveStatus::Instance().getStatus(upgradedClass(step)).Piece.Add(desc.RewardQuantity);
            return;
        }
        break;
    }
    Platform::Log::Error("BeginnersMissionModel : step " + std::to_string(step) + " has no reward it can pay");
}

void BeginnersMissionModel::CalcTouchGoldBonus()
{
    const int current = CurrentStep();
    float bonus = 0;
    // At step 30 the sum is 5 from step 18 and 10 from step 28, so 15; a finished chain gives 5 +
    // 10 + 10 + 15 = 40. The second bound keeps a state beyond the table from reading past its
    // end.
    for (int step = 0; step < current && step < NumberOfSteps; ++step) {
        if (descs[static_cast<std::size_t>(step)].RewardType == R::TouchGold) {
            bonus += static_cast<float>(descs[static_cast<std::size_t>(step)].RewardQuantity);
        }
    }
    // Set and not added to, so running this again at the same step gives the same bonus.
    m_currentTouchGold = bonus;
    // The bar may not exist at the moment; the bonus is stored either way.
    if (BattleFieldTopBar* bar = BattleFieldTopBar::Instance()) {
        bar->SetNeedUpdate();
    }
}

} // namespace View
