#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/tables/BattleTowerInfoDataFile.h"
#include "data/text/TextManager.h"
#include "dungeon/view/HeroAnimations.h"
#include "dungeon/view/HeroObjectBase.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "shell/overlay/ScreenChanger.h"
#include "shop/PurchaseModel.h"
#include "tests/tower/TowerViewFixture.h"
#include "tower/BattleTowerModel.h"
#include "tower/view/BattleGround.h"
#include "tower/view/BattleTowerBattleResult.h"
#include "tower/view/BattleTowerCellData.h"
#include "tower/view/BattleTowerEntranceViewController.h"
#include "tower/view/BattleTowerFloorInformation.h"
#include "tower/view/BattleTowerScrollView.h"
#include "tower/view/BattleTowerYesOrNoPopup.h"
#include "tower/view/TopShopPopupCellData.h"
#include "tower/view/TowerPlacement.h"

namespace {

using View::TowerPlacement;

constexpr float Width = 600;
constexpr float Height = 400;
constexpr float Column = Width / 6;
constexpr float Lane = Height / 5;

float laneCentre(int lane)
{
    return Lane * (lane + 0.5f);
}

// Six front-line allies: the first five take the five lanes whatever lane is drawn, the sixth stands on its drawn
// lane's cell half a lane below the one there; allies in the middle lane stand half a column forward.
TEST(TowerPlacementTest, SixFrontAlliesFillTheLanesThenStandHalfALaneLower)
{
    TowerPlacement allies(Width, Height, false);
    std::vector<int> lanes;
    for (const int drawn : {3, 0, 0, 0, 0}) {
        lanes.push_back(allies.Choose(0, drawn).lane);
    }
    EXPECT_EQ(lanes, (std::vector<int>{3, 0, 1, 2, 4}));
    const TowerPlacement::Place sixth = allies.Choose(0, 2);
    EXPECT_EQ(sixth.lane, 2);
    EXPECT_FLOAT_EQ(sixth.y, laneCentre(2) - Lane / 2);
    EXPECT_FLOAT_EQ(sixth.x, Column / 2 - Column / 2) << "the middle lane, half a column forward";
    EXPECT_EQ(allies.Count(2, 0), 2);
    const TowerPlacement::Place third = allies.Choose(0, 2);
    EXPECT_FLOAT_EQ(third.y, laneCentre(2) + Lane / 2) << "a third one stands half a lane higher";
}

// Beside the captain (middle lane, column 2) the first four allies of column 2 take the other lanes; the middle
// lane then stands half a column forward in column 2 and half a column back in column 3; enemies never shift.
TEST(TowerPlacementTest, AlliesOfDistanceThreeStandBesideTheCaptain)
{
    TowerPlacement allies(Width, Height, false);
    allies.Take(TowerPlacement::MiddleLane, 2);
    std::vector<int> lanes;
    for (int i = 0; i < 4; ++i) {
        lanes.push_back(allies.Choose(2, 2).lane);
    }
    EXPECT_EQ(lanes, (std::vector<int>{3, 4, 0, 1}));
    const TowerPlacement::Place besideCaptain = allies.Choose(2, 2);
    EXPECT_EQ(besideCaptain.lane, 2);
    EXPECT_FLOAT_EQ(besideCaptain.x, Column * 2.5f - Column / 2);
    EXPECT_FLOAT_EQ(besideCaptain.y, laneCentre(2) - Lane / 2) << "the captain counts as the first in the cell";
    const TowerPlacement::Place behind = allies.Choose(3, 2);
    EXPECT_FLOAT_EQ(behind.x, Column * 3.5f + Column / 2);

    TowerPlacement enemies(Width, Height, true);
    const TowerPlacement::Place enemy = enemies.Choose(3, 2);
    EXPECT_EQ(enemy.lane, 2);
    EXPECT_FLOAT_EQ(enemy.x, Column * 3.5f);
}

// The floors the list shows and selects, and which of them may be entered.
TEST(TowerFloorListTest, TopFloorSelectionAndOpenFloors)
{
    constexpr int MaxFloor = 1800;
    struct Case {
        const char* what;
        int lastClear;
        int top;
        int selected;
        std::vector<int> open;
        std::vector<int> closed;
    };
    const Case cases[] = {
        {"first visit", -1, 3, 0, {0}, {1, 2, 3}},
        {"after floor index 4", 4, 6, 5, {0, 4, 5}, {6}},
        {"all but the last cleared", MaxFloor - 2, MaxFloor, MaxFloor - 1, {MaxFloor - 1}, {MaxFloor}},
        {"all cleared", MaxFloor - 1, MaxFloor, MaxFloor - 1, {MaxFloor - 1}, {MaxFloor}},
    };
    for (const Case& c : cases) {
        const View::TowerFloorList list = View::TowerFloorList::For(c.lastClear, MaxFloor);
        EXPECT_EQ(list.Top, c.top) << c.what;
        EXPECT_EQ(list.Selected, c.selected) << c.what;
        for (const int floor : c.open) {
            EXPECT_TRUE(View::BattleTowerCellData::IsEnabled(floor, c.lastClear, MaxFloor)) << c.what << " " << floor;
        }
        for (const int floor : c.closed) {
            EXPECT_FALSE(View::BattleTowerCellData::IsEnabled(floor, c.lastClear, MaxFloor)) << c.what << " " << floor;
        }
    }
    EXPECT_EQ(View::BattleTowerCellData::SpriteName(true, true), "ui_top_3");
    EXPECT_EQ(View::BattleTowerCellData::SpriteName(true, false), "ui_top_2");
    EXPECT_EQ(View::BattleTowerCellData::SpriteName(false, true), "ui_top_4");
}

class TowerViews : public TowerTest::TowerViewFixture { };

using Row = View::TopShopPopupCellData;
using Item = Row::ItemType;

// The capacity row at the first level sells the next five keys of room for its price; at the last level it reads
// "Max" and "-" and buys nothing. A key pack adds its keys past the capacity.
TEST_F(TowerViews, KeyShopRowsAtTheFirstAndTheLastCapacityLevel)
{
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    const QMModel::SecValueIntLevelTuner& tuner = Model::CommonHeader::Instance().TowerKeyInventoryLevel;
    const Row capacity(Item::KeyInventory);
    common.MaxTowerKeyLevel.SetValue(0);
    common.MagicStone.SetValue(tuner.GetPrice(0) - 1);
    EXPECT_EQ(capacity.Quantity(), "×" + std::to_string(tuner.GetEffect(1) - tuner.GetEffect(0)));
    EXPECT_EQ(capacity.Price(), tuner.GetPrice(0));
    EXPECT_EQ(capacity.SpriteName(), "ui_tower_key_more_inventory");
    EXPECT_FALSE(capacity.Purchase()) << "one gem short";
    common.MagicStone.SetValue(tuner.GetPrice(0));
    EXPECT_TRUE(capacity.Purchase());
    EXPECT_EQ(common.MaxTowerKeyLevel.Value(), 1);
    EXPECT_EQ(common.MagicStone.Value(), 0);

    common.MaxTowerKeyLevel.SetValue(tuner.MaxLevel());
    common.MagicStone.SetValue(1000);
    EXPECT_EQ(capacity.Quantity(), "Max");
    EXPECT_EQ(capacity.PriceText(), "-");
    EXPECT_EQ(capacity.Price(), 0);
    EXPECT_FALSE(capacity.Purchase());
    EXPECT_EQ(common.MaxTowerKeyLevel.Value(), tuner.MaxLevel());
    EXPECT_EQ(common.MagicStone.Value(), 1000);

    const Row pack(Item::Key1);
    Model::BattleTowerStatus& keys = Model::BattleTowerStatus::Instance();
    keys.KeyQuantity.SetValue(Tower().MaxKeyQuantity());
    EXPECT_EQ(pack.SpriteName(), "ui_store_key_1");
    EXPECT_TRUE(pack.Purchase());
    EXPECT_EQ(keys.KeyQuantity.Value(), Tower().MaxKeyQuantity() + Model::PurchaseModel::Instance().GemToKey(0));
    EXPECT_EQ(common.MagicStone.Value(), 1000 - Model::PurchaseModel::Instance().GemToKeyPrice(0));
}

// The entry question answers once: yes tapped twice spends two keys for one fight, and a second question does not
// open over the first.
TEST_F(TowerViews, ADoubleYesSpendsTwoKeysForOneFight)
{
    Model::BattleTowerStatus& keys = Model::BattleTowerStatus::Instance();
    keys.KeyQuantity.SetValue(10);
    View::BattleTowerYesOrNoPopup* popup = View::BattleTowerYesOrNoPopup::Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(View::BattleTowerYesOrNoPopup::Show(), popup);
    int fights = 0;
    popup->Setup(
        "enter?",
        [&] {
            keys.ConsumeKey();
            ++fights;
        },
        nullptr);
    Run(1);
    popup->Yes();
    popup->Yes();
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(keys.KeyQuantity.Value(), 8);
    EXPECT_EQ(View::BattleTowerYesOrNoPopup::Instance(), nullptr);
    Run(10);
}

// The countdown counts three seconds of game time after its panel pops in, stands still while paused, and only
// then lets the fight run.
TEST_F(TowerViews, TheCountdownStandsStillWhilePaused)
{
    Tower().PrepareBattle(PlainFloor(2, 1), nullptr);
    ground->PlacingHeros();
    Run(6, 0.1);
    ASSERT_EQ(ground->CountDownSec(), View::BattleGround::CountDownStart) << "the panel has popped in";
    ground->PauseBattle();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    Run(50, 0.1);
    EXPECT_EQ(ground->CountDownSec(), View::BattleGround::CountDownStart);
    EXPECT_FALSE(ground->IsFighting());
    ground->ResumeBattle();
    Run(25, 0.1);
    EXPECT_GT(ground->CountDownSec(), 0);
    EXPECT_FALSE(ground->IsFighting());
    Run(10, 0.1);
    EXPECT_TRUE(ground->IsFighting());
    EXPECT_EQ(ground->CountDownSec(), 0);
}

// Every figure, HP label and mark of the fighters draws under the countdown, the pause overlay and the result, which
// draws over the overlay too.
TEST_F(TowerViews, TheCountdownThePauseOverlayAndTheResultDrawOverTheFighters)
{
    Tower().PrepareBattle(PlainFloor(3, 1), nullptr);
    ground->PlacingHeros();
    Run(2, 0.1);
    ground->PauseBattle();
    const UI::DrawOrder& order = UI::DrawOrder::Current();
    std::vector<UI::DrawOrder::Key> fighters;
    const std::function<void(const Engine::GameObject&)> collect = [&](const Engine::GameObject& object) {
        if (object.GetComponent<UI::Widget>() != nullptr) {
            fighters.push_back(order.KeyOf(object));
        }
        for (const Engine::Transform* child : object.GetTransform().Children()) {
            collect(child->Owner());
        }
    };
    for (const bool isEnemy : {false, true}) {
        for (const View::HeroObjectBase* fighter : isEnemy ? Tower().Enemies() : Tower().Allies()) {
            collect(fighter->Owner());
        }
    }
    ASSERT_GT(fighters.size(), 4u * 2);
    const UI::DrawOrder::Key topFighter = *std::max_element(fighters.begin(), fighters.end());
    const UI::DrawOrder::Key countdown = order.KeyOf(UI::Layout::BindObject(*ground, "CountDownPanel/Plate"));
    const UI::DrawOrder::Key overlay = order.KeyOf(UI::Layout::BindObject(*ground, "PauseButton/Shade"));
    const UI::DrawOrder::Key banner = order.KeyOf(*result->ClearReward);
    EXPECT_LT(topFighter, countdown);
    EXPECT_LT(topFighter, overlay);
    EXPECT_LT(overlay, banner);
}

bool shown(const Engine::GameObject* part)
{
    return part->ActiveSelf();
}

// The result reveals a part every 0.6 s of game time once its panel has opened, and nothing while paused; a touch
// in the first wait reveals nothing more, and the next touch closes it.
TEST_F(TowerViews, TheResultRevealsStepByStepAndATouchCutsItShort)
{
    Tower().PrepareBattle(PlainFloor(1, 1), nullptr);
    result->Win();
    Run(3, 0.1);
    ASSERT_TRUE(result->IsShowing());
    Run(5, 0.1);
    EXPECT_FALSE(shown(result->ClearReward)) << "0.5 s after the panel opened";
    Run(2, 0.1);
    EXPECT_TRUE(shown(result->ClearReward));
    EXPECT_FALSE(shown(result->BattleReward));
    Engine::Time::SetTimeScale(0);
    Run(20, 0.1);
    EXPECT_FALSE(shown(result->BattleReward)) << "paused";
    Engine::Time::SetTimeScale(1);
    Run(7, 0.1);
    EXPECT_TRUE(shown(result->BattleReward));
    EXPECT_FALSE(shown(result->BottomUI));
    Run(7, 0.1);
    EXPECT_TRUE(shown(result->BottomUI));

    result->Win();
    Run(3, 0.1);
    result->CloseButton();
    Run(30, 0.1);
    EXPECT_FALSE(shown(result->ClearReward)) << "cut short";
    EXPECT_TRUE(result->IsShowing());
    result->CloseButton();
    EXPECT_FALSE(result->IsShowing());
}

// The screen's list as it is built when the screen opens: on a first visit floors 3 down to 0 with floor 0
// selected; with every floor cleared, a cell for the floors to come on top and the last floor selected, the list
// scrolled back to where it first dropped in.
TEST_F(TowerViews, PrepareTowerBuildsTheListHighestFloorFirst)
{
    Engine::GameObject& screen = Engine::Resources::LoadPrefab(View::BattleTowerEntranceViewController::PrefabPath)
                                     ->Instantiate(Engine::SceneManager::GetActiveScene());
    Run(1);
    View::BattleTowerScrollView& list = *View::BattleTowerEntranceViewController::Instance()->Tower;
    const auto floorAt = [&list](std::size_t i) {
        return static_cast<const View::BattleTowerCellData&>(*list.Grid->GetCellData(i)).Floor();
    };
    EXPECT_EQ(list.PrepareTower(), 0);
    ASSERT_EQ(list.Grid->MaxCellData(), 4u);
    EXPECT_EQ(floorAt(0), 3);
    EXPECT_EQ(floorAt(3), 0);
    ASSERT_NE(list.SelectedCell(), nullptr);
    EXPECT_EQ(list.SelectedCell()->Floor(), 0);

    // The list stands where it dropped in the first time, whatever scroll the visit left.
    QMViewController::UIReuseScrollView& view = *list.Grid->m_ReuseScrollView;
    list.FinishDrop();
    const Engine::Vector3 dropped = view.GetTransform().LocalPosition();
    view.MoveRelative({0, 300, 0});

    const int last = Tower().MaxFloor() - 1;
    Model::BattleTowerStatus::Instance().LastClearFloor.SetValue(last);
    EXPECT_EQ(list.PrepareTower(), last);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalPosition().y, dropped.y);
    EXPECT_EQ(list.Grid->MaxCellData(), static_cast<std::size_t>(last + 2));
    EXPECT_EQ(floorAt(0), last + 1) << "the floors to come";
    EXPECT_EQ(list.SelectedCell()->Floor(), last);
    screen.Destroy();
    Run(1);
}

