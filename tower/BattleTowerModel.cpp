/*
 * Runs one tower fight from setup to rewards and teardown. loadDataFile comes first, then
 * PrepareBattle builds both sides, UpdateBattle advances them until it returns false, and
 * FinishBattle destroys the objects. Fighters sit in a list per side and also in lanes, which
 * FindTarget searches for opponents. Deaths and clones are queued during a step and applied
 * between steps, so the lists stay stable while they are walked. HP totals for each side are kept
 * alongside and adjusted by damage, healing and HP gains.
 */
#include "tower/BattleTowerModel.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/BattleTowerStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/BattleTowerDataFile.h"
#include "data/tables/BattleTowerInfoDataFile.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroHouse.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/model/SecValueDice.h"
#include "framework/model/Util.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/SuperHeroModel.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "services/DailyMissionModel.h"
#include "tower/state/HeroStateBattleTowerFindTarget.h"
#include "tower/state/SuperHeroStateBattleTowerFindingTarget.h"
#include "tower/state/TowerFighter.h"
#include "tower/state/TowerFighterStates.h"
#include "town/LandStoreModel.h"
#include "town/Slack.h"

namespace Model {

namespace {

// Grades are indexed 0 to 2 for C, B and A, the order of the arrays in prepareEnemies.
constexpr std::int32_t Grades = 3;

// Callers must allow for null: the captain runs on a different state type, and code here treats a
// fighter without this state as the captain on the allied side.
View::HeroStateBattleTowerBase* towerState(const View::HeroObjectBase& fighter)
{
    return fighter.GetState<View::HeroStateBattleTowerBase>();
}

View::SuperHeroStateBattleTowerBase* captainState(const View::HeroObjectBase& fighter)
{
    return fighter.GetState<View::SuperHeroStateBattleTowerBase>();
}

bool isAlive(const View::HeroObjectBase& fighter)
{
    return View::TowerFighter::IsAlive(fighter);
}

// Reads whichever of the two state types the fighter has, and gives 0 when it has neither.
std::int64_t currentHP(const View::HeroObjectBase& fighter)
{
    if (const View::HeroStateBattleTowerBase* state = towerState(fighter)) {
        return state->HP();
    }
    if (const View::SuperHeroStateBattleTowerBase* state = captainState(fighter)) {
        return state->HP();
    }
    return 0;
}

void drawOnSkeletonLayer(View::HeroObjectBase& fighter)
{
    if (Skeletal::SkeletonAnimation* skeleton = fighter.HeroAnimation()) {
        skeleton->SetSortingLayer(BattleTowerModel::SkeletonLayer);
    }
}

// The nearest living fighter of the list; ties keep the earlier one.
View::HeroObjectBase* nearest(const View::HeroObjectBase& from, const std::vector<View::HeroObjectBase*>& fighters)
{
    // Also the search limit: a fighter at this distance or beyond is not found.
    float best = 10'000'000.0f;
    View::HeroObjectBase* found = nullptr;
    for (View::HeroObjectBase* fighter : fighters) {
        // Lanes hold null where a dead fighter stood, so entries must be checked before use.
        if (fighter == nullptr || !isAlive(*fighter)) {
            continue;
        }
        const float d = View::TowerFighter::Distance(from, *fighter);
        if (d < best) {
            best = d;
            found = fighter;
        }
    }
    return found;
}

// The store classes of the grade in random order, cut to at most `count`.
std::vector<int> gradeClasses(int grade, std::int32_t count)
{
    std::vector<int> classes = LandStoreModel::Instance().StoresFilteredByGrade(grade);
    // Shuffling before the cut makes the kept classes a random choice rather than the first ones
    // of the store list.
    QMModel::Util::Shuffle(classes);
    if (static_cast<std::int32_t>(classes.size()) > count) {
        // A negative count from the table is treated as 0 and gives an empty list.
        classes.resize(static_cast<std::size_t>(std::max(count, 0)));
    }
    return classes;
}

// Takes a copy, so the caller's own list keeps its order.
std::vector<int> shuffled(std::vector<int> classes)
{
    QMModel::Util::Shuffle(classes);
    return classes;
}

// Keeps the front of the list, so after a shuffle this is a random pick. A count at or above the
// size changes nothing.
void cut(std::vector<int>& classes, std::int32_t count)
{
    if (static_cast<std::int32_t>(classes.size()) > count) {
        classes.resize(static_cast<std::size_t>(std::max(count, 0)));
    }
}

bool contains(const std::vector<int>& classes, int type)
{
    return std::find(classes.begin(), classes.end(), type) != classes.end();
}

// A store class fights for the player when its land holds the store, whole or broken.
bool HasHero(std::int32_t type)
{
    LandStatus& lands = LandStatus::Instance();
    const int index = lands.FindStoreIndex(type);
    if (index < 0) {
        return false;
    }
    const Land::State state = lands.getLandState(index);
    return state == Land::State::Store || state == Land::State::BrokenStore;
}

// For callers that can't go on without the hero views: it throws instead of returning null.
View::HeroViewController& controller()
{
    View::HeroViewController* live = View::HeroViewController::Instance();
    if (live == nullptr) {
        throw std::logic_error("A tower fight needs the hero views");
    }
    return *live;
}

} // namespace

BattleTowerModel::BattleTowerModel()
    : m_states(std::make_unique<View::TowerFighterStates>())
{
}

BattleTowerModel::~BattleTowerModel() = default;

void BattleTowerModel::loadDataFile()
{
    m_members.clear();
    m_enemies.clear();
    for (auto& lane : m_alliesPlace) {
        lane.clear();
    }
    for (auto& lane : m_enemiesPlace) {
        lane.clear();
    }
    m_towerData = std::make_unique<BattleTowerDataFile>();
    m_towerInfo = std::make_unique<BattleTowerInfoDataFile>();
    m_lastGemRewardTiming = 0;
    // Must follow the loading of the tower table, whose rows it sums.
    calcTouchBonus();
}

std::int32_t BattleTowerModel::MaxKeyQuantity() const
{
    return CommonHeader::Instance().TowerKeyInventory();
}

const BattleTowerData& BattleTowerModel::GetData(std::int32_t floor)
{
    if (!m_towerData) {
        throw std::logic_error("The tower tables are not loaded");
    }
    return m_towerData->GetData(floor);
}

// The info table numbers floors from 1 while callers count from 0, so floor 9 finds the row marked
// 10. Null means there is no such row or no table, and prepareAlly then applies no hero limit.
const BattleTowerInfo* BattleTowerModel::GetInfo(std::int32_t floor)
{
    if (!m_towerInfo) {
        return nullptr;
    }
    const std::int32_t rows = m_towerInfo->Length();
    for (std::int32_t i = 0; i < rows; ++i) {
        const BattleTowerInfo& info = m_towerInfo->GetData(i);
        if (info.Floor.Value() == floor + 1) {
            return &info;
        }
    }
    return nullptr;
}

// Only the highest cleared floor is looked at, so all floors below it count as cleared.
bool BattleTowerModel::IsCleared(std::int32_t floor) const
{
    return BattleTowerStatus::Instance().MaxClearFloor() >= floor;
}

std::int32_t BattleTowerModel::MaxFloor()
{
    return m_towerData ? m_towerData->Length() : 0;
}

// Shifts `base` by (draw - v) percent. With base 50 and v 10, a draw of 0 gives 45, 10 gives 50
// and 20 gives 55. The result is at least 1.
std::int32_t BattleTowerModel::genLevel(std::int32_t base, float draw)
{
    const float v = CommonHeader::Instance().BattleTowerEnemyLevelVariation;
    const auto level
        = static_cast<std::int32_t>(static_cast<float>(base) + (draw - v) * 0.01f * static_cast<float>(base));
    return level < 2 ? 1 : level;
}

std::int32_t BattleTowerModel::genLevel(std::int32_t base) const
{
    const float v = CommonHeader::Instance().BattleTowerEnemyLevelVariation;
    // Drawing from 0 to 2v centres the spread on `base`, as the other overload subtracts v.
    return genLevel(base, Platform::Random::Instance().Range(0.0f, 2 * v));
}

void BattleTowerModel::PrepareBattle(const BattleTowerData& data, const BattleTowerInfo* info)
{
    // Only the addresses are kept, so both rows must outlive the battle; the rewards are read from
    // them at its end.
    m_currentTowerData = &data;
    m_currentTowerInfo = info;
    PrepareBattle();
}

// Prepares the floor set last, so calling it again repeats that floor. It resets the lanes and
// totals but not the fighter lists; FinishBattle has to empty those between battles.
void BattleTowerModel::PrepareBattle()
{
    if (m_currentTowerData == nullptr) {
        throw std::logic_error("No tower floor to prepare");
    }
    m_heroCounts = 0;
    m_wasClear = false;
    m_wasGemReward = false;
    m_totalAlliesMaxHP = 0;
    m_totalAlliesRemainHP = 0;
    m_totalEnemiesMaxHP = 0;
    m_totalEnemiesRemainHP = 0;
    for (auto& lane : m_alliesPlace) {
        lane.clear();
    }
    for (auto& lane : m_enemiesPlace) {
        lane.clear();
    }
    prepareCaptain();
    prepareAlly(m_currentTowerInfo);
    // Taken once captain and allies have both been added, so the side starts at full HP.
    m_totalAlliesRemainHP = m_totalAlliesMaxHP;
    prepareEnemies(*m_currentTowerData);
    m_totalEnemiesRemainHP = m_totalEnemiesMaxHP;
    m_alliesHolyPower = 0;
    m_enemiesHollyPower = 0;
    m_bWin = false;
    // Until this is set UpdateBattle returns false at once.
    m_bIsFighting = true;
    m_bIsCaptainAlive = true;
    m_currentFloor = m_currentTowerData->Floor;
}

// Creates a captain for the tower from the template, puts him in his fixed lane and in the member
// list, and starts him waiting until SetCaptainWaiting(false) is called.
void BattleTowerModel::prepareCaptain()
{
    View::HeroViewController& heroes = controller();
    if (heroes.SuperHeroPrefeb == nullptr) {
        throw std::logic_error("A tower fight needs the captain's template");
    }
    Engine::GameObject& made = heroes.SuperHeroPrefeb->Instantiate(&heroes.TownLayer());
    auto* captain = made.GetComponent<View::SuperHeroObject>();
    if (captain == nullptr) {
        // Removes the copy just made, which would otherwise stay in the town layer after the
        // throw.
        made.Destroy();
        throw std::logic_error("The captain template holds no captain");
    }
    captain->Controller = &heroes;
    made.SetActive(true);
    auto first = std::make_unique<View::SuperHeroStateBattleTowerFindingTarget>();
    first->Setup(captain, &heroes);
    first->IsWaiting = true;
    captain->ChangeState(std::move(first));
    captain->Show(true);
    drawOnSkeletonLayer(*captain);
    m_Captain = captain;
    m_alliesPlace[CaptainPositionLine].push_back(captain);
    m_members.push_back(captain);
    // Reads the HP from the state installed by ChangeState above, so it can't move ahead of that
    // call.
    m_totalAlliesMaxHP = CheckedMath::Add(m_totalAlliesMaxHP, captain->CurrentState()->MaxHP());
}

// Called from FinishBattle while the tower's captain still exists. Without it the captain model
// would go on following the state of a destroyed object.
void BattleTowerModel::giveCaptainModelBack()
{
    // The captain's upgrades reach the state the captain model follows: the tower's captain took it over.
    SuperHeroModel& captains = SuperHeroModel::Instance();
    // If the model already follows some other state, there is nothing to hand back.
    if (captains.CurrentState() != m_Captain->CurrentState()) {
        return;
    }
    View::HeroViewController* heroes = View::HeroViewController::Instance();
    View::SuperHeroHouse* house = heroes != nullptr ? heroes->SuperHero() : nullptr;
    View::SuperHeroObject* dungeonCaptain = house != nullptr ? house->Captain() : nullptr;
    // With no captain in the dungeon the model is left with no state rather than the tower's.
    captains.SetCurrentState(dungeonCaptain != nullptr ? dungeonCaptain->CurrentState() : nullptr);
}

// Does nothing when there is no captain or he is not in a tower state.
void BattleTowerModel::SetCaptainWaiting(bool waiting)
{
    if (m_Captain != nullptr) {
        if (View::SuperHeroStateBattleTowerBase* state = captainState(*m_Captain)) {
            state->IsWaiting = waiting;
        }
    }
}

// Collects candidate classes, then creates an ally for each that qualifies. A floor with an info
// row offers only the classes in its limit; any other floor offers all ordinary classes plus the
// SS classes already opened. Ordinary classes must also have their store on the player's land.
void BattleTowerModel::prepareAlly(const BattleTowerInfo* info)
{
    std::vector<std::int32_t> classes;
    if (info != nullptr) {
        classes = info->HeroLimit;
    } else {
        for (std::int32_t type = 0; type < HeroClass::NumberOfClass; ++type) {
            classes.push_back(type);
        }
        ZadaradeveStatus& records = ZadaradeveStatus::Instance();
        for (std::int32_t type = HeroClass::FirstSSClass; type <= HeroClass::LastSSClass; ++type) {
            const SSClassHeroStatus* record = records.getSSClassStatus(type);
            if (record != nullptr && record->IsOpened()) {
                classes.push_back(type);
            }
        }
    }
    for (const std::int32_t type : classes) {
        // An SS class has no land: one named by a floor's limit never qualifies.
        const bool ssClass = type >= HeroClass::FirstSSClass && type <= HeroClass::LastSSClass;
        if ((ssClass && info == nullptr)
            || (!ssClass && type >= 0 && type < HeroClass::NumberOfClass && HasHero(type))) {
            makeAllyMember(type);
        }
    }
}

// Builds an ally's state and object and adds its HP to the side's total. It assigns no lane; that
// is left to AddHeroToGround.
void BattleTowerModel::makeAllyMember(std::int32_t type)
{
    auto state = View::HeroStateBattleTowerFindTarget::Get(false);
    View::HeroObject& hero = controller().getHeroObjectWithoutPooling();
    hero.InitObject();
    const bool ssClass = type >= HeroClass::FirstSSClass;
    if (ssClass) {
        // An SS hero gets a stat holder of its own filled from the saved status, while ordinary
        // classes use the one GetStatHolder returns for the type.
        auto holder = std::make_shared<HeroStatHolder>(type);
        holder->LoadCurrentStatus();
        state->LoadStat(std::move(holder));
        hero.setSSClassSkeleton(type);
    } else {
        std::shared_ptr<HeroStatHolder> holder = GetStatHolder(type);
        holder->SetNeedRuneAndEnhancement();
        // Read while `holder` is still ours; it is moved into the state two lines below.
        state->WillReviveToEnhanced = holder->IsEnhancedHero();
        state->WillReviveToUnique = ZadaradeveStatus::Instance().getStatus(type).IsUniqueOpened();
        state->LoadStat(std::move(holder));
    }
    // Taken before Attach, which is given the state on the next line.
    const std::int64_t lives = state->AccumMaxHP();
    m_states->Attach(hero, std::move(state));
    if (ssClass) {
        // SS allies come in after the countdown.
        hero.Owner().SetActive(false);
    }
    drawOnSkeletonLayer(hero);
    m_members.push_back(&hero);
    m_totalAlliesMaxHP = CheckedMath::Add(m_totalAlliesMaxHP, lives);
}

// Picks random classes for each grade, then picks at random which of them are enhanced, epic or
// unique. The three picks are independent, so one enemy may be several at once. With counts of 5
// and 2 for a grade's enemies and uniques, five classes are drawn and two of those five are
// unique.
void BattleTowerModel::prepareEnemies(const BattleTowerData& data)
{
    const std::array<std::int32_t, Grades> counts{
        data.EnemyCCounts.Value(), data.EnemyBCounts.Value(), data.EnemyACounts.Value()};
    const std::array<std::int32_t, Grades> enhance{
        data.HeroCEnhance.Value(), data.HeroBEnhance.Value(), data.HeroAEnhance.Value()};
    const std::array<std::int32_t, Grades> epic{data.HeroCEpic.Value(), data.HeroBEpic.Value(), data.HeroAEpic.Value()};
    const std::array<std::int32_t, Grades> unique{
        data.HeroCUnique.Value(), data.HeroBUnique.Value(), data.HeroAUnique.Value()};

    std::array<std::vector<int>, Grades> classes;
    std::array<std::vector<int>, Grades> enhanced;
    std::array<std::vector<int>, Grades> epics;
    std::array<std::vector<int>, Grades> uniques;
    for (int g = 0; g < Grades; ++g) {
        classes[g] = gradeClasses(g, counts[g]);
        // Separate shuffles of the same classes; their fronts become the picks once they are cut
        // below.
        enhanced[g] = shuffled(classes[g]);
        epics[g] = shuffled(classes[g]);
        uniques[g] = shuffled(classes[g]);
    }
    // The table counts grades from 1, so 0 becomes -1 and means the floor has no boss.
    const int bossGrade = data.BossHero.Value() - 1;
    int boss = -1;
    if (bossGrade >= 0 && bossGrade < Grades && !uniques[bossGrade].empty()) {
        // Chosen before the cut. As the cut keeps the front, the boss is also unique whenever the
        // floor has at least one unique of his grade, and a unique count of 0 still leaves a boss.
        boss = uniques[bossGrade].front();
    }
    for (int g = 0; g < Grades; ++g) {
        cut(enhanced[g], enhance[g]);
        cut(epics[g], epic[g]);
        cut(uniques[g], unique[g]);
    }
    for (int g = 0; g < Grades; ++g) {
        for (std::size_t i = 0; i < classes[g].size(); ++i) {
            // Attack, HP and craft are drawn separately, so enemies of one floor differ in each of
            // them.
            std::int32_t att = genLevel(data.ATTLv);
            std::int32_t hp = genLevel(data.HPLv);
            const std::int32_t craft = genLevel(data.CraftLv);
            const int type = classes[g][i];
            const bool isBoss = g == bossGrade && type == boss;
            if (isBoss) {
                // Doubles the level drawn, not the resulting stat.
                att *= 2;
                hp *= 2;
            }
            // Levels drawn here start at 1 and are passed on one lower, so level 1 goes in as 0. A
            // boss who drew attack level 50 is doubled to 100 and passed as 99.
            View::HeroObject& enemy = makeEnemy(type, att - 1, hp - 1, craft - 1, contains(enhanced[g], type),
                contains(epics[g], type), contains(uniques[g], type));
            m_enemies.push_back(&enemy);
            // Dereferenced without a check because makeEnemy has just attached a state of this
            // type.
            View::HeroStateBattleTowerBase& state = *enemy.GetState<View::HeroStateBattleTowerBase>();
            m_totalEnemiesMaxHP = CheckedMath::Add(m_totalEnemiesMaxHP, state.AccumMaxHP());
            if (isBoss) {
                state.SetBoss();
            }
        }
    }
}

// Creates an enemy whose stats come entirely from the arguments, through a stat holder of its own.
// The caller adds it to the enemy list and the HP total; its lane comes from AddHeroToGround.
View::HeroObject& BattleTowerModel::makeEnemy(std::int32_t type, std::int32_t att, std::int32_t hp, std::int32_t craft,
    bool isEnhanced, bool isEpic, bool isUnique)
{
    auto state = View::HeroStateBattleTowerFindTarget::Get(true);
    state->WillReviveToEnhanced = isEnhanced;
    state->WillReviveToUnique = isUnique;
    auto holder = std::make_shared<HeroStatHolder>(type, att, hp, craft, isEnhanced, isEpic, isUnique);
    // The flags make the hero enhanced or unique, and both of those levels then start from 0.
    holder->SetEnhancedLevel(0);
    holder->SetUniqueLevel(0);
    state->LoadStat(holder);
    View::HeroObject& hero = controller().getHeroObjectWithoutPooling();
    hero.InitObject();
    m_states->Attach(hero, std::move(state));
    drawOnSkeletonLayer(hero);
    return hero;
}

// Advances the fight by one step and returns true while it goes on. The step that finds a side
// empty pays the rewards and returns false, as does any later call.
bool BattleTowerModel::UpdateBattle()
{
    // An ended battle stays ended: its rewards were paid once.
    if (!m_bIsFighting) {
        return false;
    }
    // No fighter's step runs here, so the states replaced in the last steps can go.
    m_states->Release();
    // Deaths left over from the last step leave the lists first, so the test for an empty side
    // sees only fighters still in play.
    cleanDead(true);
    cleanDead(false);
    // Comes before the empty test: a side whose last fighter fell while a clone was queued fights
    // on.
    applyCloneHeros();
    if (m_members.empty() || m_enemies.empty()) {
        stopAll();
        // Tested first, so if both sides fall in the same step the battle is lost.
        if (m_members.empty()) {
            m_bWin = false;
            // A defeat still pays the base reward; only win() can add the clear reward.
            applyBaseReward();
        } else {
            win();
        }
        m_bIsFighting = false;
        return false;
    }
    // Copies: a step may queue or kill fighters, and a dead one is only removed at the next clean-up.
    for (View::HeroObjectBase* enemy : std::vector<View::HeroObjectBase*>(m_enemies)) {
        if (isAlive(*enemy)) {
            enemy->UpdateSelf();
        } else {
            // Catches fighters whose death was not reported through AttackTarget. Those already
            // queued are not added twice.
            markDead(true, *enemy);
        }
    }
    // Allies killed by the enemies' steps leave the lists before the allies take theirs.
    cleanDead(false);
    for (View::HeroObjectBase* member : std::vector<View::HeroObjectBase*>(m_members)) {
        // The captain is in this list but has no hero state, so he is not stepped here.
        if (towerState(*member) == nullptr) {
            continue;
        }
        if (isAlive(*member)) {
            member->UpdateSelf();
        } else {
            markDead(false, *member);
        }
    }
    // Removes enemies killed in the allies' steps. Allies found dead in the loop above wait for
    // the clean-up at the start of the next update.
    cleanDead(true);
    return true;
}

// Runs once a side is empty, so in effect it puts the survivors into their waiting animation.
void BattleTowerModel::stopAll()
{
    for (auto* list : {&m_members, &m_enemies}) {
        for (View::HeroObjectBase* fighter : *list) {
            fighter->SetAnimation("waiting", true);
        }
    }
}

void BattleTowerModel::markDead(bool isEnemy, View::HeroObjectBase& fighter)
{
    // Once: the Necromancer hears how many friends fell.
    std::vector<View::HeroObjectBase*>& dead = isEnemy ? m_deadEnemies : m_deadMembers;
    if (std::find(dead.begin(), dead.end(), &fighter) == dead.end()) {
        dead.push_back(&fighter);
    }
}

// Applies the queued deaths of one side: tells its Necromancer, takes the dead out of the list and
// lanes, and keeps their objects for FinishBattle. Nothing is destroyed here, so pointers to the
// dead stay usable until then.
void BattleTowerModel::cleanDead(bool isEnemy)
{
    std::vector<View::HeroObjectBase*>& dead = isEnemy ? m_deadEnemies : m_deadMembers;
    if (dead.empty()) {
        return;
    }
    std::vector<View::HeroObjectBase*>& fighters = side(isEnemy);
    for (View::HeroObjectBase* fighter : fighters) {
        View::HeroStateBattleTowerBase* state = towerState(*fighter);
        if (state != nullptr && state->Class() == HeroClass::Necromancer) {
            if (state->IsAlive()) {
                // One call for the whole batch: three deaths since the last clean-up arrive as a
                // single 3.
                state->FriendDead(static_cast<int>(dead.size()));
            }
            // Stops at the first Necromancer in the list, alive or dead, so at most one is told
            // per clean-up. The dead are still listed at this point.
            break;
        }
    }
    Lanes& place = lanes(isEnemy);
    for (View::HeroObjectBase* fighter : dead) {
        auto* hero = dynamic_cast<View::HeroObject*>(fighter);
        if (isEnemy && hero == nullptr) {
            Platform::Log::Warning("Something Wrong!");
            continue;
        }
        fighters.erase(std::remove(fighters.begin(), fighters.end(), fighter), fighters.end());
        const View::HeroStateBattleTowerBase* state = towerState(*fighter);
        // A fighter without a hero state is the captain, who stands in his fixed lane.
        const std::int32_t line = state != nullptr ? state->Currentline() : CaptainPositionLine;
        if (line >= 0 && line < PositionLines) {
            // The slot is set to null instead of being erased, so the others in the lane keep
            // their positions.
            std::replace(place[line].begin(), place[line].end(), fighter, static_cast<View::HeroObjectBase*>(nullptr));
        }
        // Recorded once each, as FinishBattle still has to destroy them.
        if (hero != nullptr
            && std::find(m_deadHeroObjects.begin(), m_deadHeroObjects.end(), hero) == m_deadHeroObjects.end()) {
            m_deadHeroObjects.push_back(hero);
        }
    }
    dead.clear();
}

// Moves clones queued through AddCloneHero into play. Side and lane come from the clone's own
// state, so that must be set by the time this runs.
void BattleTowerModel::applyCloneHeros()
{
    for (View::HeroObject* clone : m_clonedHeros) {
        const View::HeroStateBattleTowerBase* state = towerState(*clone);
        if (state == nullptr) {
            continue;
        }
        side(state->IsEnemy()).push_back(clone);
        const std::int32_t line = state->Currentline();
        // A clone with no valid lane still joins its side and can be found by the search over the
        // whole side.
        if (line >= 0 && line < PositionLines) {
            lanes(state->IsEnemy())[line].push_back(clone);
        }
    }
    m_clonedHeros.clear();
}

View::HeroObjectBase* BattleTowerModel::FindTarget(View::HeroObjectBase& hero)
{
    if (const View::HeroStateBattleTowerBase* state = towerState(hero)) {
        return FindTarget(hero, state->IsEnemy(), state->Currentline());
    }
    // A seeker without a hero state is the captain: he searches as an ally from the middle lane,
    // which is lane 2 of 0 to 4.
    return FindTarget(hero, false, PositionLines / 2);
}

// `isEnemy` is the side of the seeker, so targets come from the other one. Returns null when that
// side has no living fighter.
View::HeroObjectBase* BattleTowerModel::FindTarget(View::HeroObjectBase& hero, bool isEnemy, std::int32_t line)
{
    const Lanes& opposing = isEnemy ? m_alliesPlace : m_enemiesPlace;
    std::int32_t attacks = 0;
    if (const View::HeroStateBattleTowerBase* state = towerState(hero)) {
        attacks = state->AttackCount();
    } else if (const View::SuperHeroStateBattleTowerBase* captain = captainState(hero)) {
        attacks = captain->AttackCount();
    }
    // The own lane is preferred only until the seeker has attacked once. After that, or when the
    // lane holds nobody alive, the nearest opponent on the whole side is taken.
    if (attacks == 0 && line >= 0 && line < PositionLines) {
        if (View::HeroObjectBase* inLane = nearest(hero, opposing[line])) {
            return inLane;
        }
    }
    return nearest(hero, isEnemy ? m_members : m_enemies);
}

// Puts a fighter in a lane and records it in its state, which FindTarget and cleanDead read later.
// It does not add the fighter to its side's list. A fighter without a hero state is placed with
// the allies.
void BattleTowerModel::AddHeroToGround(View::HeroObjectBase& hero, std::int32_t line)
{
    if (line < 0 || line >= PositionLines) {
        throw std::out_of_range("A tower lane outside 0 .. 4");
    }
    View::HeroStateBattleTowerBase* state = towerState(hero);
    const bool isEnemy = state != nullptr && state->IsEnemy();
    lanes(isEnemy)[line].push_back(&hero);
    if (state != nullptr) {
        state->SetCurrentline(line);
    }
}

// Only queues the clone; it enters the lists at the next update, so no list grows in the middle of
// a step.
void BattleTowerModel::AddCloneHero(View::HeroObject& hero)
{
    m_clonedHeros.push_back(&hero);
}

// Raises the maximum and the remaining total together, so the HP already lost stays the same: 900
// of 1000 with a gain of 50 becomes 950 of 1050. Zero and negative differences are ignored.
void BattleTowerModel::HPIncreased(std::int64_t diff, bool isEnemy)
{
    if (diff <= 0) {
        return;
    }
    if (isEnemy) {
        m_totalEnemiesMaxHP = CheckedMath::Add(m_totalEnemiesMaxHP, diff);
        m_totalEnemiesRemainHP = CheckedMath::Add(m_totalEnemiesRemainHP, diff);
    } else {
        m_totalAlliesMaxHP = CheckedMath::Add(m_totalAlliesMaxHP, diff);
        m_totalAlliesRemainHP = CheckedMath::Add(m_totalAlliesRemainHP, diff);
    }
}

// Heals the living heroes of a side and moves the totals by what actually changed. A hero who goes
// from 95 to 100 HP adds 5, however large `heal` was. The captain has no hero state and is passed
// over.
void BattleTowerModel::HealSide(bool isEnemy, std::int64_t heal)
{
    std::int64_t maxGain = 0;
    std::int64_t hpGain = 0;
    for (View::HeroObjectBase* fighter : side(isEnemy)) {
        View::HeroStateBattleTowerBase* state = towerState(*fighter);
        if (state == nullptr || !state->IsAlive()) {
            continue;
        }
        // Both values are compared before and after, so a heal that raises a hero's maximum shows
        // up in the totals too.
        const std::int64_t maxBefore = state->MaxHP();
        const std::int64_t hpBefore = state->HP();
        state->Heal(heal);
        maxGain = CheckedMath::Add(maxGain, state->MaxHP() - maxBefore);
        hpGain = CheckedMath::Add(hpGain, state->HP() - hpBefore);
    }
    std::int64_t& max = isEnemy ? m_totalEnemiesMaxHP : m_totalAlliesMaxHP;
    std::int64_t& remain = isEnemy ? m_totalEnemiesRemainHP : m_totalAlliesRemainHP;
    max = CheckedMath::Add(max, maxGain);
    // The remaining total never ends up above the maximum updated just before.
    remain = std::min(max, CheckedMath::Add(remain, hpGain));
}

void BattleTowerModel::SetHolyPower(const View::HeroStateBattleTowerBase& state)
{
    SetHolyPower(state.IsEnemy());
}

// Sets the charges instead of adding to them, so using it again refills the side but doesn't
// stack.
void BattleTowerModel::SetHolyPower(bool isEnemy)
{
    (isEnemy ? m_enemiesHollyPower : m_alliesHolyPower) = HolyPowerCharges;
}

// The entry point for damage. Returns true if the target outlives the hit, including a hit that
// was avoided, and false if it dies or was already dead. A death is only queued here; cleanDead
// removes the fighter later.
bool BattleTowerModel::AttackTarget(View::HeroObjectBase& target, std::int64_t damage)
{
    View::HeroStateBattleTowerBase* state = towerState(target);
    if (state != nullptr) {
        std::int32_t& holy = state->IsEnemy() ? m_enemiesHollyPower : m_alliesHolyPower;
        // One charge absorbs a whole hit, whatever its damage, and the entire side shows the
        // evasion. Hits on the captain go past this, as he has no hero state.
        if (holy > 0) {
            for (View::HeroObjectBase* fighter : side(state->IsEnemy())) {
                View::TowerFighter::ShowEvade(*fighter);
            }
            if (!state->IsEnemy() && m_Captain != nullptr && m_Captain->IsAlive()) {
                m_Captain->Evade();
            }
            --holy;
            return true;
        }
    }
    if (!isAlive(target)) {
        return false;
    }
    // The captain has no hero state and so counts towards the allies' total.
    const bool isEnemy = state != nullptr && state->IsEnemy();
    const std::int64_t before = currentHP(target);
    bool survived = false;
    if (auto* hero = dynamic_cast<View::HeroObject*>(&target)) {
        survived = hero->UnderAttack(damage);
    } else {
        survived = attackCaptain(damage);
    }
    // A dying hero's state stays on its object, so this is the HP of the life that was hit.
    const std::int64_t lost = std::max<std::int64_t>(0, before - currentHP(target));
    std::int64_t& remain = isEnemy ? m_totalEnemiesRemainHP : m_totalAlliesRemainHP;
    remain = std::max<std::int64_t>(0, remain - lost);
    if (survived) {
        return true;
    }
    markDead(isEnemy, target);
    return false;
}

// The captain's part of AttackTarget, with the same meaning of the result: true if he is still
// alive. No captain or no tower state counts as not surviving.
bool BattleTowerModel::attackCaptain(std::int64_t damage)
{
    if (m_Captain == nullptr) {
        return false;
    }
    View::SuperHeroStateBattleTowerBase* state = captainState(*m_Captain);
    if (state == nullptr) {
        return false;
    }
    // Rolled before any damage; an evaded hit leaves his HP and label alone.
    if (state->RollEvade()) {
        m_Captain->Evade();
        return true;
    }
    View::HeroObject::Effect(EffectType::MonsterHit, {0, 40, 0}, &m_Captain->GetTransform());
    const bool alive = state->UnderAttack(damage);
    m_Captain->setHPLabelText();
    return alive;
}

// Gives `n` barriers to one random living hero and returns its index in the side's list. It makes
// as many draws as there are fighters and may draw the same one twice, so with three fighters
// there are at most three tries. -1 means no draw met a living hero.
std::int32_t BattleTowerModel::AddBarrierCountToHero(std::int32_t n, bool isEnemy)
{
    const std::vector<View::HeroObjectBase*>& fighters = side(isEnemy);
    const int size = static_cast<int>(fighters.size());
    for (int tries = 0; tries < size; ++tries) {
        const int index = Platform::Random::Instance().Range(0, size);
        View::HeroStateBattleTowerBase* state = towerState(*fighters[static_cast<std::size_t>(index)]);
        if (state != nullptr && state->IsAlive()) {
            state->AddBarrierWithEffect(n);
            return index;
        }
    }
    return -1;
}

// Hands out one barrier through AddBarrierCountToHero, then rolls `chance` separately for each
// other living hero.
std::int32_t BattleTowerModel::AddBarrierProbabilityAtLeastOne(float chance, bool isEnemy)
{
    const std::vector<View::HeroObjectBase*>& fighters = side(isEnemy);
    if (fighters.empty()) {
        return 0;
    }
    const std::int32_t first = AddBarrierCountToHero(1, isEnemy);
    std::int32_t given = 1;
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        // The hero who got the first barrier doesn't roll for a second one.
        if (static_cast<std::int32_t>(i) == first) {
            continue;
        }
        View::HeroStateBattleTowerBase* state = towerState(*fighters[i]);
        if (state != nullptr && state->IsAlive() && QMModel::SecValueDice::Test(chance)) {
            state->AddBarrierWithEffect(1);
            ++given;
        }
    }
    return given;
}

