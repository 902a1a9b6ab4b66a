/*
 * Checks the chain of beginners' missions: how a step maps to a kind, how its progress is read
 * from saved counters, and how the banner pays a reward and moves to the next step. The saved step
 * drives it all: the banner is built from it, GetReward raises it, and the touch gold bonus
 * follows from it. The bonus is read through the installed link, the way the dungeon reads it.
 * Counters sit in shared singletons, so they are reset before a case and written before the model
 * or banner looks at them.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/AchievementStatus.h"
#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/RoadStatus.h"
#include "data/StoreType.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "dungeon/EffectPrefabs.h"
#include "dungeon/link/IDungeonMissionsLink.h"
#include "engine/Find.h"
#include "engine/SceneManager.h"
#include "framework/view/QMButton.h"
#include "services/beginners/BeginnersMissionModel.h"
#include "services/beginners/BeginnersMissionViewController.h"
#include "services/link/BeginnersMissionLinks.h"
#include "tests/heroes/HeroPopupFixture.h"

using Model::CommonStatus;
using Model::StoreType;
using View::BeginnersMissionModel;
using View::BeginnersMissionViewController;

namespace {

void setFloor(int floor)
{
    CommonStatus::DungeonFloor(0)->SetValue(floor);
}

void setCaptainLevels(int attack, int defence, int hp)
{
    Model::SuperHero& captain = Model::SuperHeroStatus::Instance().Get();
    captain.ATTLevel.SetValue(attack);
    captain.DEFLevel.SetValue(defence);
    captain.HPLevel.SetValue(hp);
}

// A new game's counters on a real frame loop, the tutorial over, with the missions' links installed as the game
// installs them.
class BeginnersMissionTest : public HeroesTest::HeroPopupFixture {
protected:
    // The members are built before this body runs, so the links are already installed when the
    // bonus is counted.
    BeginnersMissionTest()
    {
        Model::AchievementStatus::Instance().Initialize();
        Model::BattleTowerStatus::Instance().Reset();
        Model::RoadStatus::Instance().Reset();
        View::EffectPrefabs::Register();
        // As a new run starts: no bonus before the banner has counted it.
        BeginnersMissionModel::Instance().CalcTouchGoldBonus();
    }

    // The banner of a town built on the saved step.
    BeginnersMissionViewController* Build(int step)
    {
        // The step has to be saved before the build, which decides from it whether there is a
        // banner. On step 50 there is none and the result is null.
        CommonStatus::Instance().SetBeginnersMissionState(step);
        BeginnersMissionViewController::Build(Engine::SceneManager::GetActiveScene());
        Frames(2);
        return BeginnersMissionViewController::Instance();
    }
    static float Bonus() { return Model::DungeonBeginnersMissionsLink->BeginnersMissionTouchGoldBonus(); }
    static int Step() { return CommonStatus::Instance().BeginnersMissionState(); }
    // Twenty frames of 0.05 s make one second, so 0.5 s is ten frames. The cast drops a part of a
    // frame.
    void Seconds(double seconds) { Ui().RunFrames(static_cast<int>(seconds * 20), 0.05); }

    // Declared ahead of the two uses below because both are given this one object. Members go in
    // reverse order, so the uses end before the object does.
    View::BeginnersMissionLinks links;
    QMModel::LinkUse<Model::IDungeonBeginnersMissionsLink, Model::NullDungeonBeginnersMissionsLink> dungeonUse{
        Model::DungeonBeginnersMissionsLink, links};
    QMModel::LinkUse<Model::ITownMissionsLink, Model::NullTownMissionsLink> townUse{Model::TownMissionsLink, links};
};

} // namespace

TEST(BeginnersMissionKinds, UpgradesAndBuildsAreTheirOwnKindPerGroupTheRestRepeatEveryTenSteps)
{
    struct Case {
        int step;
        int kind;
    };
    // Steps that end in 1 or 2 keep their own number, as 11 and 42 do, while the others fall back
    // to their last digit: 18 gives 8 and 49 gives 9. Step 50 lies past the last mission and keeps
    // its number too, so it is not taken for kind 0.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{10, 0}, Case{11, 11}, Case{12, 12},
             Case{18, 8}, Case{41, 41}, Case{42, 42}, Case{49, 9}, Case{50, 50}}) {
        EXPECT_EQ(BeginnersMissionModel::SameTypeWith(c.step), c.kind) << "step " << c.step;
    }
}

TEST_F(BeginnersMissionTest, EachKindCountsItsSavedCounterAgainstItsGoal)
{
    struct Case {
        int step;
        // Writes the counters for the step. It is run inside the loop, after the resets, and not
        // when the table is built.
        std::function<void()> record;
        int progress;
        bool achieved;
    };
    const auto upgrades = [](StoreType type, int weapon, int armour) {
        // Captured by value, because the parameters are gone by the time the loop runs this.
        return [=] {
            Model::StoreStatus& store = Store(type);
            store.WeaponLV.SetValue(weapon);
            store.ArmorLV.SetValue(armour);
        };
    };
    // Upgrades count from level 1: levels 5 and 6 give 4 + 5 = 9, and 16 and 16 give 30. Roads,
    // achievements and the captain add up plain levels, so 3, 3 and 3 give 9. Floor steps take the
    // difference, 30 - 28 = 2, and the last cleared tower floor counts from 0, so 4 means five
    // floors.
    const Case cases[] = {
        {0, [] { CommonStatus::Instance().TotalGoldTouchCount.SetValue(120); }, 120, true},
        {1, upgrades(StoreType::Magician, 5, 6), 9, false},
        {11, upgrades(StoreType::Thief, 16, 16), 30, true},
        {2, [] {}, 0, false},
        {2, [] { AddStore(StoreType::Thief); }, 1, true},
        {42, [] { AddStore(StoreType::Summoner); }, 1, true},
        {3,
            [] {
                Model::RoadStatus& roads = Model::RoadStatus::Instance();
                roads.InitAsFirstPlay(2);
                roads.getRoad(0).Level.SetValue(1);
                roads.getRoad(1).Level.SetValue(2);
            },
            3, true},
        {4, [] { CommonStatus::Instance().TotalGotchaCount.SetValue(4); }, 4, false},
        {5,
            [] {
                auto& levels = Model::AchievementStatus::Instance().AchievementsLevel;
                levels.emplace_back(2);
                levels.emplace_back(3);
            },
            5, true},
        {6, [] { Model::ZadaradeveStatus::Instance().CraftmanshipUpgrades.SetValue(2); }, 2, true},
        {7, [] { setCaptainLevels(3, 3, 3); }, 9, false},
        {8,
            [] {
                setFloor(30);
                CommonStatus::Instance().BeginnersMissionFloorStart.SetValue(28);
            },
            2, false},
        {9, [] { Model::BattleTowerStatus::Instance().LastClearFloor.SetValue(4); }, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // Without these resets the stores, roads and achievement levels of one case would be
        // counted in the next.
        CommonStatus::Instance().Reset();
        Model::ZadaradeveStatus::Instance().Reset();
        Model::LandStatus::Instance().Reset();
        Model::RoadStatus::Instance().Reset();
        Model::AchievementStatus::Instance().Initialize();
        c.record();
        const BeginnersMissionModel& model = BeginnersMissionModel::Instance();
        EXPECT_EQ(model.Progress(c.step), c.progress);
        EXPECT_EQ(model.isAchieved(c.step), c.achieved);
    }
}

TEST_F(BeginnersMissionTest, AFloorStepCountsFromTheFloorAtWhichItStarted)
{
    // The captain's levels add up to 10, which meets step 7, where the 9 of the test above did
    // not. Floor 41 is there to become the starting floor of step 8.
    setFloor(41);
    setCaptainLevels(4, 3, 3);
    // Has to exist before the banner is built, as the hand is attached to it.
    Engine::GameObject& house = Ui().Object("CaptainHouse");
    BeginnersMissionViewController* banner = Build(7);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->RewardButton->IsEnabled());
    // The captain's step points at the captain's house.
    const Engine::GameObject* hand = Engine::FindObjectByName("HandPointingEffect");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->GetTransform().Parent(), &house.GetTransform());

    Tap(banner->RewardButton->Owner());
    Frames(1);
    EXPECT_EQ(Engine::FindObjectByName("HandPointingEffect"), nullptr);
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(CommonStatus::Instance().Fame.Value(), 50000);
    // Stored as step 8 begins. Progress is therefore 41 - 41 = 0, and the floors climbed earlier
    // do not count.
    EXPECT_EQ(CommonStatus::Instance().BeginnersMissionFloorStart.Value(), 41);
    EXPECT_FALSE(banner->RewardButton->IsEnabled());
    EXPECT_EQ(Text(banner->Owner(), "Progress"), "0 / 3");

    // 43 - 41 = 2 is one short of the goal of 3; floor 44 reaches it.
    setFloor(43);
    Frames(2);
    EXPECT_FALSE(banner->RewardButton->IsEnabled());
    setFloor(44);
    Frames(2);
    EXPECT_EQ(Text(banner->Owner(), "Progress"), "3 / 3");
    EXPECT_TRUE(banner->RewardButton->IsEnabled());
}

TEST_F(BeginnersMissionTest, TheTouchGoldStepsRaiseTheGoldPerTouchAtOnceAndForGood)
{
    // These values satisfy the floor steps 18 and 48 and the tower step 49 in advance, so the
    // rewards can be taken one after another.
    Model::BattleTowerStatus::Instance().LastClearFloor.SetValue(99);
    setFloor(200);
    CommonStatus::Instance().BeginnersMissionFloorStart.SetValue(0);
    BeginnersMissionViewController* banner = Build(18);
    EXPECT_EQ(Bonus(), 0);
    banner->GetReward();
    EXPECT_EQ(Bonus(), 5);

    // Jumps ahead under a living banner, which takes its reward for the step saved at that moment.
    // The steps in between are never rewarded, yet the bonus becomes 40: it is worked out from the
    // step reached and not summed up reward by reward.
    CommonStatus::Instance().SetBeginnersMissionState(48);
    banner->GetReward();
    EXPECT_EQ(Step(), 49);
    EXPECT_EQ(Bonus(), 40);

    // The last step ends the chain: the banner says so, fades out after three seconds and is gone.
    banner->GetReward();
    EXPECT_EQ(Step(), 50);
    EXPECT_EQ(CommonStatus::Instance().GembleTickets(1), 1);
    EXPECT_EQ(Text(banner->Owner(), "Title"), "Beginner's missions complete!");
    // The instance is given up at once, while the banner object lives on to show its closing text.
    // The pointer held here can be used until the fade is over.
    EXPECT_EQ(BeginnersMissionViewController::Instance(), nullptr);
    Seconds(2.9);
    EXPECT_EQ(Text(banner->Owner(), "Title"), "Beginner's missions complete!") << "still shown";
    // Brings the total to 3.4 s, past the three seconds and the fade.
    Seconds(0.5);
    EXPECT_EQ(Engine::FindObjectByName(BeginnersMissionViewController::BannerName), nullptr);
    EXPECT_EQ(Bonus(), 40);
}

TEST_F(BeginnersMissionTest, AFinishedChainKeepsItsBonusAfterARestartThoughTheBannerGoes)
{
    // The fixture counted the bonus for a new game, so the 40 below has to come from this build,
    // although it leaves no banner.
    EXPECT_EQ(Build(50), nullptr);
    EXPECT_EQ(Engine::FindObjectByName(BeginnersMissionViewController::BannerName), nullptr);
    EXPECT_EQ(Bonus(), 40);
}
