/*
 * Runs the dungeon fight between the heroes in the field, the captain and one monster.
 * prepareBattle sets the monster up; AttackMonster wears it down until killSequence pays the
 * rewards and clearField sends the heroes home and picks the next type, which prepareBattle reads
 * back from the current record. AttackHero and AttackAllHero carry the monster's hits the other
 * way. Heroes are held as plain pointers, so each must call LeaveField before it is destroyed. A
 * hit can change the hero list, so loops that hit heroes walk a copy and ask IsInField again.
 */
#include "dungeon/BattleModel.h"

#include <algorithm>
#include <array>

#include "data/BattleTowerStatus.h"
#include "data/CaptainCostume.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ObjectsStatus.h"
#include "data/StatisticsStatus.h"
#include "data/StoreType.h"
#include "data/SuperHeroStatus.h"
#include "data/tables/Characteristics.h"
#include "dungeon/BossBooking.h"
#include "dungeon/MonsterModel.h"
#include "dungeon/link/IDungeonMissionsLink.h"
#include "dungeon/link/IDungeonPackagesLink.h"
#include "dungeon/link/IDungeonRaidLink.h"
#include "dungeon/link/IDungeonReviewLink.h"
#include "dungeon/link/IDungeonServicesLink.h"
#include "dungeon/link/IDungeonShopLink.h"
#include "dungeon/link/IDungeonTowerLink.h"
#include "framework/link/IGameServicesLink.h"
#include "framework/model/SecValueDice.h"
#include "heroes/CheckedMath.h"
#include "heroes/SuperHeroModel.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "shell/sound/SoundManager.h"
#include "town/CitizenModel.h"

