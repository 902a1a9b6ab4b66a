/*
 * Renders a new town and then a grown one through the view fixture and saves pictures of both.
 * Between the two builds the views are gone, and the grown state is written straight into the
 * models for the second build to read. Decorations are the exception: they go through the live
 * planes once the views stand again. The pictures are meant for the eye, so the checks on them are
 * coarse.
 */
#include <string>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/RoadStatus.h"
#include "data/ZadaradeveStatus.h"
#include "tests/support/Screenshot.h"
#include "tests/town/TownViewFixture.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/view/BackPlane.h"
#include "town/view/DecorationPlane.h"
#include "town/view/FrontPlane.h"
#include "town/view/SkyPlane.h"

namespace TownTests {
namespace {

// Writes what a player sees of a new town and of a grown one, for a look at 1:1.
class TownScreenshotTest : public TownViewFixture {
protected:
    // The row is an index into the lane's decoration data. An ASSERT in a helper ends only the
    // helper, so after a refused item the test still places the rest.
    static void place(int lane, int row, int slot)
    {
        View::DecorationPlane& plane = Plane(lane);
        auto item = plane.CreateItem(*Model::DecorationModel::Instance().GetPlaneData(lane).at(row));
        item->SetFirstSlotIndex(slot);
        ASSERT_TRUE(plane.SetItem(item)) << "lane " << lane << " row " << row << " slot " << slot;
    }

    void shoot(const std::string& name)
    {
        const std::filesystem::path file = ScreenshotFolder() / ("valorkeep-town-" + name + ".png");
        Ui().Loop().SaveScreenshot(file);
        // The picture is read back from the saved file, so the two colour checks judge what was
        // stored on disk.
        const TestSupport::Screenshot shot(file);
        ASSERT_TRUE(shot.Loaded());
        // Sky at the top, grass at the foot: the strip fills the window.
        const TestSupport::Screenshot::Rgba sky = shot.At(720, 4);
        EXPECT_GT(sky[2], sky[0]) << "blue sky at the top";
        const TestSupport::Screenshot::Rgba grass = shot.At(720, 755);
        EXPECT_GT(grass[1], grass[2]) << "green grass at the foot";
    }
};

TEST_F(TownScreenshotTest, ANewTownAndATownOfEightStores)
{
    BuildTown();
    Frames(4);
    shoot("new");
    DestroyTown();

    // Eight stores in every look: built, under construction in both steps, broken, enhanced and epic.
    for (int type : {1, 2, 3, 4, 18, 19}) {
        PutFinishedStore(type);
    }
    Model::ZadaradeveStatus::Instance().getStatus(1).LevelUp();
    Model::ZadaradeveStatus::Instance().getStatus(2).Upgrade();
    Model::ZadaradeveStatus::Instance().getStatus(3).Upgrade();
    Model::ZadaradeveStatus::Instance().getStatus(3).LevelUp();
    Model::LandStatus& lands = Model::LandStatus::Instance();
    lands.getLand(4).setState(Model::Land::State::BrokenStore);
    SetWallet(0, 0);
    Model::LandStatus::Instance().BuyStoreOnNewLand(6, 600);
    // The land was bought on the record directly, so the road record has to be told of it too.
    Model::RoadStatus::Instance().landPurchased();
    // Leaves 500 of the 600 seconds, so the store is still a building site in the pictures.
    Model::LandStatus::Instance().DoConstruction(100);
    Model::RoadStatus& roads = Model::RoadStatus::Instance();
    for (int i = 0; i < roads.Count(); ++i) {
        // Gives neighbouring roads different levels that rise by land: slots 0 to 3 get 0, 1, 2, 0
        // and slot 4 gets 4 + 1 = 5. Slot 29 would get 28 + 2 = 30 and is held at 29.
        roads.getRoad(i).Level.SetValue(std::min(29, (i / 4) * 4 + i % 3));
    }
    Model::CommonStatus::DungeonFloor(0)->SetValue(62);
    Model::ZadaradeveStatus::Instance().OpenSClassStore();

    BuildTown();
    for (const auto& [lane, row, slot] : {std::tuple{0, 0, 0}, {0, 3, 2}, {0, 8, 6}, {0, 1, 9}, {0, 30, 12},
             {0, 2, 14}, {0, 9, 16}, {0, 13, 19}, {1, 0, 0}, {1, 6, 2}, {1, 3, 5}, {1, 8, 7}, {1, 1, 10},
             {1, 31, 12}, {2, 0, 0}, {2, 1, 2}, {2, 30, 3}, {2, 6, 5}, {2, 3, 7}}) {
        place(lane, row, slot);
    }
    Frames(30);
    shoot("grown-front");
    ScrollTo(-1300);
    Frames(30);
    shoot("grown-stores");
    ScrollTo(-1580);
    Frames(30);
    shoot("grown-end");
}

} // namespace
} // namespace TownTests
