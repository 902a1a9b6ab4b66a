/*
 * Implements the fake monster and hero and the fixture that runs the real battle against them. The
 * constructor brings the singleton records to a new game, loads the tables, registers the fakes
 * with BattleModel and points the outward hooks at `calls`. A test then typically adds fighters,
 * prepares a battle and kills the monster; the hit travels through BattleModel to the fake, whose
 * death asks MonsterModel for the reward. Fakes and hooks write to the same log, so a test can
 * check the order of events across them. The destructor detaches everything, because the
 * singletons outlive the fixture.
 */
#include "tests/dungeon/DungeonFixture.h"

#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CoinResearchStatus.h"
#include "data/CommonStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/ObjectsStatus.h"
#include "data/StatisticsStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "dungeon/BattleFieldTouch.h"
#include "dungeon/BattleModel.h"
#include "dungeon/BattleViews.h"
#include "dungeon/BossBooking.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/DungeonHooks.h"
#include "dungeon/MonsterModel.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/SuperHeroModel.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/random/SeededRandom.h"

namespace DungeonTest {

using namespace Model;

// Returns whether the monster still stands. With 100 HP, a hit of 30 leaves 70 and returns true,
// while a hit of 100 or more sets HP to 0, pays the reward and returns false. A hit of 0 changes
// nothing.
bool FakeMonster::UnderAttack(std::int64_t hit)
{
    if (hit == 0) {
        return true;
    }
    hp -= hit;
    if (hp > 0) {
        return true;
    }
    hp = 0;
    // Logged before the reward is paid, so in `calls` the death stands ahead of whatever the
    // reward records.
    m_log.push_back("monster dies");
    MonsterModel::Instance().PayKillReward(BossBooking::Instance().IsBossNow());
    return false;
}

// Leaves the monster at 0 HP, and therefore not alive, until beginAppear fills it from maxHP. A
// boss gets double: 500 becomes 1000, so the booking must already say boss when this runs. The
// attack interval is ignored.
void FakeMonster::setStat(std::int64_t dmg, std::int64_t maxHp, std::int32_t, std::int32_t chars)
{
    damage = dmg;
    maxHP = BossBooking::Instance().IsBossNow() ? maxHp * 2 : maxHp;
    characteristics = chars;
    hp = 0;
    CommonStatus::Instance().BattleTimeWithThisMonster.SetValue(0);
}

void FakeMonster::setExterior(std::int32_t type, const std::string&, const std::string&, const std::string&)
{
    // Makes a new holder instead of changing the old one, so whoever still keeps the previous
    // pointer goes on seeing the previous type.
    typeHolder = std::make_shared<QMModel::SecValueInt32>(type);
}

// Ends the monster without a reward, unlike a death in UnderAttack.
void FakeMonster::Retire()
{
    hp = 0;
    m_log.push_back("monster retires");
}

// Counts the hit even when the damage is zero or negative, but lowers HP only for positive damage.
// `onHit` runs before the result is worked out, so a callback that changes the HP also changes the
// answer.
bool FakeHero::UnderAttack(std::int64_t damage)
{
    ++hits;
    if (damage > 0) {
        state.hp -= damage;
    }
    if (onHit) {
        onHit();
    }
    return state.hp > 0;
}

DungeonFixture::DungeonFixture()
{
    // Set before the resets below, so that preferences they may touch live in memory.
    Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
    // The fixed seed gives each test the same sequence of random numbers.
    Platform::Random::SetInstance(std::make_unique<Platform::SeededRandom>(20240611u));
    CommonStatus::Instance().Reset();
    CommonStatus::Instance().SetTutorialState(21);
    // A game reset keeps the touch gold won from bosses.
    CommonStatus::Instance().BossRewardTouchGold.SetValue(0);
    ZadaradeveStatus::Instance().Reset();
    ObjectsStatus::Instance().Reset();
    SuperHeroStatus::Instance().Reset();
    CoinResearchStatus::Instance().Initialize();
    BuffStatus::Instance().Reset();
    // A reset leaves the running flags of the last pulse; one pulse brings them in line with the zero times.
    BuffStatus::Instance().Pulse(0);
    StatisticsStatus::Instance().Reset();
    BattleTowerStatus::Instance().Initialize();
    DungeonDecoStatus::Instance().Reset();

    TextManager::Reset();
    TextManager::Instance().LoadScript(1.0f);
    LocaleManager::ChangeLanguage(SupportedLanguages::English);
    SuperHeroModel::Instance().loadDataFile();
    CoinResearchModel::Instance().loadDataFile();
    MonsterModel::Instance().loadDataFile();
    DungeonDecorationModel::Instance().loadDataFile();

    BossBooking::Instance().Restart();
    BattleFieldTouch::Instance().Restart();
    BattleModel& battle = BattleModel::Instance();
    battle.InitAsFirstPlay();
    battle.SetCaptainInField(false);
    // The battle keeps the addresses of fixture members, which is why the destructor has to take
    // them back.
    battle.SetMonster(&monster);
    battle.SetSuperHero(&captain);

    // Clears the hooks first, so that one not assigned below does not keep a callback from another
    // test. The callbacks capture this fixture and must not outlive it.
    DungeonHooks::Reset();
    DungeonHooks::DailyMissionIncrease = [this](DailyMissionType type) {
        calls.push_back(type == DailyMissionType::BossKill ? "mission boss kill"
                : type == DailyMissionType::MonsterKill    ? "mission monster kill"
                                                           : "mission other");
    };
    DungeonHooks::CanGetRaidTicket = [] { return true; };
    DungeonHooks::RaidTicketRatio = [] { return 100.0f; };
    DungeonHooks::GetRaidTicket = [this](int n) { calls.push_back("raid ticket " + std::to_string(n)); };
    DungeonHooks::PostDungeonRanking = [this](bool) { calls.push_back("ranking"); };
    DungeonHooks::ReviewPopup = [this] { calls.push_back("review"); };
    DungeonHooks::CheckOnGoingPackage = [this](bool fresh) { calls.push_back(fresh ? "packages new" : "packages"); };
    DungeonHooks::ShowShopSuggest = [this] { calls.push_back("shop suggestion"); };
    DungeonHooks::SetKidnapee = [this] { calls.push_back("cage"); };
    BattleViews::Reset();
    BattleViews::SetBossLook = [this](bool on) { calls.push_back(on ? "boss look" : "normal look"); };
    BattleViews::ShowClearedField = [this] { calls.push_back("cleared look"); };
    BattleViews::LevelClearCeremony = [this](int floor, int gems) {
        // Floor 10 with 5 gems is recorded as "ceremony 10 +5".
        calls.push_back("ceremony " + std::to_string(floor) + " +" + std::to_string(gems));
    };
    BattleViews::OpenDungeonClearPopup = [this] { calls.push_back("clear popup"); };
    BattleViews::ShowBossRewards = [this] { calls.push_back("boss rewards"); };
    BattleViews::UpdateIndicator = [this] { calls.push_back("indicator"); };
}

// The body runs before the members are destroyed, so the battle is reset while monster, captain
// and heroes still exist, and only then loses its pointers.
DungeonFixture::~DungeonFixture()
{
    BattleModel& battle = BattleModel::Instance();
    battle.InitAsFirstPlay();
    battle.SetMonster(nullptr);
    battle.SetSuperHero(nullptr);
    DungeonHooks::Reset();
    BattleViews::Reset();
    Platform::Random::SetInstance(nullptr);
}

FakeHero& DungeonFixture::AddFighter(std::int64_t number)
{
    // Each hero is allocated on its own, so the reference held by the battle and the one returned
    // stay valid when the vector grows.
    FakeHero& hero = *heroes.emplace_back(std::make_unique<FakeHero>(number));
    BattleModel::Instance().AddBattleField(hero);
    BattleModel::Instance().StartFight(hero);
    return hero;
}

void DungeonFixture::Prepare()
{
    BattleModel::Instance().prepareBattle();
}

void DungeonFixture::KillMonster(float seconds)
{
    // setStat zeroes this clock for each new monster, so it is set here, right before the hit that
    // ends the battle.
    CommonStatus::Instance().BattleTimeWithThisMonster.SetValue(seconds);
    // The hit equals the HP left, so Prepare has to come first: before the monster appears its HP
    // is 0, and a hit of 0 kills nothing.
    BattleModel::Instance().AttackMonster(monster.hp, BattleModel::NoClass, true);
}

void DungeonFixture::LoadWidgetScene()
{
    // The toolkit is installed before the scene loads, and the frames afterwards let the load
    // finish before a test adds widgets.
    UI::UISystem::Install(engine.Loop());
    Engine::SceneManager::RegisterScene("DungeonViews", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("DungeonViews");
    engine.RunFrames();
}

void DungeonFixture::SetFloor(int mode, int floor)
{
    CommonStatus::Instance().SetCurrentDungeonMode(mode);
    // Each mode has its own floor, so this changes the chosen mode's floor only.
    CommonStatus::DungeonFloor(mode)->SetValue(floor);
}

} // namespace DungeonTest