// A floor with a class limit shows a figure of each allowed class, borrowed from the heroes' pool on the tower's
// own sorting layer; the next floor without a limit gives them back and says that every hero may fight.
TEST_F(TowerViews, TheFloorPanelBorrowsTheAllowedClassesFiguresAndGivesThemBack)
{
    Engine::GameObject& screen = Engine::Resources::LoadPrefab(View::BattleTowerEntranceViewController::PrefabPath)
                                     ->Instantiate(Engine::SceneManager::GetActiveScene());
    Run(1);
    View::BattleTowerFloorInformation& panel = *View::BattleTowerEntranceViewController::Instance()->InformationPanel;
    const int limited = 49;
    const Model::BattleTowerInfo* info = Tower().GetInfo(limited);
    ASSERT_NE(info, nullptr);
    panel.SetFloor(limited);
    EXPECT_EQ(panel.BorrowedFigures(), info->HeroLimit.size());
    EXPECT_FALSE(panel.CanJoinHeros->Owner().ActiveSelf());
    const std::size_t idle = Controller().Animations().IdleCount();
    panel.SetFloor(0);
    EXPECT_EQ(panel.BorrowedFigures(), 0u);
    EXPECT_EQ(Controller().Animations().IdleCount(), idle + info->HeroLimit.size()) << "every figure back in the pool";
    EXPECT_TRUE(panel.CanJoinHeros->Owner().ActiveSelf());
    EXPECT_EQ(panel.CanJoinHeros->Text(), Model::TextManager::Instance().Get("BattleTowerAllMembers"));
    screen.Destroy();
    Run(1);
}

