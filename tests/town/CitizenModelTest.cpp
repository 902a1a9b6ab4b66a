/*
 * Checks how the citizen model derives the held citizen, the next rescue floor and the number
 * already rescued from the floor of dungeon 0. Each case sets that floor on the shared status
 * singleton, then queries the model or has it fire its signals. The signal handlers collect
 * citizen numbers in sets, which are compared with the expected ones.
 */
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "tests/town/TownFixture.h"
#include "town/CitizenModel.h"

using namespace Model;

namespace {

class CitizenModelTest : public TownTests::TownFixture {
protected:
    static void SetFloor(int floor) { CommonStatus::DungeonFloor(0)->SetValue(floor); }
    CitizenModel& model = CitizenModel::Instance();
};

TEST_F(CitizenModelTest, CaptiveRescueFloorAndRescuesFollowTheNormalFloor)
{
    struct Case {
        int floor;
        int captive, rescueFloor, rescued, rescueFame;
    };
    // In each row the captive is the rescued count modulo ten, so 11 rescued at floor 150 means
    // citizen 1 is held again. Fame is paid only where the floor is itself a rescue floor: 10
    // pays, 9 and 99 do not.
    const Case cases[] = {
        {0, 0, 5, 0, 0},
        {4, 0, 5, 0, 0},
        {5, 1, 10, 1, 1000},
        {9, 1, 10, 1, 0},
        {10, 2, 20, 2, 2000},
        {99, 9, 100, 9, 0},
        {100, 0, 150, 10, 10000},
        {149, 0, 150, 10, 0},
        {150, 1, 200, 11, 10000},
        {600, 0, 650, 20, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        SetFloor(c.floor);
        EXPECT_EQ(model.CurrentKidnapedCitizen(), c.captive);
        EXPECT_EQ(model.CurrentKidnapedCitizenRescueWave(), c.rescueFloor);
        EXPECT_EQ(model.NumberOfRescuedCitizen(), c.rescued);

        CommonStatus::Instance().Fame.SetValue(0);
        model.RescueKidnapedCitizen();
        EXPECT_EQ(CommonStatus::Instance().Fame.Value(), c.rescueFame);
    }
    // The floor is still 600 from the last row, so this is 20 rescued times a bonus of 1.
    EXPECT_EQ(model.NumberOfRescuedCitizen() * CommonHeader::Instance().CitizenRescueTouchGoldBonus.Value(), 20);
}

TEST_F(CitizenModelTest, RescuedCitizensWalkInTheTownAndTheCaptiveLeavesIt)
{
    std::set<int> placed;
    std::set<int> kidnapped;
    const QMModel::Connection placing = model.CitizenPlaced.Connect([&](int citizen) { placed.insert(citizen); });
    const QMModel::Connection kidnapping
        = model.CitizenKidnapped.Connect([&](int citizen) { kidnapped.insert(citizen); });
    // Both sets are emptied first, so they hold the signals of this floor alone.
    auto walkersAt = [&](int floor) {
        placed.clear();
        kidnapped.clear();
        SetFloor(floor);
        model.SetCitizenInVillage();
    };

    walkersAt(4);
    EXPECT_TRUE(placed.empty());
    walkersAt(5);
    EXPECT_EQ(placed, (std::set<int>{0}));
    walkersAt(100);
    // Ten rescues are counted at floor 100, but citizen 0 is captive again and must not walk as
    // well.
    EXPECT_EQ(kidnapped, (std::set<int>{0}));
    EXPECT_EQ(placed, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Once the normal dungeon is cleared nobody is held any more.
    walkersAt(CommonHeader::Instance().NormalDungeonClearFloor.Value());
    EXPECT_TRUE(kidnapped.empty());
    EXPECT_EQ(placed.size(), 10u);
}

TEST(CitizenSkin, NamesTheTenCitizensAndRefusesOthers)
{
    // The leading number is the citizen plus 23, the trailing one the citizen plus 1.
    EXPECT_EQ(CitizenModel::CitizenSkin(0), "23_citizen01");
    EXPECT_EQ(CitizenModel::CitizenSkin(9), "32_citizen10");
    EXPECT_THROW(CitizenModel::CitizenSkin(10), std::invalid_argument);
    EXPECT_THROW(CitizenModel::CitizenSkin(-1), std::invalid_argument);
}

} // namespace