namespace Model {

namespace {

constexpr float TowerKeyChance = 50.0f;

// Targets of a group monster: below each normal floor counter, one more.
constexpr std::array<std::int32_t, 22> AttackCountFloors{50, 100, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 5000,
    11000, 12000, 13000, 14000, 15000, 16000, 20000, 22000, 24000, 26000, 28000};

// A record holder that points into a record living for the whole run; the record owns it, not the pointer.
template <class T> std::shared_ptr<T> unowned(T& holder)
{
    // Aliasing an empty shared_ptr gives a pointer that is not null yet owns nothing, so the
    // holder is not deleted when the last copy goes.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &holder);
}

} // namespace

void BattleModel::InitAsFirstPlay()
{
    m_movingHeros.clear();
    m_fightingHeros.clear();
    m_allHeros.clear();
}

// A hero enters as moving and becomes fighting through StartFight. It must not be added twice:
// m_allHeros does not filter duplicates, and a group hit would strike the hero once per entry.
void BattleModel::AddBattleField(IBattleHero& hero)
{
    m_movingHeros[hero.Number()] = &hero;
    m_allHeros.push_back(&hero);
    // Also raised in LeaveField and countKill, so a reader that kept the old value can tell that
    // something changed.
    ++m_iHeroStateMarker;
}

// Moves the hero's entry from the moving to the fighting map; m_allHeros keeps it throughout. A
// repeated call changes nothing.
void BattleModel::StartFight(IBattleHero& hero)
{
    const std::int64_t number = hero.Number();
    if (m_fightingHeros.contains(number)) {
        return;
    }
    m_movingHeros.erase(number);
    m_fightingHeros[number] = &hero;
}

// Compares addresses, not numbers, so another hero that has taken over the number does not count.
bool BattleModel::IsInField(const IBattleHero& hero) const
{
    return std::find(m_allHeros.begin(), m_allHeros.end(), &hero) != m_allHeros.end();
}

// May be called again, or after clearField has dropped the hero: the lists and the marker then
// stay as they are.
void BattleModel::LeaveField(IBattleHero& hero)
{
    const std::int64_t number = hero.Number();
    const bool listed = IsInField(hero) || m_movingHeros.contains(number) || m_fightingHeros.contains(number);
    if (listed) {
        m_allHeros.erase(std::remove(m_allHeros.begin(), m_allHeros.end(), &hero), m_allHeros.end());
        // Only its own entries: another hero may hold the number by now.
        for (auto* list : {&m_movingHeros, &m_fightingHeros}) {
            const auto found = list->find(number);
            if (found != list->end() && found->second == &hero) {
                list->erase(found);
            }
        }
        ++m_iHeroStateMarker;
    }
    // Done for an unlisted hero too. clearField empties the lists but not the held target, and
    // attackSingle must not be left with a pointer to a hero that is gone.
    if (m_currentTarget.hero == &hero) {
        m_currentTarget = {};
    }
}

bool BattleModel::isFighting() const
{
    return !m_fightingHeros.empty() || (m_captain != nullptr && m_captain->IsFighting());
}

bool BattleModel::isMonsterAlive() const
{
    return m_monster != nullptr && m_monster->IsAlive();
}

std::int32_t BattleModel::MonsterCharacteristic() const
{
    return m_monster != nullptr ? m_monster->Characteristics() : 0;
}

void BattleModel::StunMonster(float seconds, bool fromSSClassHero)
{
    if (isMonsterAlive()) {
        m_monster->Stun(seconds, fromSSClassHero);
    }
}

// Adds damage divided by attack interval: 100 damage every 0.5 s counts as 200. The sum is kept as
// a double and cut once at the end, so the fractions of several heroes still add up.
std::int64_t BattleModel::TotalDamagePerSecondWithoutCaptain() const
{
    double sum = 0;
    for (IBattleHero* hero : std::vector<IBattleHero*>(m_allHeros)) {
        const IFightingState* state = hero->FightingState();
        if (state == nullptr) {
            Platform::Log::Warning("Something Wrong");
            continue;
        }
        // An interval of 0 would be an endless rate; such a hero adds nothing.
        const float interval = state->AttackSpeed();
        if (interval > 0) {
            sum += static_cast<double>(state->Damage()) / interval;
        }
    }
    return CheckedMath::Truncate(sum);
}

// Returns false, with nothing changed, for the mode already in play or one that has no floor
// counter. Otherwise the fight is dropped without a record or a reward.
bool BattleModel::ChangeDungeonDifficulty(DungeonMode mode)
{
    CommonStatus& status = CommonStatus::Instance();
    if (static_cast<int>(mode) == status.CurrentDungeonMode()
        || CommonStatus::DungeonFloor(static_cast<int>(mode)) == nullptr) {
        return false;
    }
    // Comes before clearField, so that the next monster is picked with the new mode in place.
    status.SetCurrentDungeonMode(static_cast<int>(mode));
    if (m_monster != nullptr) {
        m_monster->Retire();
    }
    clearField();
    return true;
}

// Makes the current record's level refer to a live floor counter, the normal one or that of the
// current mode. The counter is shared, not copied, so later floor changes show in the record.
void BattleModel::bindRecordLevel(bool normalFloor)
{
    StatisticsStatus& statistics = StatisticsStatus::Instance();
    const std::lock_guard lock(statistics.Lock());
    statistics.Current().Level
        = unowned(normalFloor ? CommonStatus::Instance().Level : *CommonStatus::CurrentDungeonFloor());
}

void BattleModel::prepareBattle()
{
    if (m_monster == nullptr) {
        Platform::Log::Warning("No monster view to prepare a battle for");
        return;
    }
    MonsterModel& monsters = MonsterModel::Instance();
    StatisticsStatus& statistics = StatisticsStatus::Instance();
    BattleHistory& record = statistics.Current();
    // The type clearField left for this fight, or the one from the save.
    int type = record.Monster->Value();
    const bool newGame = statistics.HistoryCount() == 0 && record.HowLongSurvive->Value() == 0;
    // A saved type the table does not have (a damaged save) is replaced like a new game's.
    if (newGame || type < 0 || type >= monsters.Count()) {
        type = monsters.ChooseMonster();
    }
    BossBooking& booking = BossBooking::Instance();
    const bool boss = booking.IsBossBooked();
    // A booked boss replaces whatever type was settled above.
    if (boss) {
        type = monsters.chooseBoss();
        booking.EnterBoss();
        BossFightChanged(true);
    }
    // Has to precede the calls on the view below, which read the values of the chosen monster from
    // the model.
    monsters.setMonster(type, boss);
    // A target held from the last fight is dropped, so the new monster chooses its own.
    m_currentTarget = {};

    m_monster->setStat(monsters.Damage.Value(), monsters.MaxHP.Value(), monsters.AttackSpeed.Value(),
        monsters.MonsterCharacteristics.Value());
    m_monster->setExterior(type, monsters.Name(), monsters.MonPrefeb, monsters.Skin);
    m_monster->SetResistance(monsters.CurResistance);
    m_monster->beginAppear(AppearSeconds);

    {
        // The record's holders are swapped under the statistics lock, as in bindRecordLevel.
        const std::lock_guard lock(statistics.Lock());
        BattleHistory& current = statistics.Current();
        // Shares the record's own counter, so that countKill writes straight into the record of
        // this fight.
        currentKillCounter = current.HowManyKillsMonster;
        current.Level = unowned(CommonStatus::Instance().Level);
        current.Monster = m_monster->MonsterType();
        current.HowLongSurvive = unowned(CommonStatus::Instance().BattleTimeWithThisMonster);
    }
    CitizenModel::Instance().SetCitizenInVillage();
}

// Ends a fight, whether by a kill, a retreat from a boss or a change of mode. The next type is
// chosen first and written to the record after the heroes have gone.
void BattleModel::clearField()
{
    MonsterModel& monsters = MonsterModel::Instance();
    const int type = monsters.ChooseMonster();
    monsters.setMonster(type, BossBooking::Instance().IsBossBooked());
    // Emptied before the heroes hear of it, so that a hero who stays for the next monster can enter again.
    const std::vector<IBattleHero*> leaving = std::move(m_allHeros);
    m_allHeros.clear();
    m_movingHeros.clear();
    m_fightingHeros.clear();
    for (IBattleHero* hero : leaving) {
        hero->GoHome();
    }
    StatisticsStatus::Instance().Current().Monster->SetValue(type);
    // Raised last, when the next type is already on record and a listener may start preparing the
    // next fight.
    FightEnded();
}

// The captain's buff is applied before the resistance, and the buffed value is cut to a whole
// number in between: 101 damage with a buff of 1.5 enters the resistance step as 151.
void BattleModel::AttackMonster(std::int64_t damage, int who, bool ignoreCaptainBuff)
{
    if (!isMonsterAlive()) {
        return;
    }
    if (m_bCaptainIsInField && !ignoreCaptainBuff) {
        damage = CheckedMath::Truncate(static_cast<float>(damage) * SuperHeroModel::Instance().DamageBuff());
    }
    const MonsterResistance resistance = m_monster->Resistance();
    if (IsMatchedResistance(resistance, who)) {
        m_monster->ShowResistanceEffect();
        damage = TranslateDamageByResistance(resistance, damage);
    }
    // A negative hit would heal the monster.
    if (damage <= 0 || m_monster->UnderAttack(damage)) {
        return;
    }
    // Reached when UnderAttack answers false, which means the hit was fatal.
    killSequence();
}

// Settles a kill in a fixed order: history, rewards, captain, record, field. The history is
// written first, while the current record still describes the dead monster, and the field is
// cleared last because that already chooses the next one.
void BattleModel::killSequence()
{
    StatisticsStatus::Instance().RecordHistory();
    BossBooking& booking = BossBooking::Instance();
    // A boss counts for its own daily mission but rolls for no key or ticket and advances no
    // floor.
    if (booking.IsBossNow()) {
        booking.ClearBoss();
        BossFightChanged(false);
        DungeonMissionsLink->DailyMissionIncrease(DailyMissionType::BossKill);
    } else {
        DungeonMissionsLink->DailyMissionIncrease(DailyMissionType::MonsterKill);
        BattleTowerStatus& tower = BattleTowerStatus::Instance();
        // The dice are rolled only if a key can be taken at all; the ticket below works the same
        // way.
        if (tower.CanGetKey() && QMModel::SecValueDice::Test(TowerKeyChance)) {
            tower.GetKey(1, true);
            m_monster->KeyEarnEffect();
        }
        if (DungeonRaidLink->CanGetRaidTicket() && QMModel::SecValueDice::Test(DungeonRaidLink->RaidTicketRatio())) {
            DungeonRaidLink->GetRaidTicket(1);
            m_monster->TicketEarnEffect();
        }
        if (MonsterModel::IsClear()) {
            advanceFloor();
        } else {
            DungeonShopLink->ShowShopSuggest();
        }
    }
    if (m_captain != nullptr) {
        m_captain->Win();
    }
    // Follows advanceFloor, and binds the record to the floor counter of the mode in play, not the
    // normal one.
    bindRecordLevel(false);
    clearField();
}

// Raises the floor of the current mode by one and pays for it. Every test below looks at the new
// floor, not the one just beaten.
void BattleModel::advanceFloor()
{
    const CommonHeader& header = CommonHeader::Instance();
    CommonStatus& status = CommonStatus::Instance();
    QMModel::SecValueInt32& floorHolder = *CommonStatus::CurrentDungeonFloor();
    floorHolder.SetValue(CheckedMath::Add(floorHolder.Value(), 1));
    const std::int32_t floor = floorHolder.Value();
    const auto mode = static_cast<DungeonMode>(status.CurrentDungeonMode());

    if (floor == 99 && mode == DungeonMode::Normal) {
        DungeonServicesLink->PostDungeonRanking(true);
    }
    int gems = 0;
    switch (mode) {
    case DungeonMode::Hell:
        // With a clear floor of 100, reaching 99 pays 2 gems and reaching 100 or more pays none;
        // Hard works alike with 1.
        gems = floor < header.HellDungeonClearFloor.Value() ? 2 : 0;
        break;
    case DungeonMode::Hard:
        gems = floor < header.HardDungeonClearFloor.Value() ? 1 : 0;
        break;
    case DungeonMode::Normal:
        if (floor == header.NormalDungeonClearFloor.Value()) {
            // The flag makes the clear bonus and the citizens' rescue a one-time event, while
            // FieldCleared is raised each time this floor is reached. The clear floor pays no
            // ordinary gem.
            if (status.ClearBonusRecieved.Value() == 0) {
                DungeonCleared();
                status.MagicStone.Add(header.DungeonClearRewardAmount.Value());
                status.ClearBonusRecieved.SetValue(1);
                CitizenModel::Instance().RescueKidnapedCitizen();
            }
            FieldCleared();
        } else if (floor < header.NormalDungeonClearFloor.Value()) {
            gems = 1;
        }
        break;
    }
    if (gems > 0) {
        status.MagicStone.Add(gems);
    }
    if (mode == DungeonMode::Normal && (floor == 20 || floor == 30 || floor == 40)) {
        DungeonReviewLink->ReviewPopup();
    }
    // The gem count passed on leaves out the clear bonus.
    FloorAdvanced(floor, gems);
    DungeonPackagesLink->CheckOnGoingPackage(false);
    if (QMModel::GameServicesLink->IsSignedIn()) {
        // Sends one more than the stored counter: a stored 20 is reported as 21.
        QMModel::GameServicesLink->ReportDungeonFloor(CheckedMath::Add(floor, 1));
    }
}

// Gives up a boss fight: nothing is recorded or paid. Listeners hear FightEnded before
// BossFightChanged(false) here, while a kill sends them the other way round.
void BattleModel::RetireBoss()
{
    if (m_monster != nullptr) {
        m_monster->Retire();
    }
    clearField();
    BossFightChanged(false);
}

// Counts one fallen hero, or the fallen captain, for the current monster and for the overall
// total. Before the first prepared battle there is no monster counter, and just the total rises.
void BattleModel::countKill()
{
    if (currentKillCounter) {
        currentKillCounter->Add(1);
    }
    StatisticsStatus::Instance().HowManyKillsHero.Add(1);
    ++m_iHeroStateMarker;
}

// For a hero that has died, who is also struck off ObjectsStatus. The map entries are erased by
// number without comparing the hero, so callers check IsInField first.
void BattleModel::removeFromField(IBattleHero& hero)
{
    ObjectsStatus::Instance().RemoveHero(hero);
    m_allHeros.erase(std::remove(m_allHeros.begin(), m_allHeros.end(), &hero), m_allHeros.end());
    const std::int64_t number = hero.Number();
    m_fightingHeros.erase(number);
    m_movingHeros.erase(number);
}

void BattleModel::AttackHero(std::int64_t damage)
{
    if (!isMonsterAlive() || DungeonTowerLink->IsTowerShowing()) {
        return;
    }
    if (m_bCaptainIsInField && SuperHeroStatus::Instance().Get().IsOpendCostume(CaptainCostume::Bakery)) {
        const float cut = SuperHeroModel::Instance().CostumeEffect(CaptainCostume::Bakery);
        // A costume effect of 20 turns 150 damage into 120; fractions are cut off.
        damage = CheckedMath::Truncate(static_cast<float>(damage) * (100.0f - cut) / 100.0f);
    }
    if (View::SoundManager* sound = View::SoundManager::Instance()) {
        sound->PlaySound(View::SoundType::MonsterHit);
    }
    // The monster's ATT_ONE bit decides between one lasting target and a fresh group for each
    // attack.
    if ((m_monster->Characteristics() & Characteristics::ATT_ONE) != 0) {
        attackSingle(damage);
    } else {
        attackGroup(damage);
    }
}

// Hits one victim and stays with it over several attacks until it dies or leaves the field; then
// the next attack draws a new one.
void BattleModel::attackSingle(std::int64_t damage)
{
    // A held hero that has left the field is no target any more.
    if (m_currentTarget.hero != nullptr && !IsInField(*m_currentTarget.hero)) {
        m_currentTarget = {};
    }
    const bool captainFighting = m_captain != nullptr && m_captain->IsFighting();
    if (m_currentTarget.Empty()) {
        const int heroes = static_cast<int>(m_allHeros.size());
        if (heroes == 0) {
            m_currentTarget.captain = captainFighting;
        } else {
            // The upper bound is exclusive. With 3 heroes and a fighting captain the draw is 0 to
            // 3, and 3 means the captain, so each has the same chance.
            const int pick = Platform::Random::Instance().Range(0, heroes + (captainFighting ? 1 : 0));
            if (pick == heroes) {
                m_currentTarget.captain = true;
            } else {
                m_currentTarget.hero = m_allHeros[static_cast<std::size_t>(pick)];
            }
        }
    }
    // Marks left by earlier attacks are wiped, so that the one set below stands alone.
    for (IBattleHero* hero : std::vector<IBattleHero*>(m_allHeros)) {
        hero->setMark(false);
    }
    // Empty here means that there were no heroes and the captain was not fighting.
    if (m_currentTarget.Empty() || (m_currentTarget.captain && m_captain == nullptr)) {
        m_currentTarget = {};
        return;
    }
    // A copy, because the hit can lead to LeaveField, which resets m_currentTarget while the
    // victim is still needed below.
    const Target target = m_currentTarget;
    if (target.hero != nullptr) {
        target.hero->setMark(true);
        if (target.hero->UnderAttack(damage)) {
            // The victim survived and stays the target for the next attack.
            return;
        }
        // It may have left the field in a kill its own hit caused.
        if (IsInField(*target.hero)) {
            removeFromField(*target.hero);
            countKill();
        }
    } else {
        if (m_captain->UnderAttack(damage)) {
            return;
        }
        countKill();
    }
    m_currentTarget = {};
}

// Answers whether the captain was there to be hit, not whether he survived. Being in the field is
// enough; unlike in attackSingle, he need not be fighting.
bool BattleModel::hitCaptainInField(std::int64_t damage)
{
    if (m_captain == nullptr || !m_captain->InBattleField()) {
        return false;
    }
    if (!m_captain->UnderAttack(damage)) {
        countKill();
    }
    return true;
}

void BattleModel::attackGroup(std::int64_t damage)
{
    // A group attack forgets the single target, so a later single attack draws afresh.
    m_currentTarget = {};
    int number = MonsterAttackCount();
    // The captain uses up one of the hits: with 3, he and two heroes are struck. With 1, he takes
    // it and the heroes are spared.
    if (hitCaptainInField(damage) && number > 0) {
        --number;
    }
    if (number == 0) {
        return;
    }
    // When there are hits enough for everyone, no lots are drawn.
    hitVictims(static_cast<std::size_t>(number) >= m_allHeros.size() ? m_allHeros : chooseTargetHeros(number), damage);
}

// Strikes everyone in the field regardless of MonsterAttackCount. The costume's damage cut and the
// hit sound of AttackHero do not apply here.
void BattleModel::AttackAllHero(std::int64_t damage)
{
    if (!isMonsterAlive() || DungeonTowerLink->IsTowerShowing()) {
        return;
    }
    hitCaptainInField(damage);
    hitVictims(m_allHeros, damage);
}

// Works in two passes: first everyone is hit, then the dead are removed and counted together. A
// hit may itself end the fight and empty the field, so each hero is looked up again before it is
// touched.
void BattleModel::hitVictims(const std::vector<IBattleHero*>& chosen, std::int64_t damage)
{
    // Needed because the caller may pass m_allHeros itself, which can change during the loop.
    const std::vector<IBattleHero*> victims(chosen);
    std::vector<IBattleHero*> dead;
    for (IBattleHero* hero : victims) {
        if (!IsInField(*hero)) {
            continue;
        }
        hero->setMark(true);
        // A hit that throws leaves the hero counted as alive, and the remaining victims still get
        // theirs.
        bool alive = true;
        try {
            alive = hero->UnderAttack(damage);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("A hero's hit failed: ") + e.what());
        }
        if (!alive) {
            dead.push_back(hero);
        }
    }
    int deaths = 0;
    for (IBattleHero* hero : dead) {
        if (IsInField(*hero)) {
            removeFromField(*hero);
            countKill();
            ++deaths;
        }
    }
    // Necromancers still in the field are told the total once all the dead are gone. The call is
    // made for 0 deaths too.
    for (IBattleHero* hero : std::vector<IBattleHero*>(m_allHeros)) {
        if (!IsInField(*hero)) {
            continue;
        }
        IFightingState* state = hero->FightingState();
        if (state != nullptr && state->Class() == HeroClass::Necromancer) {
            state->FriendDead(deaths);
        }
    }
}

