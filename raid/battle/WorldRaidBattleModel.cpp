/*
 * Runs one raid fight from making its fighters to destroying them. PrepareNewBattle resets the
 * scores and names the dragon, PrepareHeros then builds the heroes and captain over several
 * frames, and FinishPlacing drops the empty places before Update steps the fight. Hits come back
 * through AttackTarget and AttackTargetForCaptain, which let the dragon decide what counts and add
 * that to the scores. CleanUpBattle destroys the objects before it frees the hero states they use,
 * but leaves the scores and hero descriptions readable until the next preparation.
 */
#include "raid/battle/WorldRaidBattleModel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/LandStatus.h"
#include "data/SSClassHeroStatus.h"
#include "data/StoreStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroStatHolder.h"
#include "platform/log/Log.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/state/HeroStateWorldRaidMove.h"
#include "raid/state/SuperHeroStateWorldRaidFighting.h"
#include "raid/state/SuperHeroStateWorldRaidMove.h"

namespace Model {

namespace {

constexpr std::int32_t StoreClasses = ZadaradeveStatus::StoreCount;

// A store hero's holder of one tier.
std::shared_ptr<HeroStatHolder> storeHolder(std::int32_t type, bool unique)
{
    std::shared_ptr<HeroStatHolder> holder = GetStatHolder(type);
    // The two flags are always opposite, so a store's enhanced and unique heroes are separate
    // fighters and separate score kinds.
    holder->SetEnhancedHero(!unique);
    holder->SetUniqueHero(unique);
    return holder;
}

} // namespace

bool WorldRaidBattleModel::IsStoreBuilt(std::int32_t type)
{
    const LandStatus& lands = LandStatus::Instance();
    const int index = lands.FindStoreIndex(type);
    // A store that stands on no land has no state to ask for.
    if (index < 0) {
        return false;
    }
    const Land::State state = lands.getLandState(index);
    // A broken store still counts as built, so its heroes can fight.
    return state == Land::State::Store || state == Land::State::BrokenStore;
}

bool WorldRaidBattleModel::IsSSClassOpened(std::int32_t type)
{
    const SSClassHeroStatus* status = ZadaradeveStatus::Instance().getSSClassStatus(type);
    return status != nullptr && status->IsOpened();
}

WorldRaidBattleModel::WorldRaidBattleModel() = default;
WorldRaidBattleModel::~WorldRaidBattleModel() = default;

std::vector<View::HeroObject*> WorldRaidBattleModel::HeroList() const
{
    std::vector<View::HeroObject*> heroes;
    heroes.reserve(m_heros.size());
    for (const HeroRef& hero : m_heros) {
        // Empty places come out as null, so a caller must test each pointer, above all before
        // FinishPlacing.
        heroes.push_back(hero.Get());
    }
    return heroes;
}

bool WorldRaidBattleModel::CanEnterBattle() const
{
    ZadaradeveStatus& stores = ZadaradeveStatus::Instance();
    // Counts by the same conditions that PrepareHeros uses to choose its heroes: up to two for
    // each built store and one for each opened SS class. Two built stores with both tiers open
    // give 4. The captain is not counted.
    int count = 0;
    for (std::int32_t type = 0; type < StoreClasses; ++type) {
        if (!IsStoreBuilt(type)) {
            continue;
        }
        const StoreStatus& store = stores.getStatus(type);
        count += store.IsEnhancedOpened() ? 1 : 0;
        count += store.IsUniqueOpened() ? 1 : 0;
    }
    for (std::int32_t type = HeroClass::FirstSSClass; type <= HeroClass::LastSSClass; ++type) {
        count += IsSSClassOpened(type) ? 1 : 0;
    }
    return count >= MinimumFighters;
}

void WorldRaidBattleModel::PrepareNewBattle(
    View::WorldRaidDragon& dragon, WorldRaidRepeatModel::Type repeatType, bool repeat)
{
    m_heroScores = HeroScores();
    // Made before m_isFighting is raised, because the attack methods test that flag and then use
    // this pointer without a test of its own.
    m_accumulatedScore = std::make_unique<QMModel::SecValueInt64>(0);
    m_isFighting = true;
    // A new number for each fight lets a PrepareHeros still waiting from an earlier one notice
    // that it is out of date.
    ++m_fightSerial;
    m_currentDragon = Engine::WeakRef<View::WorldRaidDragon>(&dragon);
    m_repeatModel = WorldRaidRepeatModel(repeatType, repeat);
}

Engine::Routine WorldRaidBattleModel::PrepareHeros()
{
    m_preparing = true;
    co_await Engine::NextFrame();
    m_heros.clear();
    m_heroDescs.clear();
    std::vector<std::shared_ptr<HeroStatHolder>> candidates;
    ZadaradeveStatus& stores = ZadaradeveStatus::Instance();
    for (std::int32_t type = 0; type < StoreClasses; ++type) {
        const bool built = IsStoreBuilt(type);
        const StoreStatus& store = stores.getStatus(type);
        // A tier that is not available leaves a null candidate, so store heroes keep fixed places:
        // enhanced at 2 x type and unique at 2 x type + 1. If store 0 has only its unique hero,
        // place 0 is empty and place 1 is filled. SS classes follow without gaps.
        candidates.push_back(built && store.IsEnhancedOpened() ? storeHolder(type, false) : nullptr);
        candidates.push_back(built && store.IsUniqueOpened() ? storeHolder(type, true) : nullptr);
    }
    for (std::int32_t type = HeroClass::FirstSSClass; type <= HeroClass::LastSSClass; ++type) {
        if (IsSSClassOpened(type)) {
            auto holder = std::make_shared<HeroStatHolder>(type);
            holder->LoadCurrentStatus();
            candidates.push_back(std::move(holder));
        }
    }
    // Read after the first wait, so PrepareNewBattle must have run by then for this number to mean
    // the coming fight.
    const std::uint64_t fight = m_fightSerial;
    for (const std::shared_ptr<HeroStatHolder>& holder : candidates) {
        // Frames pass between heroes, so the fight may have ended or been replaced since the last
        // one; nothing more is made for it then.
        if (!IsCurrentFight(fight)) {
            m_preparing = false;
            co_return;
        }
        if (!holder) {
            m_heros.emplace_back();
            continue;
        }
        prepareCandidate(holder);
        // At most one hero is made per frame. Empty places skip this wait.
        co_await Engine::NextFrame();
    }
    // The wait after the last hero may also have outlived the fight, so the captain needs the same
    // test.
    if (IsCurrentFight(fight)) {
        makeCaptain();
    }
    m_preparing = false;
}

void WorldRaidBattleModel::prepareCandidate(const std::shared_ptr<HeroStatHolder>& holder)
{
    View::HeroViewController* controller = View::HeroViewController::Instance();
    if (controller == nullptr) {
        Platform::Log::Error("The raid has no hero views to make its fighters with");
        // Keeps the place, so the heroes after it do not move up.
        m_heros.emplace_back();
        return;
    }
    holder->SetNeedRuneAndEnhancement();
    // The state is not owned by the hero: it lives until ReleaseAll in CleanUpBattle, so no hero
    // may use it after that.
    auto& state = View::HeroStateWorldRaidBase::Make<View::HeroStateWorldRaidMove>();
    state.LoadStat(holder);
    // Taken after LoadStat so that it holds the loaded damage and health. Empty places get no
    // description, so an index in m_heroDescs does not match one in m_heros.
    m_heroDescs.emplace_back(state.Class(), state.IsUnique(), state.IsEpic(), state.Damage(), state.HP());
    View::HeroObject& hero = controller->getHeroObjectWithoutPooling();
    hero.Controller = controller;
    if (holder->IsSSClassHero()) {
        hero.setSSClassSkeleton(holder->Class());
    }
    state.SetParent(hero);
    m_heros.emplace_back(&hero);
    // The hero leaves here inactive and stays so until other code activates it.
    hero.Owner().SetActive(false);
}

void WorldRaidBattleModel::makeCaptain()
{
    View::HeroViewController* controller = View::HeroViewController::Instance();
    if (controller == nullptr || controller->SuperHeroPrefeb == nullptr) {
        Platform::Log::Error("The raid has no captain to make");
        return;
    }
    Engine::GameObject& made = controller->SuperHeroPrefeb->Instantiate();
    auto* captain = made.GetComponent<View::SuperHeroObject>();
    if (captain == nullptr) {
        // The copy already exists at this point and would stay in the scene if it were not
        // destroyed.
        made.Destroy();
        Platform::Log::Error("The captain's template holds no captain");
        return;
    }
    auto state = std::make_unique<View::SuperHeroStateWorldRaidMove>();
    state->ApplyStat();
    captain->InitForWorldRaid(std::move(state), controller);
    m_captain = Engine::WeakRef<View::SuperHeroObject>(captain);
}

void WorldRaidBattleModel::FinishPlacing()
{
    // From here on an index in m_heros no longer tells the store or tier, so anything that depends
    // on the fixed places must come first.
    std::erase_if(m_heros, [](const HeroRef& hero) { return !hero; });
}

void WorldRaidBattleModel::StartFight()
{
    if (View::SuperHeroObject* captain = GetCaptain()) {
        // A captain in any other state is left alone, so a second call after it has moved on does
        // nothing.
        if (auto* move = dynamic_cast<View::SuperHeroStateWorldRaidMove*>(captain->CurrentState())) {
            move->Start();
        }
    }
}

void WorldRaidBattleModel::Update(float timeDelta)
{
    // Heroes killed since the last step leave the fighters here, before the loop below, and wait
    // in m_deadList for CleanUpBattle to destroy them.
    for (const HeroRef& gone : m_willDeadList) {
        View::HeroObject* hero = gone.Get();
        std::erase_if(m_heros, [hero](const HeroRef& fighter) { return fighter.Get() == hero; });
        m_deadList.push_back(gone);
    }
    m_willDeadList.clear();
    // A clone made during this step joins from the next one.
    const std::size_t count = m_heros.size();
    // Goes by index because AddHero may grow the list during a step and move its storage. The
    // second bound ends the loop if a step shortens the list.
    for (std::size_t i = 0; i < count && i < m_heros.size(); ++i) {
        View::HeroObject* hero = m_heros[i].Get();
        if (hero == nullptr) {
            continue;
        }
        try {
            hero->UpdateSelf();
        } catch (const std::exception& e) {
            // One hero's failure is logged, and the other heroes and the dragon still get their
            // step.
            Platform::Log::Error(std::string("A raid hero's step failed: ") + e.what());
        }
    }
    if (View::WorldRaidDragon* dragon = GetEnemy()) {
        dragon->UpdateSelf(timeDelta);
    }
}

void WorldRaidBattleModel::FinishBattle()
{
    if (View::SuperHeroObject* captain = GetCaptain()) {
        if (auto* fighting = dynamic_cast<View::SuperHeroStateWorldRaidFighting*>(captain->CurrentState())) {
            fighting->FinishBattle();
        }
    }
    if (View::WorldRaidDragon* dragon = GetEnemy()) {
        dragon->FinishBattle();
    }
}

void WorldRaidBattleModel::destroyFighter(View::HeroObject& hero)
{
    if (Skeletal::SkeletonAnimation* figure = hero.HeroAnimation()) {
        // The figure is handed back on its own and can be used again, so a tint from the fight
        // must not stay on it.
        figure->SetColour(UI::Colour::White());
    }
    hero.ReturnHeroAnimation();
    // The fight's states are freed below; the object must not reach its state when it goes at the frame's end.
    hero.ClearState();
    hero.Owner().Destroy();
}

void WorldRaidBattleModel::CleanUpBattle()
{
    std::vector<View::HeroObject*> gone;
    for (const std::vector<HeroRef>* list : {&m_heros, &m_deadList, &m_willDeadList}) {
        for (const HeroRef& ref : *list) {
            View::HeroObject* hero = ref.Get();
            // A hero may stand in several lists, or twice in one if it was killed twice, but must
            // be destroyed once.
            if (hero != nullptr && std::find(gone.begin(), gone.end(), hero) == gone.end()) {
                gone.push_back(hero);
            }
        }
    }
    for (View::HeroObject* hero : gone) {
        destroyFighter(*hero);
    }
    m_heros.clear();
    m_deadList.clear();
    m_willDeadList.clear();
    if (View::WorldRaidDragon* dragon = GetEnemy()) {
        dragon->Owner().Destroy();
    }
    if (View::SuperHeroObject* captain = GetCaptain()) {
        captain->Owner().Destroy();
    }
    m_currentDragon = {};
    m_captain = {};
    m_isFighting = false;
    m_preparing = false;
    // Comes last, after every fighter has dropped its state.
    View::HeroStateWorldRaidBase::ReleaseAll();
}

void WorldRaidBattleModel::AddHero(View::HeroObject& hero)
{
    // Adds no description, so clones that join in mid-fight do not appear in m_heroDescs.
    m_heros.emplace_back(&hero);
}

void WorldRaidBattleModel::KillHero(View::HeroObject& hero)
{
    // Only queues the hero, because it may be killed while Update walks m_heros. It can still get
    // its step in the current round.
    m_willDeadList.emplace_back(&hero);
}

bool WorldRaidBattleModel::isNaturalEnemy(std::int32_t heroClass) const
{
    const View::WorldRaidDragon* dragon = GetEnemy();
    if (dragon == nullptr) {
        return false;
    }
    // Each dragon is weak to one kind of attack. Without a dragon, or with another type, no hero
    // gets the bonus.
    switch (dragon->DragonType()) {
    case View::WorldRaidDragon::GREEN_DRAGON:
        return HeroModel::IsPhysicalAttack(heroClass);
    case View::WorldRaidDragon::BLUE_DRAGON:
        return HeroModel::IsMilliAttack(heroClass);
    case View::WorldRaidDragon::RED_DRAGON:
        return HeroModel::IsRangeAttack(heroClass);
    case View::WorldRaidDragon::GOLD_DRAGON:
        return HeroModel::IsMagicAttack(heroClass);
    default:
        return false;
    }
}

std::int64_t WorldRaidBattleModel::translateToScore(
    const View::HeroStateReadyForFight& state, std::int64_t damage) const
{
    // The first matching tier wins, and a hero of none of them scores 0.
    float factor = state.IsEnhanced() ? 0.3f : state.IsUnique() ? 1.0f : state.IsSSClass() ? 3.0f : 0.0f;
    if (isNaturalEnemy(state.Class())) {
        factor *= 3;
    }
    // Single precision as the score always was; a product past the int64 range is its end, not a wrap.
    const std::int64_t weighted = CheckedMath::Truncate(static_cast<double>(factor * static_cast<float>(damage)));
    // A unique hero's 1000 damage on a dragon weak to it weighs 3000, and a score rate of 200
    // makes that 3000 x 200 / 100 = 6000.
    return CheckedMath::Mul(weighted, m_repeatModel.ScoreRate()) / 100;
}

void WorldRaidBattleModel::AttackTarget(View::HeroStateReadyForFight& state, std::int64_t damage, bool wasCritical)
{
    View::WorldRaidDragon* dragon = GetEnemy();
    if (!m_isFighting || dragon == nullptr) {
        return;
    }
    // The dragon receives the hero's damage already turned into score, so what it returns is added
    // without applying the rate again.
    const std::int64_t counted = dragon->UnderAttack(&state, translateToScore(state, damage), wasCritical);
    if (counted <= 0) {
        return;
    }
    dragon->ShowDamageEffect(counted);
    m_heroScores.AccumulateScore(state.SharedStatHolder(), counted);
    m_accumulatedScore->SetValue(CheckedMath::Add(m_accumulatedScore->Value(), counted));
    // Raised after both sums are updated, so a listener reads the new total.
    ScoreChanged();
}

void WorldRaidBattleModel::AttackTargetForCaptain(std::int64_t damage, bool wasCritical)
{
    View::WorldRaidDragon* dragon = GetEnemy();
    if (!m_isFighting || dragon == nullptr) {
        return;
    }
    // The captain has no hero state to pass, and its damage counts 30 times whatever the dragon's
    // type.
    const std::int64_t counted = dragon->UnderAttack(nullptr, CheckedMath::Mul(damage, 30), wasCritical);
    if (counted < 1) {
        return;
    }
    // Unlike a hero's hit, the rate is applied after the dragon has answered. With 50 damage the
    // dragon is given 1500; if it counts all of it, a rate of 200 scores 3000.
    const std::int64_t score = CheckedMath::Mul(counted, m_repeatModel.ScoreRate()) / 100;
    m_heroScores.AccumulateScoreForCaptain(score);
    m_accumulatedScore->SetValue(CheckedMath::Add(m_accumulatedScore->Value(), score));
    ScoreChanged();
    dragon->ShowDamageEffect(score);
}

} // namespace Model
