// The class skills: who may roll, each class's chance and what its success does, and skills whose hero leaves.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonHeader.h"
#include "data/text/TextManager.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroSkill.h"
#include "dungeon/view/HeroStateGoingBattlePosition.h"
#include "dungeon/view/HeroStateGoingToPortal.h"
#include "dungeon/view/HeroStateWin.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/HeroStat.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/random/SeededRandom.h"
#include "tests/dungeon/HeroFieldFixture.h"
#include "tests/support/FakeShellLinks.h"

namespace DungeonTest {
namespace {

using namespace View;

// The fixture's monster, with the rates its damage and HP were scaled by.
class WatchedMonster final : public Model::IMonsterObject {
public:
    explicit WatchedMonster(FakeMonster& inner)
        : m_inner(inner)
    {
    }
    bool Evade() override { return false; }
    bool Critical() override { return false; }
    bool UnderAttack(std::int64_t damage) override { return m_inner.UnderAttack(damage); }
    void TranslateCurrentHP(float rate) override { hpRates.push_back(rate); }
    void TranslateDamage(float rate) override { damageRates.push_back(rate); }
    bool IsAlive() const override { return m_inner.IsAlive(); }
    void setStat(std::int64_t d, std::int64_t hp, std::int32_t ms, std::int32_t c) override
    {
        m_inner.setStat(d, hp, ms, c);
    }
    void setExterior(std::int32_t t, const std::string& n, const std::string& r, const std::string& s) override
    {
        m_inner.setExterior(t, n, r, s);
    }
    void SetResistance(Model::MonsterResistance r) override { m_inner.SetResistance(r); }
    void beginAppear(float s) override { m_inner.beginAppear(s); }
    std::int32_t Characteristics() const override { return m_inner.Characteristics(); }
    Model::MonsterResistance Resistance() const override { return m_inner.Resistance(); }
    std::shared_ptr<QMModel::SecValueInt32> MonsterType() const override { return m_inner.MonsterType(); }
    void ShowResistanceEffect() override { }
    void Retire() override { m_inner.Retire(); }
    void Stun(float seconds, bool fromSSClassHero) override { stuns.push_back({seconds, fromSSClassHero}); }
    void KeyEarnEffect() override { }
    void TicketEarnEffect() override { }

    struct StunCall {
        float seconds;
        bool fromSSClassHero;
    };
    std::vector<float> hpRates;
    std::vector<float> damageRates;
    std::vector<StunCall> stuns;

private:
    FakeMonster& m_inner;
};

// Scripted integer draws first, then a seeded source: the roll's own draws are exact, while what follows it
// (a clone's walk, a kill) draws as it likes.
class ScriptThenSeeded final : public Platform::Random {
public:
    explicit ScriptThenSeeded(std::initializer_list<int> ints)
        : m_script(ints)
    {
    }
    void PushInt(int value) { m_script.PushInt(value); }
    bool Exhausted() const { return m_script.Exhausted(); }
    int Range(int min, int max) override
    {
        return m_script.Exhausted() ? m_rest.Range(min, max) : m_script.Range(min, max);
    }
    float Range(float min, float max) override { return m_rest.Range(min, max); }

private:
    Platform::ScriptedRandom m_script;
    Platform::SeededRandom m_rest{5u};
};

class HeroSkillTest : public HeroFieldFixture {
protected:
    void SetUp() override
    {
        HeroFieldFixture::SetUp();
        monster.hp = monster.maxHP = 1'000'000'000'000;
        Model::BattleModel::Instance().SetMonster(&watched);
    }

    void TearDown() override
    {
        Platform::Random::SetInstance(std::make_unique<Platform::SeededRandom>(7u));
        HeroFieldFixture::TearDown();
    }

    // A hero of the class walking to its battle place: epic for a store class when asked.
    HeroObject& Ready(int type, bool epic = true)
    {
        Platform::Random::SetInstance(std::make_unique<Platform::SeededRandom>(11u));
        HeroObject& hero = Controller().getHeroObject();
        if (type >= 23) {
            hero.InitSSClassHero(type, &Controller());
        } else {
            hero.InitHero(type, false, epic, &Controller());
            hero.ChangeState(HeroStateGoingToPortal::Get(*hero.CurrentState(), &hero, &Controller()));
            // The walk takes its grade from the store, which the test does not build.
            hero.FightReady()->StatHolder().SetEpicHero(epic);
            hero.setCharacterSkeleton();
        }
        hero.ChangeState(HeroStateGoingBattlePosition::Get(*hero.FightReady()));
        EXPECT_NE(hero.FightReady(), nullptr);
        return hero;
    }

    // The integer draws the next roll takes, in order.
    static ScriptThenSeeded& Script(std::initializer_list<int> ints)
    {
        auto random = std::make_unique<ScriptThenSeeded>(ints);
        ScriptThenSeeded& script = *random;
        Platform::Random::SetInstance(std::move(random));
        return script;
    }

