// The town's views over the dungeon's real links, as the game installs them: the building popup's effects are the
// dungeon's own, and the road keeps the citizens away while a boss is fought.
#include <string>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "dungeon/BossBooking.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/dungeon/FieldViewFixture.h"
#include "tests/dungeon/HeroFieldFixture.h"
#include "town/BuildingTouchPopup.h"
#include "town/CitizenModel.h"
#include "town/TownPopups.h"
#include "town/view/Citizen.h"
#include "town/view/RoadViewController.h"

namespace DungeonTest {
namespace {

// The effects of a kind directly under `parent`, by the resource they were made of.
int effectsUnder(const Engine::GameObject& parent, const std::string& kind)
{
    int count = 0;
    for (const Engine::Transform* child : parent.GetTransform().Children()) {
        count += child->Owner().Name().find(kind) != std::string::npos ? 1 : 0;
    }
    return count;
}

class BuildingPopupEffectsTest : public HeroFieldFixture { };

TEST_F(BuildingPopupEffectsTest, TouchesPlayTheDungeonsTouchEffectAndTheFinishedStoreItsFireworks)
{
    constexpr int Store = 5;
    Model::LandStatus::Instance().BuyStoreOnNewLand(Store, 1.5f);
    // As the town panels register them when they are built.
    View::RegisterTownPopups();
    ASSERT_TRUE(View::BuildingTouchPopup::Open(Store));
    Run(20, 0.05);
    View::BuildingTouchPopup* popup = View::BuildingTouchPopup::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->BackgroundObject, nullptr);
    ASSERT_EQ(effectsUnder(*popup->BackgroundObject, "Touch"), 0);

    ui->Tap(0, 0);
    EXPECT_EQ(effectsUnder(*popup->BackgroundObject, "Touch"), 1);
    EXPECT_EQ(effectsUnder(*popup->EffectPosition, "Fireworks"), 0);

    // The second touch ends the construction of 1.5 s.
    ui->Tap(0, 0);
    EXPECT_EQ(effectsUnder(*popup->EffectPosition, "Fireworks"), 1);
    for (const Engine::Transform* child : popup->EffectPosition->GetTransform().Children()) {
        EXPECT_EQ(child->LocalPosition(), View::BuildingTouchPopup::FireworksAt);
    }
}

class RoadDuringABossTest : public FieldViewFixture {
protected:
    // Every placed citizen's figure is shown.
    static bool citizensShown()
    {
        bool any = false;
        for (int i = 0; i < Model::CitizenModel::Citizens; ++i) {
            if (const View::Citizen* citizen = View::Citizen::Placed(i)) {
                any = true;
                if (!citizen->Owner().ActiveSelf()) {
                    return false;
                }
            }
        }
        return any;
    }
};

TEST_F(RoadDuringABossTest, LeavingTheRoadUpgradeBringsTheCitizensBackOnlyWhenNoBossIsFought)
{
    SetFloor(0, 60);
    BuildField();
    Model::CitizenModel::Instance().SetCitizenInVillage();
    View::RoadViewController* roads = View::RoadViewController::Instance();
    ASSERT_NE(roads, nullptr);
    ASSERT_TRUE(citizensShown());

    roads->UpgradeModeButton();
    EXPECT_FALSE(citizensShown());
    roads->UpgradeModeButton();
    EXPECT_TRUE(citizensShown());

    Model::BossBooking& booking = Model::BossBooking::Instance();
    booking.Update(600.0f, false);
    booking.BossMonsterEntranceButton();
    Prepare();
    ASSERT_TRUE(booking.IsBossNow());
    roads->UpgradeModeButton();
    roads->UpgradeModeButton();
    EXPECT_FALSE(citizensShown()) << "the boss fight keeps the citizens away";
}

} // namespace
} // namespace DungeonTest