// Takes a share of the current, not the maximum, health: 10 percent of 200 HP left is a hit of 20.
// The answer of UnderAttack is ignored, so no hero is removed or counted as killed here.
void BattleModel::DecreaseAllHeroHP(float percent)
{
    for (IBattleHero* hero : std::vector<IBattleHero*>(m_allHeros)) {
        if (!IsInField(*hero)) {
            continue;
        }
        const IFightingState* state = hero->FightingState();
        if (state != nullptr) {
            hero->UnderAttack(CheckedMath::Truncate(static_cast<float>(state->CurrentHP()) * percent / 100.0f));
        }
    }
}

// One target plus one for each threshold reached, where standing exactly on it counts: floor 49
// gives 1, 50 gives 2, and 28000 or more gives 23. The normal floor is used in whichever mode the
// fight takes place.
int BattleModel::MonsterAttackCount() const
{
    const std::int32_t floor = CommonStatus::Instance().Level.Value();
    const auto above = std::upper_bound(AttackCountFloors.begin(), AttackCountFloors.end(), floor);
    return static_cast<int>(above - AttackCountFloors.begin()) + 1;
}

// Draws up to the given number of different heroes, weighted by their reach. Distances 1 and 2 are
// near, 3 and 4 middle; any other, including the 0 of a hero without a fighting state, is far.
std::vector<IBattleHero*> BattleModel::chooseTargetHeros(int number) const
{
    std::vector<IBattleHero*> near;
    std::vector<IBattleHero*> middle;
    std::vector<IBattleHero*> far;
    for (IBattleHero* hero : m_allHeros) {
        const IFightingState* state = hero->FightingState();
        const std::int32_t distance = state != nullptr ? state->AttackDistance() : 0;
        (distance == 1 || distance == 2 ? near : distance == 3 || distance == 4 ? middle : far).push_back(hero);
    }
    const CommonHeader& header = CommonHeader::Instance();
    auto& random = Platform::Random::Instance();
    std::vector<IBattleHero*> picked;
    while (static_cast<int>(picked.size()) < number && !(near.empty() && middle.empty() && far.empty())) {
        std::vector<IBattleHero*>* group = nullptr;
        // The rolls are made in turn, and far takes what the first two leave. If near and middle
        // each win half their rolls and no group is empty, the shares are 1/2, 1/4 and 1/4.
        if (!near.empty() && header.Range1HeroUnderAttackRate.Play(0)) {
            group = &near;
        } else if (!middle.empty() && header.Range2HeroUnderAttackRate.Play(0)) {
            group = &middle;
        } else if (!far.empty()) {
            group = &far;
        } else {
            // Both rolls missed and no far hero is left, so it rolls again without using up a
            // pick.
            continue;
        }
        const int index = random.Range(0, static_cast<int>(group->size()));
        picked.push_back((*group)[static_cast<std::size_t>(index)]);
        // Taken out of its group, so that nobody is picked twice.
        group->erase(group->begin() + index);
    }
    return picked;
}