// Tests each fighter instead of using the list's size, because the dead stay listed until the next
// cleanDead.
std::int32_t BattleTowerModel::TotalAliveHeros(bool isEnemy) const
{
    const std::vector<View::HeroObjectBase*>& fighters = side(isEnemy);
    return static_cast<std::int32_t>(std::count_if(
        fighters.begin(), fighters.end(), [](const View::HeroObjectBase* fighter) { return isAlive(*fighter); }));
}

// Adds up revivals still flagged, not heroes: one flagged both for enhanced and for unique counts
// as 2.
std::int32_t BattleTowerModel::TotalHasReviveHeros(bool isEnemy) const
{
    std::int32_t lives = 0;
    for (const View::HeroObjectBase* fighter : side(isEnemy)) {
        if (const View::HeroStateBattleTowerBase* state = towerState(*fighter)) {
            lives += (state->WillReviveToEnhanced ? 1 : 0) + (state->WillReviveToUnique ? 1 : 0);
        }
    }
    return lives;
}

void BattleTowerModel::win()
{
    m_bWin = true;
    applyBaseReward();
    DailyMissionModel::Increase(DailyMissionType::TowerClear);
    BattleTowerStatus& record = BattleTowerStatus::Instance();
    // Reads the last cleared floor as it was before this win, so it has to come before the call to
    // Clear below.
    if (record.LastClearFloor.Value() == ReportedFloor - 1 && m_currentFloor == ReportedFloor) {
        m_push = Slack().Push(Slack::Channel::Log, "Tower 1800f Clear");
    }
    // The clear reward depends on the record accepting the floor; otherwise a win pays the base
    // reward alone.
    if (record.Clear(m_currentFloor)) {
        m_wasClear = true;
        applyClearReward();
    }
}

