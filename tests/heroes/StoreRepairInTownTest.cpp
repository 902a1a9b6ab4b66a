// The maintenance popup's repair in a built town: the strip's building shows the repair at once.
#include <gtest/gtest.h>

#include "data/Land.h"
#include "data/LandStatus.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/popup/HeroPopupPrefabs.h"
#include "heroes/popup/MaintainCell.h"
#include "heroes/popup/MaintainCellData.h"
#include "heroes/popup/MaintainPopup.h"
#include "tests/town/TownViewFixture.h"
#include "town/view/StoreCell.h"
#include "town/view/StoreImage.h"
#include "town/view/TownStrip.h"

namespace {

// Puts the maintenance popup's templates on top of the town fixture, so that the popup and a live
// strip can be open together.
class StoreRepairInTownTest : public TownTests::TownViewFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the templates are added to the town it prepares.
        TownViewFixture::SetUp();
        // As the game's town scene registers them when it is built.
        View::HeroPopupPrefabs::Register();
    }

    // The strip's cell of the first land.
    static View::StoreCell* firstStoreCell()
    {
        View::StoreCell* found = nullptr;
        View::TownStrip::Instance()->Grid->IterateAction([&found](QMViewController::UIReuseScrollViewCell& cell) {
            auto* store = dynamic_cast<View::StoreCell*>(&cell);
            // The first filled cell is kept and later ones are ignored. Cells without data are
            // passed over.
            if (found == nullptr && store != nullptr && store->Data() != nullptr) {
                found = store;
            }
        });
        return found;
    }
};

TEST_F(StoreRepairInTownTest, ARepairedStoreStandsRepairedOnTheStripBeforeTheNextFrame)
{
    Model::HeroModel::Instance().loadDataFile();
    Model::Land& land = Model::LandStatus::Instance().getLand(0);
    ASSERT_EQ(land.getState(), Model::Land::State::Store);
    // The store is broken before BuildTown, so the strip draws it broken from the beginning; the
    // IsBroken check below confirms it.
    land.setState(Model::Land::State::BrokenStore);
    BuildTown();
    Frames(2);
    View::StoreCell* cell = firstStoreCell();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->m_storeImage->IsBroken());

    View::MaintainPopup* popup = View::MaintainPopup::Open();
    ASSERT_NE(popup, nullptr);
    Frames(24);
    View::MaintainCell* row = nullptr;
    popup->Grid->IterateAction([&row](QMViewController::UIReuseScrollViewCell& shown) {
        if (auto* maintain = dynamic_cast<View::MaintainCell*>(&shown);
            maintain != nullptr && shown.Data() != nullptr) {
            row = maintain;
        }
    });
    ASSERT_NE(row, nullptr);
    // No frame runs between the repair and the checks. The image must therefore change within the
    // RepairStore call itself; one that waited for the next update would still show as broken
    // here.
    row->RepairStore();
    EXPECT_EQ(land.getState(), Model::Land::State::Store);
    EXPECT_FALSE(cell->m_storeImage->IsBroken());
}

} // namespace