// Rescues every hero in the field, or just the one with the smallest share of its health left.
void BattleModel::RescueHero(bool all)
{
    const std::vector<IBattleHero*> heroes(m_allHeros);
    if (all) {
        for (IBattleHero* hero : heroes) {
            if (IsInField(*hero)) {
                if (IFightingState* state = hero->FightingState()) {
                    state->Rescue();
                }
            }
        }
        return;
    }
    IFightingState* weakest = nullptr;
    // Together with the strict comparison below, this start value rules out heroes at full health;
    // if nobody is hurt, nobody is rescued.
    double lowest = 1.0;
    for (IBattleHero* hero : heroes) {
        IFightingState* state = hero->FightingState();
        if (state == nullptr || state->MaxHP() <= 0) {
            continue;
        }
        // Shares are compared, not points: 50 of 200 is worse off than 30 of 100. A maximum of 0
        // was skipped above, as it cannot be divided by.
        const double ratio = static_cast<double>(state->CurrentHP()) / static_cast<double>(state->MaxHP());
        if (ratio < lowest) {
            lowest = ratio;
            weakest = state;
        }
    }
    if (weakest != nullptr) {
        weakest->Rescue();
    }
}

// One hero drawn at random gets all n barriers; they are not spread over the field.
void BattleModel::AddBarrierCountToHero(int n)
{
    if (m_allHeros.empty()) {
        return;
    }
    const int pick = Platform::Random::Instance().Range(0, static_cast<int>(m_allHeros.size()));
    m_allHeros[static_cast<std::size_t>(pick)]->AddBarrierWithEffect(n);
}

// One random hero gets a barrier for certain and each of the others rolls on its own. With 4
// heroes the answer lies between 1 and 4; 0 means the field was empty.
int BattleModel::AddBarrierProbabilityAtLeastOne(float percent)
{
    if (m_allHeros.empty()) {
        return 0;
    }
    const std::vector<IBattleHero*> heroes(m_allHeros);
    const std::size_t chosen
        = static_cast<std::size_t>(Platform::Random::Instance().Range(0, static_cast<int>(heroes.size())));
    heroes[chosen]->AddBarrierWithEffect(1);
    int given = 1;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // The chosen hero is passed over, so that nobody gets two.
        if (i != chosen && IsInField(*heroes[i]) && QMModel::SecValueDice::Test(percent)) {
            heroes[i]->AddBarrierWithEffect(1);
            ++given;
        }
    }
    return given;
}

} // namespace Model