// Pays for a finished battle, won or lost: gold, and then either magic stones or runes.
void BattleTowerModel::applyBaseReward()
{
    if (m_currentTowerData == nullptr) {
        return;
    }
    CommonStatus& common = CommonStatus::Instance();
    common.Gold.Add(m_currentTowerData->BaseReward.Value());
    // Sets m_wasGemReward, which decides the branch below.
    TestGemReward();
    Platform::Random& random = Platform::Random::Instance();
    if (m_wasGemReward) {
        const CommonHeader& header = CommonHeader::Instance();
        // Each rate is rolled only if the ones before it failed. The upper bound of Range is
        // exclusive, so the draws give 6 to 9, 3 to 5, and 1 or 2.
        if (header.BattleTowerRewardGem10Rate.Play(0)) {
            // This field holds the amount in both branches; m_wasGemReward tells whether it was
            // magic stones or runes.
            m_lastRuneReward = 10;
        } else if (header.BattleTowerRewardGem6_9Rate.Play(0)) {
            m_lastRuneReward = random.Range(6, 10);
        } else if (header.BattleTowerRewardGem3_5Rate.Play(0)) {
            m_lastRuneReward = random.Range(3, 6);
        } else {
            m_lastRuneReward = random.Range(1, 3);
        }
        common.MagicStone.Add(m_lastRuneReward);
    } else {
        // The + 1 makes the table's maximum reachable: 5 and 8 draw from 5 to 8.
        m_lastRuneReward
            = random.Range(m_currentTowerData->RuneRewardMin.Value(), m_currentTowerData->RuneRewardMax.Value() + 1);
        common.Rune.Add(m_lastRuneReward);
    }
}