    static bool Roll(HeroObject& hero) { return hero.TrySkill(); }

    static std::string Shown(const HeroObject& hero)
    {
        return hero.Skill->BonusLabel->Owner().ActiveSelf() ? hero.Skill->BonusLabel->Text() : "";
    }

    WatchedMonster watched{monster};
};

// The dice draw that just hits a class's chance (a draw of rate × 100 or less fires).
int Hit(int type)
{
    return std::min(9999, static_cast<int>(Model::CommonHeader::Instance().HeroSkillRate.at(type).Value() * 100));
}

TEST_F(HeroSkillTest, EveryClassFiresOnItsChanceWithItsEffectTextAndIcon)
{
    struct Case {
        int type;
        const char* key; // the text shown, "" for none
        const char* icon; // the icon popped, "" for none
        std::vector<int> extraDraws;
        std::function<void(HeroObject&, HeroStateReadyForFight&)> before;
        std::function<void(HeroObject&, HeroStateReadyForFight&)> check;
    };
    const auto nothing = [](HeroObject&, HeroStateReadyForFight&) {};
    std::int64_t maxHP = 0;
    std::int64_t damage = 0;
    float attackSpeed = 0;
    float figureScale = 0;
    std::size_t playing = 0;
    const auto remember = [&](HeroObject& hero, HeroStateReadyForFight& state) {
        maxHP = state.MaxHP();
        damage = state.Stat().Damage();
        attackSpeed = state.AttackSpeed();
        figureScale = hero.HeroAnimation() != nullptr ? hero.HeroAnimation()->GetTransform().LocalScale().x : 0;
        playing = Controller().PlayingCount();
        watched.stuns.clear();
        watched.hpRates.clear();
        watched.damageRates.clear();
    };
    const auto stunned = [this](float seconds, bool ss) {
        return [this, seconds, ss](HeroObject&, HeroStateReadyForFight&) {
            ASSERT_EQ(watched.stuns.size(), 1u);
            EXPECT_FLOAT_EQ(watched.stuns[0].seconds, seconds);
            EXPECT_EQ(watched.stuns[0].fromSSClassHero, ss);
        };
    };
    const std::vector<Case> cases{
        {0, "HeroSkillHP2X", "skill_hp", {}, remember,
            [&](HeroObject&, HeroStateReadyForFight& s) { EXPECT_EQ(s.MaxHP(), 2 * maxHP); }},
        {1, "HeroSkillFireBall", "skill_fireball", {}, nothing, nothing},
        {2, "HeroSkillHide", "skill_hide", {}, nothing,
            [](HeroObject&, HeroStateReadyForFight& s) { EXPECT_TRUE(s.IsHiding()); }},
        {3, "HeroSkillCriRate", "skill_crirate", {}, nothing,
            [](HeroObject&, HeroStateReadyForFight& s) { EXPECT_FLOAT_EQ(s.Stat().CriticalRateBonus, 10); }},
        {4, "HeroSkillStay", "skill_stay", {}, nothing, nothing},
        {5, "HeroSkillCriPower", "skill_cripower", {}, nothing,
            [](HeroObject&, HeroStateReadyForFight& s) { EXPECT_FLOAT_EQ(s.Stat().CriticalDamageBonus, 0.5f); }},
        {6, "HeroSkillSummon", "skill_summon", {}, nothing, nothing},
        {7, "TextSkillRevive", "skill_revive", {}, [](HeroObject&, HeroStateReadyForFight& s) { s.SetHP(1); },
            [](HeroObject&, HeroStateReadyForFight& s) { EXPECT_EQ(s.HP(), s.MaxHP()); }},
        {8, "HeroSkillCounter", "skill_counter", {}, nothing, nothing},
        {9, "HeroSkillEnhance", "skill_enhance", {}, remember,
            [&](HeroObject&, HeroStateReadyForFight& s) { EXPECT_EQ(s.Stat().Damage(), damage * 3 / 2); }},
        {10, "HeroSkillStun", "skill_stun", {}, remember, stunned(1, false)},
        {11, "", "", {}, nothing, nothing},
        {12, "", "", {}, nothing, nothing},
        {13, "HeroSkillHolyPower", "skill_holy", {}, nothing, nothing},
        {14, "HeroSkillHP2X", "skill_hp", {}, remember,
            [&](HeroObject& h, HeroStateReadyForFight& s) {
                EXPECT_EQ(s.MaxHP(), 2 * maxHP);
                ASSERT_NE(h.HeroAnimation(), nullptr);
                EXPECT_FLOAT_EQ(h.HeroAnimation()->GetTransform().LocalScale().x, figureScale * 1.3f);
            }},
        {15, "HeroSkillAttSpeed", "skill_attspeed", {}, remember,
            [&](HeroObject&, HeroStateReadyForFight& s) { EXPECT_FLOAT_EQ(s.AttackSpeed(), attackSpeed / 2); }},
        // Two clones (a non-unique angel draws 1-5), each moved by two draws.
        {16, "HeroSkillFriend", "skill_friend", {2, 10, -20, -70, 69}, remember,
            [&](HeroObject& h, HeroStateReadyForFight&) {
                EXPECT_EQ(Controller().PlayingCount(), playing + 2);
                // A clone never rolls a skill of its own.
                HeroObject& clone = *Controller().PlayingHeros().back();
                ASSERT_NE(&clone, &h);
                Script({0});
                EXPECT_FALSE(Roll(clone));
            }},
        // The bomb: the hero's damage times a draw of 1-10, whatever the captain's buff.
        {17, "HeroSkillBomb", "skill_bomb", {3}, [&](HeroObject&, HeroStateReadyForFight& s) { damage = s.Damage(); },
            [&](HeroObject&, HeroStateReadyForFight&) { EXPECT_EQ(monster.maxHP - monster.hp, 3 * damage); }},
        {18, "HeroSkillGift", "skill_gift", {}, nothing, nothing},
        {19, "HeroSkillFastAtt", "skill_fastatt", {}, nothing, nothing},
        {20, "HeroSkillBat", "skill_bat", {}, remember,
            [this](HeroObject&, HeroStateReadyForFight&) {
                ASSERT_EQ(watched.damageRates.size(), 1u);
                EXPECT_FLOAT_EQ(watched.damageRates[0], 0.95f);
            }},
        {21, "HeroSkillPoison", "skill_poison", {}, remember,
            [this](HeroObject&, HeroStateReadyForFight&) {
                ASSERT_EQ(watched.hpRates.size(), 1u);
                EXPECT_FLOAT_EQ(watched.hpRates[0], 0.99f);
            }},
        {23, "", "", {}, nothing, nothing},
        {24, "HeroSkillFastAtt", "skill_fastatt", {}, nothing, nothing},
        {25, "HeroSkillStun2", "skill_stun", {}, remember, stunned(2, true)},
        {26, "HeroSkillStun3", "skill_heal", {}, nothing, nothing},
        {27, "", "", {}, nothing, nothing},
        {29, "", "", {}, nothing, nothing},
        {30, "", "", {}, nothing, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.type));
        const int hit = Hit(c.type);
        if (hit < 9999) {
            HeroObject& missing = Ready(c.type);
            Script({hit + 1});
            EXPECT_FALSE(Roll(missing));
            EXPECT_EQ(missing.Skill->SkillCounts(), 0);
            EXPECT_FALSE(missing.Skill->IsShowing());
        }
        HeroObject& hero = Ready(c.type);
        HeroStateReadyForFight& state = *hero.FightReady();
        c.before(hero, state);
        ScriptThenSeeded& script = Script({hit});
        for (const int draw : c.extraDraws) {
            script.PushInt(draw);
        }
        ASSERT_TRUE(Roll(hero));
        EXPECT_TRUE(script.Exhausted());
        EXPECT_EQ(hero.Skill->SkillCounts(), 1);
        EXPECT_EQ(Shown(hero), *c.key != '\0' ? Model::TextManager::Instance().Get(c.key) : "");
        EXPECT_EQ(hero.Skill->Image->SpriteName(), *c.icon != '\0' ? c.icon : "");
        EXPECT_EQ(hero.Skill->IsShowing(), *c.key != '\0' || *c.icon != '\0');
        c.check(hero, state);
    }
}

TEST_F(HeroSkillTest, WhoMayRollAndTheOnceOnlyAndCountedSkills)
{
    // A store class needs an epic hero, even at a chance of 100 %; an SS class does not. No draw is taken.
    HeroObject& storeClass = Ready(2, false);
    HeroObject& ssClass = Ready(23, false);
    ScriptThenSeeded& script = Script({0});
    EXPECT_FALSE(Roll(storeClass));
    EXPECT_FALSE(script.Exhausted());
    EXPECT_TRUE(Roll(ssClass));

    // The witch doctor weakens and the lord of terror stuns once a life; later successes only count.
    for (const int type : {20, 25}) {
        SCOPED_TRACE(type);
        HeroObject& hero = Ready(type);
        Script({0, 0});
        ASSERT_TRUE(Roll(hero));
        watched.damageRates.clear();
        watched.stuns.clear();
        EXPECT_TRUE(Roll(hero));
        EXPECT_EQ(hero.Skill->SkillCounts(), 2);
        EXPECT_TRUE(watched.damageRates.empty());
        EXPECT_TRUE(watched.stuns.empty());
    }

    // The necromancer counts up to 100 successes, then never fires again in that life.
    HeroObject& necromancer = Ready(11);
    for (int i = 0; i < HeroSkill::NecromancerLimit; ++i) {
        Script({0});
        ASSERT_TRUE(Roll(necromancer));
    }
    Script({0});
    EXPECT_FALSE(Roll(necromancer));

    // The beast fighter fires on its 1st, 11th, 21st ... roll, counted across the object's lives.
    HeroObject& beast = Ready(28);
    std::vector<int> fired;
    for (int call = 1; call <= 25; ++call) {
        if (call == 15) {
            beast.InitObject();
        }
        Script({0});
        if (Roll(beast)) {
            fired.push_back(call);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(beast.Skill->SkillCounts(), 0);

    // In a raid the high priest and the lord of terror never fire.
    TestSupport::FakeShellRaid raid;
    raid.fighting = true;
    for (const int type : {25, 26}) {
        HeroObject& hero = Ready(type);
        Script({0});
        EXPECT_FALSE(Roll(hero)) << type;
    }
}

TEST_F(HeroSkillTest, ATowerFightStunsTheFightersTargetInsteadOfTheMonster)
{
    FakeDungeonTower tower;
    TestSupport::FakeShellTower towerFight;
    towerFight.fighting = true;
    HeroObject& fighter = Ready(10);
    Script({0});
    ASSERT_TRUE(Roll(fighter));
    ASSERT_EQ(tower.targetStuns.size(), 1u);
    EXPECT_FLOAT_EQ(tower.targetStuns[0].seconds, 1);
    EXPECT_FALSE(tower.targetStuns[0].fromSSClassHero);
    EXPECT_TRUE(watched.stuns.empty());
}

TEST_F(HeroSkillTest, ASkillWhoseHeroLeavesTheFieldActsOnNothing)
{
    // A roll for a state the hero has left, or for a hero back in its pool, draws nothing and does nothing.
    HeroObject& hero = Ready(0);
    HeroStateReadyForFight& left = *hero.FightReady();
    hero.ChangeState(HeroStateWin::Get(left));
    Platform::Random::SetInstance(std::make_unique<Platform::ScriptedRandom>());
    EXPECT_FALSE(hero.Skill->TrySkill(left));
    HeroObject& gone = Ready(0);
    Controller().ReturnHeroObject(gone);
    EXPECT_FALSE(Roll(gone));

    // The devil's bomb kills the monster, which sends the devil home in the middle of its own roll.
    HeroObject& devil = Ready(17);
    Model::BattleModel::Instance().AddBattleField(devil);
    Model::BattleModel::Instance().StartFight(devil);
    monster.hp = 1;
    calls.clear();
    Script({0, 1});
    ASSERT_TRUE(Roll(devil));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "monster dies"), 1);
    EXPECT_EQ(devil.GetState<HeroStateWin>() != nullptr, true);
    EXPECT_EQ(devil.Skill->SkillCounts(), 1);
    Run(5);

    // A power-up label due after the hero went back to its pool never shows, on it or on its next life.
    HeroObject& necromancer = Ready(11);
    const float baseY = necromancer.Skill->GetTransform().LocalPosition().y;
    necromancer.Skill->showBonus("x");
    necromancer.Skill->ShowPowerUpLabel(0.5f);
    Run(2);
    Controller().ReturnHeroObject(necromancer);
    Run(10);
    HeroObject& next = Ready(11);
    ASSERT_EQ(&next, &necromancer);
    // Its text rises from the usual place again, not from where the last life's rise stopped.
    EXPECT_FLOAT_EQ(next.Skill->GetTransform().LocalPosition().y, baseY);
    Run(10);
    EXPECT_EQ(next.Skill->PowerUpLabelCount(), 0u);
    EXPECT_EQ(Engine::FindObjectByName("PowerUpSkillLabel"), nullptr);
    // Nor does the show cut short by the pool keep the next life's skill on screen after its own shows.
    next.Skill->ShowIcon(0);
    Run(10);
    EXPECT_FALSE(next.Skill->IsShowing());
}

TEST_F(HeroSkillTest, TheShowsEndAndTheComponentHidesItself)
{
    HeroObject& hero = Ready(11);
    hero.Skill->showBonus("x");
    hero.Skill->ShowIcon(0);
    for (int k = 3; k >= 1; --k) {
        hero.Skill->ShowPowerUpLabel(0.1f * static_cast<float>(k));
    }
    Run(4);
    EXPECT_EQ(hero.Skill->PowerUpLabelCount(), 3u);
    EXPECT_TRUE(hero.Skill->IsShowing());
    Run(30);
    EXPECT_EQ(hero.Skill->PowerUpLabelCount(), 0u);
    EXPECT_FALSE(hero.Skill->IsShowing());
    EXPECT_FALSE(hero.Skill->BonusLabel->Owner().ActiveSelf());
}

} // namespace
} // namespace DungeonTest
