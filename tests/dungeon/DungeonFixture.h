#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/IBattleHero.h"
#include "dungeon/ICaptainObject.h"
#include "dungeon/IMonsterObject.h"
#include "framework/link/Signal.h"
#include "tests/data/FakeTowerKeys.h"
#include "tests/dungeon/DungeonLinkFakes.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeGameServices.h"
#include "tests/town/TownLinkFakes.h"

namespace DungeonTest {

// The monster view as the battle drives it: HP falls with each hit and the kill pays out, like the real view.
class FakeMonster final : public Model::IMonsterObject {
public:
    explicit FakeMonster(CallLog& log)
        : m_log(log)
    {
    }
    bool Evade() override { return false; }
    bool Critical() override { return false; }
    bool UnderAttack(std::int64_t damage) override;
    void TranslateCurrentHP(float rate) override { hpRates.push_back(rate); }
    void TranslateDamage(float) override { }
    bool IsAlive() const override { return hp > 0; }
    void setStat(std::int64_t damage, std::int64_t maxHp, std::int32_t attackMs, std::int32_t characteristics) override;
    void setExterior(std::int32_t type, const std::string&, const std::string&, const std::string&) override;
    void SetResistance(Model::MonsterResistance r) override { resistance = r; }
    void beginAppear(float) override { hp = maxHP; }
    std::int32_t Characteristics() const override { return characteristics; }
    Model::MonsterResistance Resistance() const override { return resistance; }
    std::shared_ptr<QMModel::SecValueInt32> MonsterType() const override { return typeHolder; }
    void ShowResistanceEffect() override { m_log.push_back("resisted"); }
    void Retire() override;
    void Stun(float seconds, bool) override
    {
        m_log.push_back("stun");
        stuns.push_back(seconds);
    }
    void KeyEarnEffect() override { m_log.push_back("key effect"); }
    void TicketEarnEffect() override { m_log.push_back("ticket effect"); }

    std::int64_t hp = 0;
    std::int64_t maxHP = 0;
    std::int64_t damage = 0;
    std::int32_t characteristics = 0;
    Model::MonsterResistance resistance = Model::MonsterResistance::None;
    std::shared_ptr<QMModel::SecValueInt32> typeHolder = std::make_shared<QMModel::SecValueInt32>(0);
    // What each HP scaling and stun asked for, in order.
    std::vector<float> hpRates;
    std::vector<float> stuns;

private:
    CallLog& m_log;
};

class FakeState final : public Model::IFightingState {
public:
    std::int32_t Class() const override { return heroClass; }
    std::int64_t Damage() const override { return damage; }
    float AttackSpeed() const override { return attackSpeed; }
    std::int32_t AttackDistance() const override { return distance; }
    std::int64_t CurrentHP() const override { return hp; }
    std::int64_t MaxHP() const override { return maxHP; }
    void Rescue() override { ++rescued; }
    void FriendDead(int count) override { friendsDead.push_back(count); }

    std::int32_t heroClass = 0;
    std::int64_t damage = 100;
    float attackSpeed = 1;
    std::int32_t distance = 1;
    std::int64_t hp = 100;
    std::int64_t maxHP = 100;
    int rescued = 0;
    std::vector<int> friendsDead;
};

// A field hero; `onHit` runs inside its UnderAttack (a counter-attack, say).
class FakeHero final : public Model::IBattleHero {
public:
    explicit FakeHero(std::int64_t number)
        : m_number(number)
    {
    }
    Model::IHeroState* State() const override { return nullptr; }
    void SetActive(bool) override { }
    bool Evade() override { return false; }
    bool Critical() override { return false; }
    bool UnderAttack(std::int64_t damage) override;
    void TranslateCurrentHP(float) override { }
    void TranslateDamage(float) override { }
    bool IsAlive() const override { return state.hp > 0; }
    std::int64_t Number() const override { return m_number; }
    Model::IFightingState* FightingState() override { return hasState ? &state : nullptr; }
    void setMark(bool on) override { marked = on; }
    void AddBarrierWithEffect(int charges) override { barriers += charges; }
    void GoHome() override { ++wentHome; }

    FakeState state;
    bool hasState = true;
    bool marked = false;
    int hits = 0;
    int barriers = 0;
    int wentHome = 0;
    std::function<void()> onHit;

private:
    const std::int64_t m_number;
};

class FakeCaptain final : public Model::ICaptainObject {
public:
    explicit FakeCaptain(CallLog& log)
        : m_log(log)
    {
    }
    bool IsFighting() const override { return fighting; }
    bool InBattleField() const override { return inField; }
    bool UnderAttack(std::int64_t damage) override
    {
        ++hits;
        hp -= damage;
        return hp > 0;
    }
    void Win() override { m_log.push_back("captain wins"); }
    std::optional<Model::CaptainStats> Stats() override { return stats; }

    bool fighting = false;
    std::optional<Model::CaptainStats> stats = Model::CaptainStats{1000, 1.5f};
    bool inField = false;
    int hits = 0;
    std::int64_t hp = 1000;

private:
    CallLog& m_log;
};

// A new game's records, the packaged tables, the models of heroes and dungeon loaded, a seeded random source, a
// fake monster view and captain registered with the battle, fakes of the subsystems above the dungeon, and every
// outward call and notice of the battle recorded into `calls`.
class DungeonFixture : public ::testing::Test {
protected:
    DungeonFixture();
    ~DungeonFixture() override;

    // A hero standing and fighting in the field.
    FakeHero& AddFighter(std::int64_t number);
    // Prepares the next battle and lets the monster finish appearing.
    void Prepare();
    // Hits the monster hard enough to kill it, with a battle clock of `seconds`.
    void KillMonster(float seconds = 1.0f);
    static void SetFloor(int mode, int floor);
    // Installs the widget toolkit and loads an empty scene, for tests of view components.
    void LoadWidgetScene();

    TestSupport::EngineHarness engine;
    CallLog calls;
    FakeMonster monster{calls};
    FakeCaptain captain{calls};
    TestSupport::FakeGameServices gameServices{
        [this](int score) { calls.push_back("leaderboard " + std::to_string(score)); }};
    FakeDungeonShop shop{calls};
    FakeDungeonPackageOffer packageOffer{calls};
    FakeDungeonPackages packages{calls};
    TownTests::FakeTownIncome income{0, 0};
    FakeDungeonMissions missions{calls};
    FakeDungeonServices services{calls};
    FakeDungeonReview review{calls};
    FakeDungeonRaid raid{calls};
    FakeDungeonTower tower;
    // Keys drop whenever the tower allows one. The tower is not built, so the dungeon's part of a key drop is
    // tested against this stand-in.
    TestData::FakeTowerKeys towerKeys{100, 0.0f};
    std::vector<std::unique_ptr<FakeHero>> heroes;

private:
    // The battle's notices, heard as the field's views hear them.
    std::vector<QMModel::Connection> m_notices;
};

} // namespace DungeonTest