// Allows at most one gem reward per GemRewardGapMs. The wait restarts only when a roll succeeds,
// so after a failed roll the next battle may try again.
void BattleTowerModel::TestGemReward()
{
    m_wasGemReward = false;
    if (QMModel::Util::TicksSince(m_lastGemRewardTiming) <= GemRewardGapMs) {
        return;
    }
    m_wasGemReward = QMModel::SecValueDice::Test(CommonHeader::Instance().BattleTowerRewardGemProbability);
    if (m_wasGemReward) {
        m_lastGemRewardTiming = QMModel::Util::GetTickCount();
    }
}

void BattleTowerModel::applyClearReward()
{
    const BattleTowerData& data = *m_currentTowerData;
    CommonStatus& common = CommonStatus::Instance();
    const std::int32_t reward = data.Reward.Value();
    switch (data.RewardType()) {
    case BattleTowerRewardType::Gold:
        common.Gold.Add(reward);
        break;
    case BattleTowerRewardType::Fame:
        common.Fame.Add(reward);
        break;
    case BattleTowerRewardType::MagicStone:
        common.MagicStone.Add(reward);
        break;
    case BattleTowerRewardType::GoldGembleTicket:
        common.AddGembleTicket(1, reward);
        break;
    case BattleTowerRewardType::DiamondGembleTicket:
        common.AddGembleTicket(2, reward);
        break;
    case BattleTowerRewardType::TouchGold:
        // The bonus is summed anew over the cleared floors, this one included, because win()
        // records the floor before paying.
        calcTouchBonus();
        break;
    default:
        break;
    }
}