// A tap on the question's yes while a fade still runs spends no keys: that fade would drop the entry's own, and
// the fight with it. Once the fade is over the same entry spends two keys and prepares the fight.
TEST_F(TowerViews, AnEntryDuringAFadeSpendsNoKeys)
{
    View::ScreenChanger::RegisterPrefab();
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    Engine::GameObject& fade = Engine::Resources::LoadPrefab(View::ScreenChanger::PrefabPath)->Instantiate(scene);
    Engine::GameObject& screen
        = Engine::Resources::LoadPrefab(View::BattleTowerEntranceViewController::PrefabPath)->Instantiate(scene);
    Run(1);
    Model::BattleTowerStatus& keys = Model::BattleTowerStatus::Instance();
    keys.KeyQuantity.SetValue(10);
    const Model::BattleTowerData& floor = PlainFloor(1, 1);
    View::ScreenChanger::Instance()->StartBlackTween(true, nullptr);
    View::BattleTowerEntranceViewController::EnterBattle(floor, nullptr);
    EXPECT_EQ(keys.KeyQuantity.Value(), 10);
    Run(10, 0.1);
    View::ScreenChanger::Instance()->StartBlackTween(false, nullptr);
    Run(10, 0.1);
    ASSERT_FALSE(View::ScreenChanger::Instance()->IsWorking());
    View::BattleTowerEntranceViewController::EnterBattle(floor, nullptr);
    EXPECT_EQ(keys.KeyQuantity.Value(), 8);
    Run(10, 0.1);
    EXPECT_TRUE(Tower().IsFighting());
    screen.Destroy();
    fade.Destroy();
    Run(1);
}

} // namespace
