/*
 * Drives hero generation from one step function: Upate adds the elapsed time to the wandering,
 * store and special-visit clocks, and each clock that runs out has the view controller make heroes
 * through CreateNovice. Each hero made this way also counts down the touch bonuses. Timers are
 * kept per store class and hero level, built from the lands on first use and restarted with
 * intervals from the store tables. The rest looks up table rows and keeps the unique-hero bits.
 * loadDataFile comes first, and a controller must be set before a hero is due.
 */
#include "heroes/HeroModel.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/ZadaradeveStatus.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/SSClassHeroModel.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "shell/overlay/ToastMessage.h"

namespace Model {

namespace {

// Bonus types count from 1 to 5, while the counters and dice in the arrays count from 0 to 4.
constexpr int TouchBonusKinds = 5;
constexpr int BonusSpeed = 1;
constexpr int BonusGold = 2;
constexpr int BonusHeal = 5;

// A broken store still produces novices, but genSpeicalHeros asks for the Store state itself and
// so passes it over.
bool producesHeroes(Land::State state)
{
    return state == Land::State::Store || state == Land::State::BrokenStore;
}

bool isStoreClass(std::int32_t type)
{
    // This test guards the timer table's first index, so it has to come before a class number from
    // a land is used there.
    return type >= 0 && type < HeroModel::ValorkeepCount;
}

// Handed to ValorkeepData as a callback, so the tables can ask for a store's levels without
// knowing the status classes.
StoreLevelHolders storeLevels(StoreType type)
{
    StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
    return {store.WeaponLV, store.ArmorLV, store.CraftmanshipLV};
}

} // namespace

HeroModel::HeroModel()
    : m_ExistsUniqueHero(0)
    , WanderingNoviceGenDelay(0.0f)
    , gradeEffectTxt("StoreGradeEffect")
    , specialHeroTxt("MainSpecialHeroCome")
{
}

void HeroModel::loadDataFile()
{
    m_storeData = std::make_unique<ValorkeepData>(storeLevels);
    m_ssClassHeroData = std::make_unique<HeroSSClassDataFile>();
    m_ssClassHeroData->prepare();
    // A pointer into CommonStatus, not a copy: changes through TotalHeroNumber() reach the status
    // record directly.
    m_totalHeroNumber = &CommonStatus::Instance().TotalHeroNumbers;
    WanderingNoviceGenDelay.SetValue(0.0f);
    // Dropping the table makes the next Upate rebuild the timers from the lands as they are then.
    m_timers.reset();
    m_specialHeroGenDelay = static_cast<float>(CommonHeader::Instance().GemHeroVisitTiming.Value());
    // The time already waited is taken from the status, so a special visit continues its wait
    // after a load instead of starting again.
    m_specialHeroGenSpent = ObjectsStatus::Instance().SpecialHeroWaitingTime.Value();
    m_ExistsUniqueHero.SetValue(0);
    SSClassHeroModel::Instance().loadDataFile();
}

void HeroModel::InitAsFirstPlay()
{
    SSClassHeroModel::Instance().InitAsFirstPlay();
    // Drawing intervals reads the store tables, so loadDataFile must have run before this.
    setHeroGenDelay();
}

StoreStatus& HeroModel::store(std::int32_t type)
{
    return ZadaradeveStatus::Instance().getStatus(type);
}

IHeroSpawner& HeroModel::controller() const
{
    if (m_controller == nullptr) {
        throw std::logic_error("No hero view controller");
    }
    return *m_controller;
}

ValorkeepData& HeroModel::storeData() const
{
    if (!m_storeData) {
        throw std::logic_error("The store tables are not loaded");
    }
    return *m_storeData;
}

HeroModel::GenTimer* HeroModel::timer(std::int32_t type, std::int32_t level) const
{
    // A class or level out of range gives null like a timer that was never started, which lets
    // GenDelay and GenSpent answer with no value instead of throwing.
    if (!m_timers || !isStoreClass(type) || level < 0 || level >= MaxStoreLevel) {
        return nullptr;
    }
    return (*m_timers)[static_cast<std::size_t>(type)][static_cast<std::size_t>(level)].get();
}

std::optional<float> HeroModel::GenDelay(std::int32_t type, std::int32_t level) const
{
    const GenTimer* t = timer(type, level);
    return t ? std::optional(t->Delay.Value()) : std::nullopt;
}

std::optional<float> HeroModel::GenSpent(std::int32_t type, std::int32_t level) const
{
    const GenTimer* t = timer(type, level);
    return t ? std::optional(t->Spent.Value()) : std::nullopt;
}

void HeroModel::setHeroGenDelay()
{
    // The empty table must be in place before the loop: the two-argument overload calls this
    // function when there is none, and the two would otherwise call each other without end.
    m_timers = std::make_unique<TimerTable>();
    WanderingNoviceGenDelay.SetValue(0.0f);
    LandStatus& lands = LandStatus::Instance();
    for (int i = 0; i < lands.Count(); ++i) {
        const Land& land = lands.getLand(i);
        const std::int32_t type = land.Store();
        if (!land.HoldsStore() || !isStoreClass(type)) {
            continue;
        }
        for (std::int32_t level = 0; level < MaxStoreLevel; ++level) {
            // Hero level 0 needs a store level of at least 0 and level 1 a store level of at least
            // 1, so enhanced heroes wait for the first store upgrade.
            if (store(type).GetLevel() >= level) {
                setHeroGenDelay(type, level);
            }
        }
    }
    // Tested directly instead of through controller(), because a rebuild without a view is allowed
    // and must not throw.
    if (m_controller != nullptr) {
        m_controller->ClearHeroLists();
    }
}

void HeroModel::setHeroGenDelay(std::int32_t type, std::int32_t level)
{
    if (!isStoreClass(type) || level < 0 || level >= MaxStoreLevel) {
        throw std::out_of_range(
            "No generation timer for class " + std::to_string(type) + " at level " + std::to_string(level));
    }
    if (!m_timers) {
        // The first timer of a run builds them all, so that the other stores' timers are not lost.
        setHeroGenDelay();
    }
    auto& slot = (*m_timers)[static_cast<std::size_t>(type)][static_cast<std::size_t>(level)];
    // The old timer object is destroyed here, so a pointer from timer() does not outlive a
    // restart.
    slot = std::make_unique<GenTimer>();
    slot->Delay.SetValue(getDataLevel(type, level).getGenTimeInRange());
    slot->Spent.SetValue(0.0f);
}

void HeroModel::storePurchased()
{
    LandStatus& lands = LandStatus::Instance();
    for (int i = 0; i < lands.Count(); ++i) {
        const Land& land = lands.getLand(i);
        const std::int32_t type = land.Store();
        // The comparison relies on the order of Land::State: states up to UnderContruction count
        // as not yet built.
        if (land.getState() <= Land::State::UnderContruction || !isStoreClass(type)) {
            continue;
        }
        for (std::int32_t level = 0; level < MaxStoreLevel; ++level) {
            // Running timers are left alone, so buying one store does not set back the waits of
            // the others.
            if (level <= store(type).GetLevel() && timer(type, level) == nullptr) {
                setHeroGenDelay(type, level);
            }
        }
    }
}

void HeroModel::Upate(float delta)
{
    // Blocked time is not added to the clocks, so no burst of heroes follows when generation
    // resumes.
    if (m_bBlockNoviceGeneration) {
        return;
    }
    if (!m_timers) {
        setHeroGenDelay();
    }
    try {
        WanderingNoviceGenDelay.Add(delta);
        m_specialHeroGenSpent += delta;
        createWanderingNovice();
        runStoreTimers(delta);
        runSpecialVisit();
        // Saved last: an error earlier in the step skips this line, but the member keeps its time
        // and the next step that completes stores it.
        ObjectsStatus::Instance().SpecialHeroWaitingTime.SetValue(m_specialHeroGenSpent);
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
    }
}

void HeroModel::createWanderingNovice()
{
    const float period = CommonHeader::Instance().WanderingNovieGenTime.Value();
    if (WanderingNoviceGenDelay.Value() < period) {
        return;
    }
    // The remainder is carried over: with a period of 10, a wait of 23 becomes 3 and one novice is
    // due, not two. Doing this before the draws also keeps a failed draw from being repeated on
    // each step.
    WanderingNoviceGenDelay.SetValue(std::fmod(WanderingNoviceGenDelay.Value(), period));
    LandStatus& lands = LandStatus::Instance();
    const int count = lands.Count();
    auto& random = Platform::Random::Instance();
    // Draws are made with replacement and limited to the number of lands, so a turn can pass
    // without a novice even if some land could produce one. Without lands the loop does not run.
    for (int draw = 0; draw < count; ++draw) {
        const int index = random.Range(0, count);
        if (producesHeroes(lands.getLandState(index))) {
            IHeroObject& hero = CreateNovice(lands.getStoreType(index), false);
            controller().setWandering(hero);
            return;
        }
    }
}

void HeroModel::runStoreTimers(float delta)
{
    LandStatus& lands = LandStatus::Instance();
    for (int i = 0; i < lands.Count(); ++i) {
        if (!producesHeroes(lands.getLandState(i))) {
            continue;
        }
        const std::int32_t type = lands.getStoreType(i);
        if (!isStoreClass(type)) {
            Platform::Log::Error("Unknown Class " + std::to_string(type));
            continue;
        }
        for (std::int32_t level = 0; level < MaxStoreLevel; ++level) {
            GenTimer* t = timer(type, level);
            if (t == nullptr) {
                continue;
            }
            // A step makes at most one hero per visit to a timer, however large delta is.
            t->Spent.Add(delta);
            if (t->Spent.Value() >= t->Delay.Value()) {
                // The remainder is taken against the old interval, so this must precede the new
                // draw: a delay of 8 with 9.5 spent leaves 1.5. The timer is reset before
                // CreateNovice, so an error there does not leave it due again at once.
                t->Spent.SetValue(std::fmod(t->Spent.Value(), t->Delay.Value()));
                t->Delay.SetValue(getDataLevel(type, level).getGenTimeInRange());
                CreateNovice(type, level == 1);
            }
        }
    }
}

void HeroModel::runSpecialVisit()
{
    if (m_specialHeroGenSpent < m_specialHeroGenDelay) {
        return;
    }
    // The wait starts over even if no whole store exists to send heroes; only the message depends
    // on success.
    m_specialHeroGenSpent = std::fmod(m_specialHeroGenSpent, m_specialHeroGenDelay);
    if (genSpeicalHeros()) {
        View::ToastMessage::ShowRaw(specialHeroTxt.Get({CommonHeader::Instance().GemHeroVisitNumbers.Value()}));
    }
}

IHeroObject& HeroModel::CreateNovice(std::int32_t type, bool isEnhanced)
{
    IHeroObject& hero = controller().createNoviceForClass(static_cast<StoreType>(type), isEnhanced);
    advanceTouchBonuses();
    return hero;
}

void HeroModel::advanceTouchBonuses()
{
    const CommonHeader& header = CommonHeader::Instance();
    auto& counters = ObjectsStatus::Instance().HeroTouchBonusStatus;
    for (int k = 0; k < TouchBonusKinds; ++k) {
        auto& counter = counters[static_cast<std::size_t>(k)];
        // The counters count heroes, not time: a counter at 3 plays its dice when the third hero
        // from now is made.
        counter.Sub(1);
        if (counter.Value() <= 0) {
            if (header.HeroTouchBonusDice[static_cast<std::size_t>(k)]->Play(0.0f)) {
                applyTouchBonus(k + 1);
            }
            // A new count is drawn whether or not the dice won, and also when no hero could take
            // the bonus.
            counter.SetValue(header.HeroTouchBonusCondition[static_cast<std::size_t>(k)]->RandomChoice());
        }
    }
}

void HeroModel::applyTouchBonus(int bonusType)
{
    const std::vector<ITouchBonusTarget*> candidates = bonusType == BonusSpeed || bonusType == BonusGold
        ? controller().VillageHeroes()
        : controller().BattleHeroes();
    const int count = static_cast<int>(candidates.size());
    std::vector<bool> lookedAt(candidates.size(), false);
    int left = count;
    for (int i = 0; i < count; ++i) {
        // Entries that are null or without state are marked as looked at beforehand, so the draw
        // below never dereferences them.
        if (candidates[static_cast<std::size_t>(i)] == nullptr
            || !candidates[static_cast<std::size_t>(i)]->HasState()) {
            lookedAt[static_cast<std::size_t>(i)] = true;
            --left;
        }
    }
    auto& random = Platform::Random::Instance();
    // Each new pick lowers left and repeated picks are skipped, so the loop tries each usable hero
    // at most once, in random order, and ends when one accepts or none remain.
    while (left > 0) {
        const auto pick = static_cast<std::size_t>(random.Range(0, count));
        if (lookedAt[pick]) {
            continue;
        }
        lookedAt[pick] = true;
        --left;
        ITouchBonusTarget& hero = *candidates[pick];
        // Healing goes only to a hurt hero; the other bonus types need just the hero's consent.
        if (hero.CanSetBonus(bonusType) && (bonusType != BonusHeal || hero.IsHurt())) {
            hero.SetBonus(bonusType);
            return;
        }
    }
}

bool HeroModel::genSpeicalHeros()
{
    struct Scored {
        std::int32_t type;
        std::int64_t score;
    };
    std::vector<Scored> ranking;
    LandStatus& lands = LandStatus::Instance();
    for (int i = 0; i < lands.Count(); ++i) {
        if (lands.getLandState(i) != Land::State::Store || !isStoreClass(lands.getStoreType(i))) {
            continue;
        }
        const std::int32_t type = lands.getStoreType(i);
        const StoreStatus& s = store(type);
        // The three levels are added as 64-bit values so that their sum cannot overflow.
        const Scored entry{type,
            std::int64_t{s.WeaponLV.Value()} + std::int64_t{s.ArmorLV.Value()}
                + std::int64_t{s.CraftmanshipLV.Value()}};
        auto at = ranking.begin();
        // Keeps the list sorted by falling score; >= places a new entry after its equals, so ties
        // stay in land order.
        while (at != ranking.end() && at->score >= entry.score) {
            ++at;
        }
        ranking.insert(at, entry);
    }
    if (ranking.empty()) {
        return false;
    }
    const int wanted = CommonHeader::Instance().GemHeroVisitNumbers.Value();
    auto& random = Platform::Random::Instance();
    const auto makeFrom = [&](std::size_t first, std::size_t size) {
        const auto pick = first + static_cast<std::size_t>(random.Range(0, static_cast<int>(size)));
        IHeroObject& hero = CreateNovice(ranking[pick].type, true);
        controller().SetSpecialHero(hero);
    };
    int made = 0;
    if (static_cast<int>(ranking.size()) >= wanted) {
        // Stores are served in groups of equal score, and a group gives at most as many heroes as
        // it has stores. With scores 30, 20, 20, 20, 5 and three wanted, the 30 gives one, two
        // come from random picks among the 20s, and the 5 gives none. Picks within a group may
        // repeat a store.
        for (std::size_t first = 0; made < wanted && first < ranking.size();) {
            std::size_t size = 1;
            while (first + size < ranking.size() && ranking[first + size].score == ranking[first].score) {
                ++size;
            }
            for (std::size_t n = 0; n < size && made < wanted; ++n, ++made) {
                makeFrom(first, size);
            }
            first += size;
        }
    } else {
        // With fewer stores than heroes wanted, score no longer matters: each hero comes from a
        // random pick over the whole list.
        for (; made < wanted; ++made) {
            makeFrom(0, ranking.size());
        }
    }
    return true;
}

float HeroModel::genNoviceMovingSpeed() const
{
    const CommonHeader& header = CommonHeader::Instance();
    return Platform::Random::Instance().Range(header.NoviceSpeedMin.Value(), header.NoviceSpeedMax.Value());
}

void HeroModel::SetUniqueHero(std::int32_t type, bool set)
{
    // Tested before the shift, as shifting a 64-bit value by 64 or more, or by a negative count,
    // is undefined.
    if (type < 0 || type >= 64) {
        throw std::invalid_argument("No unique-hero bit for class " + std::to_string(type));
    }
    const auto bit = std::uint64_t{1} << type;
    // The mask is handled as unsigned so that class 63 can use the top bit; the stored signed
    // value is then negative but keeps the same bits.
    auto mask = static_cast<std::uint64_t>(m_ExistsUniqueHero.Value());
    mask = set ? mask | bit : mask & ~bit;
    m_ExistsUniqueHero.SetValue(static_cast<std::int64_t>(mask));
}

bool HeroModel::IsExistUniqueHero(std::int32_t type) const
{
    if (type < 0) {
        throw std::invalid_argument("No unique-hero bit for class " + std::to_string(type));
    }
    return (static_cast<std::uint64_t>(m_ExistsUniqueHero.Value()) >> (type % 64) & 1) != 0;
}

const ValorkeepDataRow& HeroModel::getDataLevel(std::int32_t type, std::int32_t level)
{
    // The grade comes from the store's present state, so the same class and level can give another
    // row after the store changes grade.
    return getDataLevel(type, store(type).GetGrade(), level);
}

const ValorkeepDataRow& HeroModel::getDataLevel(std::int32_t type, bool isEnhanced, bool isEpic)
{
    // The order turns round here: epic selects the grade and enhanced the level, so an enhanced
    // hero that is not epic reads grade 0, level 1.
    return getDataLevel(type, isEpic ? 1 : 0, isEnhanced ? 1 : 0);
}

const ValorkeepDataRow& HeroModel::getDataLevel(std::int32_t type, std::int32_t grade, std::int32_t level)
{
    if (!isStoreClass(type)) {
        throw std::out_of_range("No store row for class " + std::to_string(type));
    }
    return storeData().GetData(grade, level, type);
}

const ValorkeepDataRow& HeroModel::getDefaultData(std::int32_t type)
{
    // The plain integers select the grade and level overload rather than the one with two bools.
    return getDataLevel(type, 0, 0);
}

const ValorkeepDataRow& HeroModel::getDataRow(const HeroStatHolder& holder)
{
    return getDataLevel(holder.Class(), holder.IsEnhancedHero(), holder.IsEpicHero());
}

const HeroSSClassDataRow& HeroModel::GetSSClassBalance(std::int32_t type)
{
    if (!m_ssClassHeroData) {
        throw std::logic_error("The SS-class table is not loaded");
    }
    return m_ssClassHeroData->GetData(type);
}

HeroGrade HeroModel::ClassGrade(std::int32_t type)
{
    // The grade is read from the base row, so the store's own grade does not affect it.
    return static_cast<HeroGrade>(getDefaultData(type).iHeroGrade);
}

std::string HeroModel::PieceGrade(std::int32_t grade)
{
    switch (grade) {
    case 0:
        return "C";
    case 1:
        return "B";
    case 2:
        return "A";
    default:
        throw std::logic_error("Not implemented piece grade " + std::to_string(grade));
    }
}

} // namespace Model