// Sums the TouchGold rewards of all cleared floors and replaces the old bonus, so running it again
// never counts a floor twice.
void BattleTowerModel::calcTouchBonus()
{
    std::int32_t bonus = 0;
    // Limited to the rows that exist: floor 120 cleared in a table of 100 rows stops at 99. With
    // no table loaded this is at most -1 and the loop, which would read the table, doesn't run.
    const std::int32_t last = std::min(BattleTowerStatus::Instance().MaxClearFloor(), MaxFloor() - 1);
    for (std::int32_t floor = 0; floor <= last; ++floor) {
        const BattleTowerData& row = m_towerData->GetData(floor);
        if (row.RewardTypeNumber.Value() == static_cast<std::int32_t>(BattleTowerRewardType::TouchGold)) {
            bonus += row.Reward.Value();
        }
    }
    m_currentTouchGold.SetValue(bonus);
}

// Tears the battle down and may also be called in the middle of one, in which case no reward is
// paid. The next PrepareBattle relies on the lists being empty afterwards.
void BattleTowerModel::FinishBattle()
{
    // Moves the last deaths into m_deadHeroObjects, which is gathered below.
    cleanDead(true);
    cleanDead(false);
    // Every object once: a fighter that died stays in no battle list, but a clone may wait in the queue.
    std::vector<View::HeroObject*> heroes;
    auto keep = [&heroes](View::HeroObject* hero) {
        if (hero != nullptr && std::find(heroes.begin(), heroes.end(), hero) == heroes.end()) {
            heroes.push_back(hero);
        }
    };
    for (auto* list : {&m_members, &m_enemies}) {
        for (View::HeroObjectBase* fighter : *list) {
            // The captain is no HeroObject, so the cast gives null and he is left out; he is
            // handled at the end.
            keep(dynamic_cast<View::HeroObject*>(fighter));
        }
    }
    for (View::HeroObject* hero : m_clonedHeros) {
        keep(hero);
    }
    for (View::HeroObject* hero : m_deadHeroObjects) {
        keep(hero);
    }
    for (View::HeroObject* hero : heroes) {
        // The animation goes back and the state is cleared while the object still exists;
        // destroying it has to come last.
        hero->ReturnHeroAnimation();
        hero->ClearState();
        hero->Owner().Destroy();
    }
    m_members.clear();
    m_enemies.clear();
    m_clonedHeros.clear();
    m_deadHeroObjects.clear();
    m_deadMembers.clear();
    m_deadEnemies.clear();
    for (auto& lane : m_alliesPlace) {
        lane.clear();
    }
    for (auto& lane : m_enemiesPlace) {
        lane.clear();
    }
    m_states->Clear();
    if (m_Captain != nullptr) {
        // Must precede Destroy, as it compares against the state held by the tower's captain.
        giveCaptainModelBack();
        m_Captain->Owner().Destroy();
        m_Captain = nullptr;
    }
    m_bIsFighting = false;
}

} // namespace Model
