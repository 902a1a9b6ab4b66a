/*
 * Steps the captain through its round in a running field: to the portal, to its battle position,
 * into the fight, then through victory or through death and revival at its house. The tests run
 * frames until the captain's current state has the wanted class, then compare that state with the
 * battle model, the hero model and the views around it. Further tests cover the revive price,
 * hits, saved states, the tutorial, walking speed and the turret. The status objects are shared,
 * so gems, tutorial step and costumes must be set before the frames that read them.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/CaptainCostume.h"
#include "data/CommonStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/ObjectsStatus.h"
#include "data/SuperHero.h"
#include "data/SuperHeroStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/view/CaptainEffectIndicator.h"
#include "dungeon/view/CaptainViews.h"
#include "dungeon/view/DungeonDecoTurret.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroHouse.h"
#include "dungeon/view/SuperHeroObject.h"
#include "dungeon/view/SuperHeroStateDead.h"
#include "dungeon/view/SuperHeroStateFighting.h"
#include "dungeon/view/SuperHeroStateGoingToBattlePosition.h"
#include "dungeon/view/SuperHeroStateGoingToPortal.h"
#include "dungeon/view/SuperHeroStateWin.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/model/MemoryStream.h"
#include "framework/model/QMBinaryStream.h"
#include "heroes/SuperHeroModel.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/YesOrNoPopup.h"
#include "tests/dungeon/HeroFieldFixture.h"
#include "town/view/Timer.h"
#include "town/view/WalkersMessages.h"

namespace DungeonTest {
namespace {

using View::SuperHeroState;

class CaptainTest : public HeroFieldFixture {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which decides by it whether the field gets a captain.
        WithCaptain = true;
        HeroFieldFixture::SetUp();
        // The monster has to outlast the captain's blows, so that a fight ends only when a test
        // ends it.
        monster.hp = monster.maxHP = 1'000'000'000'000;
    }

    // A missing house becomes an exception with a clear text instead of a null dereference in
    // Captain or State, which both go through here.
    View::SuperHeroHouse& House() const
    {
        View::SuperHeroHouse* house = Controller().SuperHero();
        if (house == nullptr) {
            throw std::logic_error("No captain's house");
        }
        return *house;
    }
    View::SuperHeroObject& Captain() const { return *House().Captain(); }
    // Refers to the state that is current at the moment of the call. Ask again after anything that
    // may change the state, rather than keeping the reference.
    SuperHeroState& State() const { return *Captain().CurrentState(); }
    // The cast gives null for a state of another class, so this is a plain yes or no.
    template <class S> bool Is() const { return dynamic_cast<S*>(Captain().CurrentState()) != nullptr; }
    // The limit is in seconds of running time, and the second argument is the length of one frame,
    // 0.1 s unless a test needs finer steps.
    template <class S> bool RunUntilState(double limit, double seconds = 0.1)
    {
        return RunUntil([this] { return Is<S>(); }, limit, seconds);
    }

    // Waits for the fight first, because a hit on the road has no effect. The defence is taken off
    // a hit, so HP plus defence is the smallest blow that kills.
    void Die()
    {
        ASSERT_TRUE(RunUntilState<View::SuperHeroStateFighting>(120));
        EXPECT_FALSE(Captain().UnderAttack(State().HP() + State().Defence()));
        ASSERT_TRUE(Is<View::SuperHeroStateDead>());
    }

    // Null when there is no popup manager yet, when nothing is open, or when the top popup is of
    // another kind.
    static View::YesOrNoPopup* question()
    {
        View::PopupManager* popups = View::PopupManager::Existing();
        return popups != nullptr ? dynamic_cast<View::YesOrNoPopup*>(popups->TopPopup()) : nullptr;
    }
};

TEST_F(CaptainTest, TheCaptainWalksThroughThePortalFightsWinsAndComesBackFromItsHouse)
{
    Model::BattleModel& battle = Model::BattleModel::Instance();
    ASSERT_TRUE(Is<View::SuperHeroStateGoingToPortal>());
    EXPECT_EQ(Model::ObjectsStatus::Instance().SuperHero, &Captain());
    Run(2);
    // On the road the captain hangs under the town layer; entering the portal moves it under the
    // battle field, and the way home puts it back.
    EXPECT_EQ(Captain().GetTransform().Parent(), &Controller().TownLayer());
    const std::int64_t full = State().HP();
    ASSERT_GT(full, 0);
    EXPECT_EQ(full, Model::SuperHeroModel::Instance().CurHP());
    EXPECT_TRUE(Captain().UnderAttack(full * 10)) << "a hit on the road does nothing";
    EXPECT_EQ(State().HP(), full);
    EXPECT_FALSE(battle.CaptainInField());

    ASSERT_TRUE(RunUntilState<View::SuperHeroStateGoingToBattlePosition>(240));
    EXPECT_TRUE(battle.CaptainInField());
    EXPECT_EQ(Captain().GetTransform().Parent(), &Controller().BattleField->GetTransform());
    ASSERT_TRUE(RunUntilState<View::SuperHeroStateFighting>(60));
    EXPECT_TRUE(battle.isFighting());

    // One blow: its own damage with the buff it lends, or the critical of it.
    const std::int64_t before = monster.hp;
    // Stops at the first frame in which the monster has lost HP, so that the difference can be
    // compared with a single blow.
    ASSERT_TRUE(RunUntil([&] { return monster.hp < before; }, 10, 0.05));
    const float buff = Model::SuperHeroModel::Instance().DamageBuff();
    const std::int64_t plain = State().Damage();
    // The critical is cut to a whole number before the buff is applied, and the product is cut
    // again. With a damage of 5, a critical of 1.5 and a buff of 1.2 this gives 7 and then 8,
    // where one multiplication would give 9.
    const auto critical = static_cast<std::int64_t>(static_cast<float>(plain) * State().CriticalDamage());
    const std::vector<std::int64_t> blows = {static_cast<std::int64_t>(static_cast<float>(plain) * buff),
        static_cast<std::int64_t>(static_cast<float>(critical) * buff)};
    EXPECT_NE(std::find(blows.begin(), blows.end(), before - monster.hp), blows.end()) << before - monster.hp;

    // Wounds the captain by 5 first; at full HP the healing after the win could not be seen.
    ASSERT_TRUE(Captain().UnderAttack(State().Defence() + 5));
    KillMonster();
    // No frame runs in between, so the monster's death itself switches the state.
    ASSERT_TRUE(Is<View::SuperHeroStateWin>());
    Run(1);
    EXPECT_EQ(State().HP(), State().MaxHP()) << "the winner heals";
    EXPECT_FALSE(battle.CaptainInField());
    ASSERT_TRUE(RunUntilState<View::SuperHeroStateGoingToPortal>(10));
    EXPECT_EQ(Captain().GetTransform().Parent(), &Controller().TownLayer());
    EXPECT_NEAR(Captain().GetTransform().LocalPosition().x, House().GenSpot().x, 0.01);
}

TEST_F(CaptainTest, TheFirstBlowLandsInTheFrameTheMonsterAppears)
{
    // A monster with 0 HP stands for a field without one: the captain reaches its fighting place
    // but has nothing to strike.
    monster.hp = 0;
    ASSERT_TRUE(RunUntilState<View::SuperHeroStateFighting>(240));
    Run(20);
    auto& fighting = dynamic_cast<View::SuperHeroStateFighting&>(State());
    EXPECT_FALSE(fighting.IsAttacking()) << "no swing without a monster";
    monster.hp = monster.maxHP;
    Run(1);
    EXPECT_TRUE(fighting.IsAttacking());
    // The swing begins in the very frame that finds the monster alive, with none of that frame's
    // time counted yet.
    EXPECT_EQ(fighting.Timing(), 0);
}

TEST_F(CaptainTest, ADeadCaptainRevivesWhenItsTimeIsSpent)
{
    Die();
    Model::BattleModel& battle = Model::BattleModel::Instance();
    EXPECT_FALSE(battle.CaptainInField());
    EXPECT_EQ(State().HP(), 0);
    Run(1);
    View::Timer& timer = *Controller().SuperHeroReviveTimer;
    EXPECT_TRUE(timer.Owner().ActiveSelf());
    EXPECT_TRUE(Controller().CaptainReviveCompleteButton->ActiveSelf());
    const auto& dead = dynamic_cast<View::SuperHeroStateDead&>(State());
    // Copied while the captain is dead, since the value is needed again for the limit of the wait
    // for its revival.
    const float reviveTime = dead.ReviveTime();
    ASSERT_GT(reviveTime, 2);
    EXPECT_EQ(House().befCompletePrice(), View::SuperHeroHouse::RevivePrice(static_cast<int>(reviveTime)));
    // The return value is false only for a hit that kills, so a captain who is already dead
    // answers true.
    EXPECT_TRUE(Captain().UnderAttack(1'000'000)) << "a dead captain is out of the field";

    Run(60);
    // The remaining time is cut to whole seconds before it is split, so 125.8 s left must read
    // 02:05.
    const int left = static_cast<int>(reviveTime - dead.SpentTime());
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d:%02d", left / 60, left % 60);
    EXPECT_EQ(timer.Label->Text(), shown);
    EXPECT_FALSE(Captain().HeroAnimation()->Owner().ActiveSelf()) << "hidden while dead";

    // Minutes of countdown pass in a few hundred frames.
    Engine::Time::SetTimeScale(20);
    // At twenty times the speed a revive time of 300 s takes 15 s of running time; the other 5 s
    // are slack.
    ASSERT_TRUE(RunUntilState<View::SuperHeroStateGoingToPortal>(reviveTime / 20 + 5));
    EXPECT_FALSE(timer.Owner().ActiveSelf());
    EXPECT_FALSE(Controller().CaptainReviveCompleteButton->ActiveSelf());
    Run(1);
    EXPECT_EQ(State().HP(), Model::SuperHeroModel::Instance().CurHP());
    EXPECT_TRUE(Captain().HeroAnimation()->Owner().ActiveSelf());
}

TEST_F(CaptainTest, ABoughtReviveAsksOnlyWithEnoughGemsAndChecksAgainOnYes)
{
    Die();
    Run(60);
    const std::int32_t price = House().befCompletePrice();
    ASSERT_GT(price, 0);
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    // Sets the gems outright, so each part of the test starts from an exact sum.
    const auto wallet = [&common](std::int64_t gems) { common.MagicStone.SetValue(gems); };

    wallet(price - 1);
    Controller().DoCaptainReviveComple();
    Run(2, 0.05);
    EXPECT_EQ(question(), nullptr) << "too few gems: nothing asked";

    wallet(price);
    Controller().DoCaptainReviveComple();
    Run(2, 0.05);
    ASSERT_NE(question(), nullptr);
    // The question was opened with just enough gems, and one is taken away before the yes. Confirm
    // must check again: the captain stays dead and nothing is charged.
    wallet(price - 1);
    question()->Confirm();
    Run(24, 0.05);
    EXPECT_TRUE(Is<View::SuperHeroStateDead>()) << "the gems went while the question was open";
    EXPECT_EQ(common.MagicStone.Value(), price - 1);

    wallet(price + 3);
    Controller().DoCaptainReviveComple();
    Run(2, 0.05);
    ASSERT_NE(question(), nullptr);
    question()->Confirm();
    Run(24, 0.05);
    EXPECT_TRUE(Is<View::SuperHeroStateGoingToPortal>());
    // The 3 gems left over show that exactly the price read earlier was charged, although the
    // countdown has run on since.
    EXPECT_EQ(common.MagicStone.Value(), 3);
    EXPECT_FALSE(Controller().SuperHeroReviveTimer->Owner().ActiveSelf());
}

TEST(CaptainRevivePrice, OneGemPerStartedFiveMinutesAndAtLeastOne)
{
    // Started steps of 300 seconds are rounded up: 300 is still one gem and 301 already two. Zero
    // seconds would come to no gem at all and is lifted to one.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 1}, {300, 1}, {301, 2}, {600, 2}, {601, 3}};
    for (const auto& [seconds, gems] : cases) {
        EXPECT_EQ(View::SuperHeroHouse::RevivePrice(seconds), gems) << seconds;
    }
}

TEST_F(CaptainTest, HitsGoThroughTheDefenceAndPaidArmourRaisesTheHPByTheGain)
{
    // A state made by hand, with no captain or house around it. Until ApplyStat fills it from the
    // model, it must answer with 0 and false rather than fail.
    View::SuperHeroStateFighting bare;
    EXPECT_EQ(bare.HP(), 0) << "missing holders read 0";
    EXPECT_EQ(bare.Damage(), 0);
    EXPECT_FALSE(bare.Critical()) << "no dice before it starts";
    EXPECT_FALSE(bare.RollEvade());
    bare.ApplyStat();
    const std::int64_t hp = bare.HP();
    const std::int64_t defence = bare.Defence();
    // More than 2 HP are needed so that the cases leaving hp - 1 and 1 are really different.
    ASSERT_GT(hp, 2);
    struct Case {
        std::int64_t hit;
        bool alive;
        std::int64_t left;
    };
    // A hit costs what exceeds the defence, never less than 0, and HP stops at 0. With a defence
    // of 10 and 100 HP, a hit of 5 leaves 100, 11 leaves 99, 109 leaves 1, and both 110 and 310
    // leave 0 and return false.
    for (const Case& c : std::vector<Case>{{defence, true, hp}, {defence / 2, true, hp}, {defence + 1, true, hp - 1},
             {defence + hp - 1, true, 1}, {defence + hp, false, 0}, {defence + hp * 3, false, 0}}) {
        // Refills the HP, so each case starts unhurt.
        bare.ApplyStat();
        EXPECT_EQ(bare.UnderAttack(c.hit), c.alive) << c.hit;
        EXPECT_EQ(bare.HP(), c.left) << c.hit;
    }

    // The model tells the state it recorded last: the captain's own.
    Run(2);
    ASSERT_EQ(Model::SuperHeroModel::Instance().CurrentState(), &State());
    State().ArmorUpgraded();
    EXPECT_EQ(State().MaxHP(), hp) << "no gain changes nothing";
    // Goes to the state directly, because the captain itself ignores hits while it is on the road.
    State().UnderAttack(State().Defence() + 10);
    Model::CommonStatus::Instance().Fame.SetValue(1'000'000'000);
    ASSERT_TRUE(Model::SuperHeroModel::Instance().TryUpgradeArmor(3));
    const std::int64_t raised = Model::SuperHeroModel::Instance().CurHP();
    ASSERT_GT(raised, hp);
    EXPECT_EQ(State().MaxHP(), raised);
    // The armour's gain is added to the maximum and to the present HP alike, so the wound stays:
    // 90 of 100 becomes 120 of 130.
    EXPECT_EQ(State().HP(), raised - 10);
    // The label is right without another frame, so the upgrade itself must refresh it.
    EXPECT_EQ(Captain().HP->Text(), std::to_string(raised - 10));
}

// An old save's captain state: id, an unused number, the place, the waypoints, then the state's own float.
std::vector<std::uint8_t> oldState(std::int32_t id, std::int32_t points, float own)
{
    QMModel::MemoryStream bytes;
    QMModel::QMBinaryStream stream(bytes);
    stream.Write(id);
    stream.Write(std::int32_t{7});
    stream.Write(120.0f);
    stream.Write(-300.0f);
    stream.Write(points);
    // Writes at most four points whatever the count claims, and none for a negative one. A count
    // of a million therefore comes with a short record, and the loader has to refuse it.
    for (std::int32_t i = 0; i < points && i < 4; ++i) {
        stream.Write(10.0f * static_cast<float>(i));
        stream.Write(-1.0f);
    }
    stream.Write(own);
    return bytes.Bytes();
}

TEST_F(CaptainTest, OldSavedStatesLoadAndADeadOneGoesOnBeingDead)
{
    struct Case {
        std::int32_t id;
        std::int32_t points;
        bool loads;
    };
    // Ids 1 to 5 are known states, and 0 and 6 lie just outside. The last two rows keep a valid id
    // and spoil only the number of waypoints.
    for (const Case& c : std::vector<Case>{{1, 2, true}, {2, 1, true}, {3, 0, true}, {4, 0, true}, {5, 1, true},
             {0, 0, false}, {6, 0, false}, {5, 1'000'000, false}, {5, -1, false}}) {
        QMModel::MemoryStream bytes(oldState(c.id, c.points, 12.5f));
        QMModel::QMBinaryStream stream(bytes);
        if (!c.loads) {
            EXPECT_THROW(SuperHeroState::Load(stream, 0), QMModel::StreamError) << c.id << " " << c.points;
            continue;
        }
        const std::unique_ptr<SuperHeroState> state = SuperHeroState::Load(stream, 0);
        EXPECT_EQ(state->WhichState(), c.id);
        EXPECT_EQ(state->Position().x, 120.0f);
        EXPECT_EQ(state->MovingPoints().size(), static_cast<std::size_t>(c.points));
        // Each record ends with one float, but only ids 3 and 5 read it. For the others its 4
        // bytes remain in the stream.
        EXPECT_EQ(bytes.Remaining(), c.id == 5 || c.id == 3 ? 0u : 4u) << c.id;
        if (auto* fighting = dynamic_cast<View::SuperHeroStateFighting*>(state.get())) {
            EXPECT_EQ(fighting->Timing(), 12.5f);
        }
    }

    // A house made on such a record restores the dead captain with its time spent.
    QMModel::MemoryStream bytes(oldState(5, 0, 1.5f));
    QMModel::QMBinaryStream stream(bytes);
    // The loaded state waits here until a house is prepared. Prepare takes it over and leaves
    // null, so the record is used only once.
    Model::ObjectsStatus::Instance().LoadedSuperHero = SuperHeroState::Load(stream, 0);
    View::SuperHeroHouse house(Controller());
    house.Prepare();
    auto* dead = dynamic_cast<View::SuperHeroStateDead*>(house.Captain()->CurrentState());
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(Model::ObjectsStatus::Instance().LoadedSuperHero, nullptr);
    Run(1);
    // The frame below adds 0.1 s to the 1.5 s from the record, so the revive time must be longer
    // than 1.6 s for the captain to be still dead.
    ASSERT_GT(dead->ReviveTime(), 1.6f);
    EXPECT_NEAR(dead->SpentTime(), 1.6f, 0.01f) << "no fade: the countdown goes on at once";
    EXPECT_TRUE(Controller().SuperHeroReviveTimer->Owner().ActiveSelf());
    // This second captain lives in the scene, not in the local house, so it is removed by hand,
    // and a frame is run while the house still exists.
    house.Captain()->Owner().Destroy();
    Run(1);
}

} // namespace
} // namespace DungeonTest

namespace DungeonTest {
namespace {

TEST_F(CaptainTest, InTheTutorialTheCaptainWaitsHiddenAtHomeUntilItsStepThenRunsInFaster)
{
    // The step is set before the mode is switched on and lies before the captain's own, so thirty
    // frames must leave it hidden at its starting spot.
    Model::CommonStatus::Instance().SetTutorialState(0);
    Captain().SetTutorialMode(true);
    Run(30);
    ASSERT_TRUE(Is<View::SuperHeroStateGoingToPortal>());
    EXPECT_FALSE(Captain().HeroAnimation()->Owner().ActiveSelf());
    EXPECT_NEAR(Captain().GetTransform().LocalPosition().x, House().GenSpot().x, 0.01) << "it never walks";
    EXPECT_EQ(Captain().getMessage(), "") << "and says nothing";

    Model::CommonStatus::Instance().SetTutorialState(SuperHeroState::CaptainAppearStep);
    Run(1);
    // Reaching its step sends the captain straight into the field within one frame, without the
    // walk to the portal.
    ASSERT_TRUE(Is<View::SuperHeroStateGoingToBattlePosition>());
    EXPECT_TRUE(Captain().HeroAnimation()->Owner().ActiveSelf());
    const Engine::Vector3 from = Captain().GetTransform().LocalPosition();
    Run(1, 0.1);
    const Engine::Vector3 to = Captain().GetTransform().LocalPosition();
    // The walk may be slanted, so the length of the whole step is measured: three times the speed
    // over a frame of 0.1 s.
    EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), 3 * State().MovingSpeed() * 0.1f, 0.5f)
        << "three times its speed";
}

TEST_F(CaptainTest, TheWalkIntoTheFieldIsFasterInTheTutorialAndInTheFastenCostume)
{
    Run(2);
    // The effect is given in percent, so 150 would mean a factor of 1.5. If it came to 1, the last
    // case could not be told from the first.
    const float fasten = Model::SuperHeroModel::Instance().CostumeEffect(Model::CaptainCostume::Fasten) / 100;
    ASSERT_NE(fasten, 1);
    struct Case {
        int tutorial;
        bool fastenOwned;
        float factor;
    };
    // The costume case has to come last, because an opened costume stays open for the cases after
    // it.
    for (const Case& c : std::vector<Case>{{Model::CommonStatus::TutorialFinishedState, false, 1}, {5, false, 3},
             {Model::CommonStatus::TutorialFinishedState, true, fasten}}) {
        Model::CommonStatus::Instance().SetTutorialState(c.tutorial);
        if (c.fastenOwned) {
            Model::SuperHeroStatus::Instance().Get().OpenCostume(Model::CaptainCostume::Fasten);
        }
        // Each case starts the walk anew from the present state, and one frame passes before
        // measuring so that the walk is under way.
        Captain().ChangeState(std::make_unique<View::SuperHeroStateGoingToBattlePosition>(State()));
        Run(1);
        const Engine::Vector3 from = Captain().GetTransform().LocalPosition();
        Run(1, 0.1);
        const Engine::Vector3 to = Captain().GetTransform().LocalPosition();
        const float step = std::hypot(to.x - from.x, to.y - from.y);
        EXPECT_NEAR(step, c.factor * State().MovingSpeed() * 0.1f, 0.5f) << c.tutorial << " " << c.fastenOwned;
    }
}

TEST_F(CaptainTest, TheTownHearsTheCaptainOnlyOnItsWayToThePortal)
{
    EXPECT_EQ(View::WalkersMessages::Pick(1), &Captain());
    EXPECT_NE(Captain().getMessage(), "");
    ASSERT_TRUE(RunUntilState<View::SuperHeroStateGoingToBattlePosition>(240));
    // Once the captain has left the road, no other walker is there to be picked in this test.
    EXPECT_EQ(View::WalkersMessages::Pick(1), nullptr);
}

// The captain with the field's items and damage panel, as the game builds the field.
class CaptainInTheFieldTest : public CaptainTest {
protected:
    void SetUp() override
    {
        // Set before the captain's SetUp, which passes on to the base that builds the field.
        WithFieldViews = true;
        CaptainTest::SetUp();
    }
};

TEST_F(CaptainInTheFieldTest, ABoughtTurretFiresTheCaptainsDamageAndThePanelCountsTheCaptainsShare)
{
    using Items = Model::DungeonDecoStatus::Items;
    Model::DungeonDecorationModel& items = Model::DungeonDecorationModel::Instance();
    Model::CommonStatus::Instance().MagicStone.SetValue(1'000'000);
    ASSERT_TRUE(items.tryPurchaseItem(items.getData(static_cast<int>(Items::Turret3))));
    View::DungeonDecoTurret& turrets = *View::DungeonDecoTurret::Instance();
    // Turret3 is the third turret, at index 2 of the list.
    EXPECT_TRUE(turrets.Turrets[2]->Owner().ActiveSelf()) << "the bought turret shows at once";
    const std::int64_t damage = State().Damage();
    ASSERT_GT(damage, 0);
    // One shot of the captain's damage every 4 seconds, as a whole number: a damage of 10 gives 2
    // a second.
    EXPECT_EQ(turrets.TotalDamagePerSeconds(), damage / 4);

    // The third turret fires 4 s after it was bought, for the captain's damage at level 0.
    const std::int64_t before = monster.hp;
    // The two steps add up to 4.1 s and cross the 4 s mark once, so exactly one shot falls. No
    // frames run in between, so nothing else touches the monster's HP.
    turrets.Step(3.9f);
    EXPECT_EQ(monster.hp, before);
    turrets.Step(0.2f);
    EXPECT_EQ(before - monster.hp, damage);

    // The panel follows at the end of the fight, and within a tenth of a second of the captain's walk in.
    View::CaptainEffectIndicator& panel = *View::CaptainEffectIndicator::Instance();
    Model::BattleModel::Instance().clearField();
    EXPECT_EQ(panel.dmgPerSecond, damage / 4) << "the turret's rate without the captain";
    ASSERT_TRUE(RunUntilState<View::SuperHeroStateGoingToBattlePosition>(240));
    Run(1);
    const std::int64_t rate = damage / 4;
    // Only the part of the buff above 1 counts as the captain's share. With a damage of 400 the
    // rate is 100, and a buff of 1.2 adds 20.
    const auto share = static_cast<std::int64_t>((Model::SuperHeroModel::Instance().DamageBuff() - 1.0) * rate);
    // The attack speed divides because it is the time one blow takes: a damage of 400 at 2 s a
    // blow makes 200 a second.
    const auto own = static_cast<std::int64_t>(static_cast<double>(damage) / State().AttackSpeed());
    EXPECT_TRUE(panel.DamageWithBuff->Owner().ActiveSelf());
    EXPECT_FALSE(panel.DamageOnly->Owner().ActiveSelf());
    EXPECT_EQ(panel.captainEffect, share);
    // The total joins all three parts; with those figures 100 + 20 + 200 = 320.
    EXPECT_EQ(panel.dmgPerSecond, rate + share + own);
}

} // namespace
} // namespace DungeonTest
