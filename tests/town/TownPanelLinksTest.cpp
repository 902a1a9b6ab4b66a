#include <gtest/gtest.h>

#include "data/ZadaradeveStatus.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollViewCell.h"
#include "shell/ResolutionHelper.h"
#include "tests/town/TownViewFixture.h"
#include "town/LandStoreModel.h"
#include "town/panel/InGamePanel.h"
#include "town/view/RoadCell.h"
#include "town/view/RoadViewController.h"
#include "town/view/StoreCell.h"
#include "town/view/TownStrip.h"

namespace TownTests {
namespace {

using View::InGamePanel;

// The town panel's strip controls over the town strip, linked as the game links them.
class TownPanelLinksTest : public TownViewFixture {
protected:
    static InGamePanel& panel() { return *InGamePanel::Instance(); }

    static float cellX(int land)
    {
        float x = -1;
        View::TownStrip::Instance()->Grid->IterateAction([&](QMViewController::UIReuseScrollViewCell& cell) {
            if (cell.Data() != nullptr && cell.Data()->Index() == land && cell.Owner().ActiveSelf()) {
                x = cell.GetTransform().LocalPosition().x;
            }
        });
        return x;
    }
};

// The heroes walk to a store's door: the middle of its cell, on the stores' foot line.
TEST_F(TownPanelLinksTest, AStorePositionIsItsCellsDoor)
{
    PutFinishedStore(1);
    BuildTown();
    for (int land : {0, 1}) {
        const Engine::Vector3 door = panel().getStorePosition(land);
        EXPECT_EQ(door.x, cellX(land) + 108) << land;
        EXPECT_EQ(door.y, ResolutionHelper::StorePositionY()) << land;
    }
}

// An open S-class store stands after the gacha store and moves every store, road and the store doors along by
// its width; a closed one takes no room. A second town (a scene reload) widens its front only once.
TEST_F(TownPanelLinksTest, AnOpenSClassStoreWidensTheVillageFrontOnceAndMovesTheStoresAlong)
{
    // The front without anything a town added: a town built earlier in the run may have widened it.
    const auto plainStart = static_cast<float>(
        ResolutionHelper::VillageEntrySpace + ResolutionHelper::SuperHeroHouseWidth + ResolutionHelper::GotchaStoreWIdth);
    BuildTown();
    Frames(1);
    EXPECT_FALSE(View::TownStrip::Instance()->SClassStore->Owner().ActiveSelf());
    EXPECT_EQ(cellX(0), plainStart);
    DestroyTown();

    Model::ZadaradeveStatus::Instance().OpenSClassStore();
    for (int town = 0; town < 2; ++town) {
        BuildTown();
        Frames(2);
        const View::TownStrip& strip = *View::TownStrip::Instance();
        ASSERT_TRUE(strip.SClassStore->Owner().ActiveSelf()) << town;
        const int width = strip.SClassStore->Width();
        EXPECT_EQ(width, 216);
        EXPECT_EQ(static_cast<float>(ResolutionHelper::StoreStartPositionX()), plainStart + width) << town;
        EXPECT_EQ(cellX(0), plainStart + width) << town;
        EXPECT_EQ(panel().getStorePosition(0).x, plainStart + width + 108) << town;
        EXPECT_EQ(View::RoadViewController::Instance()->Cells().front()->GetTransform().LocalPosition().x,
            plainStart + width)
            << town;
        DestroyTown();
    }
}

// A saved town comes back with its build score unknown; the strip's start counts it again, so the growth rate
// and the purchases it gates follow the town.
TEST_F(TownPanelLinksTest, AStartedTownCountsItsBuildScore)
{
    PutFinishedStore(1);
    Model::LandStoreModel::Instance().InitAsFirstPlay();
    ASSERT_EQ(Model::LandStoreModel::Instance().BuildScore(), 0);
    BuildTown();
    EXPECT_EQ(Model::LandStoreModel::Instance().BuildScore(), 200 + 300);
}

// The town's drag area covers the whole window, under the panels: a tap on a panel button reaches the button.
TEST_F(TownPanelLinksTest, APanelButtonOverTheTownTakesItsTap)
{
    BuildTown();
    Frames(2);
    Engine::GameObject* lock = Engine::FindObjectByName("ScrollLock");
    ASSERT_NE(lock, nullptr);
    const UI::Rect area = lock->GetComponent<UI::Widget>()->WorldRect();
    Ui().Tap((area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2);
    EXPECT_TRUE(panel().IsScrollLocked());
}

TEST_F(TownPanelLinksTest, TheScrollButtonsShowOnlyWhileTheTownCanMoveThatWay)
{
    PutFinishedStore(1);
    PutFinishedStore(2);
    BuildTown();
    Frames(2);
    EXPECT_TRUE(panel().ScrollToEndButton->Owner().ActiveSelf());
    EXPECT_FALSE(panel().ScrollToFrontButton->Owner().ActiveSelf());
    panel().ScrollToEnd();
    Frames(60);
    EXPECT_FALSE(panel().ScrollToEndButton->Owner().ActiveSelf());
    EXPECT_TRUE(panel().ScrollToFrontButton->Owner().ActiveSelf());
    panel().ScrollToFront();
    Frames(60);
    EXPECT_TRUE(panel().ScrollToEndButton->Owner().ActiveSelf());
    EXPECT_FALSE(panel().ScrollToFrontButton->Owner().ActiveSelf());
}

} // namespace
} // namespace TownTests
