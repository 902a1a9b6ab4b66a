/*
 * Checks the town's lands and roads: their saved images, the building of stores, and the map from
 * store class to land. A purchase opens a land with four roads, starts construction and tells the
 * town link to recount its build score, so the tests follow one call through LandStatus,
 * RoadStatus, PackageStatus and the fake town. A store class may stand on one land at most, and
 * loads, purchases, forced stores and switches are each held to that. Malformed data shows in two
 * ways: Load returns false for contents it refuses and throws StreamError for short data or a
 * wrong tag.
 */
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "data/StoreType.h"
#include "data/link/IHeroRecordsLink.h"
#include "tests/data/ByteBuilder.h"
#include "tests/data/FakeTownRecords.h"

using Model::Land;
using Model::LandStatus;
using Model::PackageApplyStatus;
using Model::PackageStatus;
using Model::RoadStatus;
using QMModel::MemoryStream;
using QMModel::StreamError;
using TestData::ByteBuilder;
using State = Model::Land::State;
namespace HeroClass = Model::HeroClass;

namespace {

// The first four bytes of an image at global versions 2 and 3; a list that meets the other's tag
// throws.
constexpr std::uint32_t LandTag = 0x1A05DABE;
constexpr std::uint32_t RoadTag = 0x80AD57A7;

// One land as stored, in this order, four bytes a field and 16 in all.
struct StoredLand {
    std::int32_t state;
    std::int32_t type;
    float spent;
    float time;
};

// Tag, local version and count take 12 bytes before the lands, so an image of two lands is 44
// bytes long. The tests below cut images at these offsets.
std::vector<std::uint8_t> landImage(const std::vector<StoredLand>& stored, std::int32_t localVersion = 0)
{
    ByteBuilder b;
    b.U32(LandTag).I32(localVersion).I32(static_cast<std::int32_t>(stored.size()));
    for (const StoredLand& land : stored) {
        b.I32(land.state).I32(land.type).F32(land.spent).F32(land.time);
    }
    return b.Bytes();
}

// The heroes' store rows: a store class's build time is ten seconds a class number.
class TenSecondsAClass final : public Model::IHeroRecordsLink {
public:
    float DefaultBuildTime(std::int32_t storeType) override { return 10.0f * static_cast<float>(storeType); }

private:
    // Puts the rows in place while the object exists, so a test has store tables from the point
    // where it declares one.
    QMModel::LinkUse<Model::IHeroRecordsLink, Model::NullHeroRecordsLink> m_use{Model::HeroRecordsLink, *this};
};

bool merchantPackageSet()
{
    return PackageStatus::Instance().IsSet(PackageApplyStatus::PKG_No6_Merchant);
}

class LandRoadTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Roads and packages are singletons shared by the whole test program, so what an earlier
        // test left in them is cleared here. The lands are a fresh object for each test.
        RoadStatus::Instance().Reset();
        PackageStatus::Instance().Reset();
        lands.Initialize();
    }

    std::vector<std::uint8_t> saved()
    {
        MemoryStream stream;
        lands.Save(stream);
        return stream.Bytes();
    }

    // Reads with the full header of global version 3. A StreamError passes through to the test, so
    // false means that the image could be read but was refused.
    bool load(const std::vector<std::uint8_t>& bytes)
    {
        MemoryStream stream(bytes);
        return lands.Load(stream, 3);
    }

    // Counts the build scores and puts a new town's stores as a test says.
    TestData::FakeTownRecords town;
    // Declared after the town, so the town link is installed before the lands exist and is still
    // there when they are destroyed.
    LandStatus lands;
};

} // namespace

TEST(Land, StoredStateOutsideTheKnownOnesReadsAsClosed)
{
    Land land;
    // State 7 lies outside the known ones. The land reads as closed and offers no store, though
    // its stored type 5 is kept.
    MemoryStream stream(ByteBuilder().I32(7).I32(5).F32(0).F32(0).Bytes());
    ASSERT_TRUE(land.Load(stream, 0));
    EXPECT_EQ(land.getState(), State::NotOpend);
    EXPECT_EQ(land.Store(), -1);
    EXPECT_EQ(land.StoreType(), 5);

    // Setting an unknown state is ignored, so the raw 7 survives. Once a known state is set, Store
    // gives the kept type again.
    land.setState(static_cast<State>(5));
    EXPECT_EQ(land.LandState.Value(), 7);
    land.setState(State::EmptyLand);
    EXPECT_EQ(land.Store(), 5);
}

TEST(Land, ConstructionRunsOnlyWhileBuilding)
{
    Land closed;
    EXPECT_FALSE(closed.StartBuildStore(3, 10));
    EXPECT_EQ(closed.getState(), State::NotOpend);

    Land instant(State::EmptyLand);
    // With a build time of zero the progress is 1 at once rather than a division by zero, and even
    // a step of no time finishes the store.
    ASSERT_TRUE(instant.StartBuildStore(3, 0));
    EXPECT_EQ(instant.ConstructionProgress(), 1.0f);
    EXPECT_TRUE(instant.doConstruction(0));
    EXPECT_EQ(instant.getState(), State::Store);
    // A finished store takes no more construction and no new store, so the true result that
    // reports completion comes once.
    EXPECT_FALSE(instant.doConstruction(1));
    EXPECT_FALSE(instant.StartBuildStore(4, 1));

    Land land(State::EmptyLand);
    ASSERT_TRUE(land.StartBuildStore(9, 10));
    EXPECT_FALSE(land.doConstruction(2.5f));
    EXPECT_EQ(land.ConstructionProgress(), 0.25f);
    // Whole seconds are cut toward zero: 7.5 left shows as 7. After the long step 10 - 22.5 =
    // -12.5 shows as -12, as neither time nor progress is held at its limit.
    EXPECT_EQ(land.RemainSecond(), 7);
    EXPECT_EQ(land.BuildRemainTime(), 7.5f);
    EXPECT_TRUE(land.doConstruction(20));
    EXPECT_EQ(land.BuildSpendTime.Value(), 22.5f);
    EXPECT_EQ(land.ConstructionProgress(), 2.25f);
    EXPECT_EQ(land.RemainSecond(), -12);
}

TEST_F(LandRoadTest, LandsAndRoadsMatchTheirGoldenImages)
{
    // Gives one broken store and one under construction, the two stored states 4 and 2. Two lands
    // bring eight roads, and the seventh is raised to level 3.
    lands.SetLandForce(lands.OpenLand(), 0);
    lands.BuyStoreOnNewLand(5, 60);
    lands.getLand(1).doConstruction(1.5f);
    lands.getLand(0).setState(State::BrokenStore);
    RoadStatus::Instance().getRoad(6).Level.SetValue(3);

    const std::vector<std::uint8_t> landGolden = landImage({{4, 0, 0, 0}, {2, 5, 1.5f, 60}});
    EXPECT_EQ(saved(), landGolden);
    MemoryStream roads;
    RoadStatus::Instance().Save(roads);
    const std::vector<std::uint8_t> roadGolden
        = ByteBuilder().U32(RoadTag).I32(0).I32(8).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(3).I32(0).Bytes();
    EXPECT_EQ(roads.Bytes(), roadGolden);

    LandStatus reloaded;
    // A list is initialized before it loads, just as the fixture does with its own.
    reloaded.Initialize();
    MemoryStream landStream(landGolden);
    ASSERT_TRUE(reloaded.Load(landStream, 3));
    EXPECT_EQ(reloaded.Count(), 2);
    EXPECT_EQ(reloaded.getLandState(0), State::BrokenStore);
    EXPECT_EQ(reloaded.getLand(1).BuildTime.Value(), 60.0f);
    EXPECT_EQ(reloaded.FindStoreIndex(0), 0);
    EXPECT_EQ(reloaded.FindStoreIndex(5), 1);
    // Both lands count when construction is included. Without it the broken store is still
    // counted, which leaves 1.
    EXPECT_EQ(reloaded.StoreCountInclusiveConstruction(), 2);
    EXPECT_EQ(reloaded.StoreCountExclusiveConstuction(), 1);

    RoadStatus::Instance().Reset();
    MemoryStream roadStream(roadGolden);
    ASSERT_TRUE(RoadStatus::Instance().Load(roadStream, 3));
    EXPECT_EQ(RoadStatus::Instance().Count(), 8);
    // One road at level 3 gives 3, so levels are counted here and not the raised roads.
    EXPECT_EQ(RoadStatus::Instance().LevelUpCount(), 3);
}

TEST_F(LandRoadTest, OnlyLocalVersionZeroIsAccepted)
{
    // An unknown local version is refused with false, without an exception, even when the list is
    // empty.
    EXPECT_FALSE(load(landImage({}, 1)));
    MemoryStream roads(ByteBuilder().U32(RoadTag).I32(1).I32(0).Bytes());
    EXPECT_FALSE(RoadStatus::Instance().Load(roads, 3));
}

TEST_F(LandRoadTest, HeaderFollowsTheGlobalVersion)
{
    const std::vector<std::uint8_t> tagged = landImage({{3, 2, 0, 0}});
    // Dropping 4 bytes removes the tag, which global version 1 does not have. Dropping 8 below
    // also removes the local version, as version 0 has neither.
    MemoryStream untagged(std::vector<std::uint8_t>(tagged.begin() + 4, tagged.end()));
    ASSERT_TRUE(lands.Load(untagged, 1));
    EXPECT_EQ(lands.FindStoreIndex(2), 0);

    MemoryStream bare(std::vector<std::uint8_t>(tagged.begin() + 8, tagged.end()));
    ASSERT_TRUE(lands.Load(bare, 0));
    EXPECT_EQ(bare.Remaining(), 0u);
    EXPECT_EQ(lands.Count(), 1);

    MemoryStream wrongTag(ByteBuilder().U32(RoadTag).I32(0).I32(0).Bytes());
    EXPECT_THROW(lands.Load(wrongTag, 2), StreamError);
}

TEST_F(LandRoadTest, LoadingAgainReplacesTheLists)
{
    const std::vector<std::uint8_t> image = landImage({{3, 1, 0, 0}, {1, 0, 0, 0}, {2, 4, 1, 9}});
    ASSERT_TRUE(load(image));
    // Leaves a mark on land 0, which the second load must clear along with the old lands.
    lands.ChangeAndTestSwitchStatus(0);
    ASSERT_TRUE(load(image));
    EXPECT_EQ(lands.Count(), 3);
    EXPECT_FALSE(lands.isSwitchStatus(0));
    // The second land is empty but carries type 0. It must not be found as the store of class 0.
    EXPECT_EQ(lands.FindStoreIndex(0), -1);
    EXPECT_EQ(lands.FindStoreIndex(4), 2);
    EXPECT_EQ(saved(), image);

    const std::vector<std::uint8_t> roads = ByteBuilder().U32(RoadTag).I32(0).I32(2).I32(1).I32(2).Bytes();
    // Two rounds must leave 2 roads; a load that appended would leave 4.
    for (int round = 0; round < 2; ++round) {
        MemoryStream stream(roads);
        ASSERT_TRUE(RoadStatus::Instance().Load(stream, 3));
    }
    EXPECT_EQ(RoadStatus::Instance().Count(), 2);
}

TEST_F(LandRoadTest, StoredListsThatCannotBeRightFailTheSource)
{
    // The same class twice, a class past the last one, 21, and a negative class. Each of these
    // lands has a store or is building one, so its type has to be valid and unique.
    EXPECT_FALSE(load(landImage({{3, 7, 0, 0}, {4, 7, 0, 0}})));
    EXPECT_FALSE(load(landImage({{3, 22, 0, 0}})));
    EXPECT_FALSE(load(landImage({{2, -1, 0, 0}})));
    // Lands without a store may carry any type.
    EXPECT_TRUE(load(landImage({{1, 7, 0, 0}, {0, 7, 0, 0}, {3, 7, 0, 0}})));
}

TEST_F(LandRoadTest, CountsBeyondTheDataAreShortReads)
{
    // The count promises far more lands than there are bytes. It must end as a short read, not as
    // an attempt to make room for them.
    const std::vector<std::uint8_t> hugeLands = ByteBuilder().U32(LandTag).I32(0).I32(0x7FFFFFFF).Bytes();
    EXPECT_THROW(load(hugeLands), StreamError);
    // Two lands promised, one there.
    std::vector<std::uint8_t> oneShort = landImage({{3, 1, 0, 0}, {3, 2, 0, 0}});
    // Takes off the 16 bytes of the second land and leaves the count at two.
    oneShort.resize(oneShort.size() - 16);
    EXPECT_THROW(load(oneShort), StreamError);

    // At four bytes a road this count needs 2^32 bytes, which wraps to 0 in 32 bits. A length
    // check done in that width would let it pass.
    MemoryStream hugeRoads(ByteBuilder().U32(RoadTag).I32(0).I32(0x40000000).I32(0).Bytes());
    EXPECT_THROW(RoadStatus::Instance().Load(hugeRoads, 3), StreamError);
    EXPECT_THROW(load(ByteBuilder().U32(LandTag).I32(0).I32(-3).Bytes()), StreamError);
}

TEST_F(LandRoadTest, BuyingAStoreOpensALandWithItsRoadsAndStartsBuilding)
{
    for (int type = 0; type < 5; ++type) {
        EXPECT_EQ(lands.BuyStoreOnNewLand(type, 30), type);
    }
    // Five lands with four roads each.
    EXPECT_EQ(RoadStatus::Instance().Count(), 20);
    EXPECT_EQ(lands.getLandState(4), State::UnderContruction);
    // An index just past the list reads as a closed land and does not throw.
    EXPECT_EQ(lands.getLandState(5), State::NotOpend);
    EXPECT_EQ(lands.FindStoreIndex(3), 3);
    EXPECT_EQ(town.buildScores, 5);
    EXPECT_FALSE(merchantPackageSet());

    // Buying the merchant's store also sets its package, which the five stores before it did not.
    EXPECT_EQ(lands.BuyStoreOnNewLand(HeroClass::Merchant, 0), 5);
    EXPECT_TRUE(merchantPackageSet());

    // The step equals the build time of the first five stores, so reaching the time exactly is
    // enough. The sixth, with no build time, finishes in the same step.
    lands.DoConstruction(30);
    EXPECT_EQ(lands.StoreCountExclusiveConstuction(), 6);
}

TEST_F(LandRoadTest, BuyingWithTheTableBuildTimeNeedsTheTables)
{
    // The build time is looked up before a land is opened, so the failure leaves no land behind.
    EXPECT_THROW(lands.BuyStoreOnNewLand(2), std::logic_error);
    EXPECT_EQ(lands.Count(), 0);
    const TenSecondsAClass heroes;
    lands.BuyStoreOnNewLand(2);
    EXPECT_EQ(lands.getLand(0).BuildTime.Value(), 20.0f);
}

TEST_F(LandRoadTest, RefusedPurchaseChangesNothing)
{
    lands.BuyStoreOnNewLand(6, 30);
    // The image is taken before the refused call, so a partial change to the stored lands would
    // show, not just a changed count.
    const std::vector<std::uint8_t> before = saved();
    EXPECT_THROW(lands.BuyStoreOnNewLand(6, 30), std::invalid_argument);
    EXPECT_EQ(lands.Count(), 1);
    EXPECT_EQ(RoadStatus::Instance().Count(), 4);
    EXPECT_EQ(town.buildScores, 1);
    EXPECT_EQ(saved(), before);

    lands.OpenLand();
    // A class that already has a land throws, while having no empty land left returns false. The
    // refused call must leave land 1 empty for class 7, after which class 8 finds no place.
    EXPECT_THROW(lands.BuildStoreToEmptyLand(6, 30), std::invalid_argument);
    EXPECT_EQ(lands.getLandState(1), State::EmptyLand);
    EXPECT_TRUE(lands.BuildStoreToEmptyLand(7, 30));
    EXPECT_FALSE(lands.BuildStoreToEmptyLand(8, 30));
}

TEST_F(LandRoadTest, ForcedStoreKeepsOneLandPerClass)
{
    const int first = lands.OpenLand();
    const int second = lands.OpenLand();
    ASSERT_TRUE(lands.SetLandForce(first, 3));
    EXPECT_EQ(lands.getLandState(first), State::Store);
    EXPECT_FALSE(merchantPackageSet());
    EXPECT_EQ(town.buildScores, 0);

    // A class held by another land is refused, as is an index past the list. Forcing the same
    // class on its own land again succeeds.
    EXPECT_FALSE(lands.SetLandForce(second, 3));
    EXPECT_EQ(lands.getLandState(second), State::EmptyLand);
    EXPECT_FALSE(lands.SetLandForce(2, 4));
    EXPECT_TRUE(lands.SetLandForce(first, 3));

    // The land's old class leaves the map when another takes its place.
    ASSERT_TRUE(lands.SetLandForce(first, HeroClass::Merchant));
    EXPECT_EQ(lands.FindStoreIndex(3), -1);
    EXPECT_EQ(lands.FindStoreIndex(HeroClass::Merchant), first);
    EXPECT_TRUE(merchantPackageSet());
    EXPECT_TRUE(lands.SetLandForce(second, 3));

    // A load refuses a class that appears twice, so reading the result back proves that the forced
    // changes kept the stored lands unique.
    LandStatus reloaded;
    reloaded.Initialize();
    MemoryStream image(saved());
    EXPECT_TRUE(reloaded.Load(image, 3));
}

TEST_F(LandRoadTest, SwitchingTwoMarkedLands)
{
    // Classes 10 to 15 go to lands 0 to 5, so a land's class is its index plus 10 until the
    // switch.
    for (int type = 10; type < 16; ++type) {
        lands.BuyStoreOnNewLand(type, 0);
    }
    // The call returns true just when it completes a switch. Marking a first land gives false, and
    // so does calling it again on the same land, which takes the mark off.
    EXPECT_FALSE(lands.ChangeAndTestSwitchStatus(2));
    EXPECT_TRUE(lands.isSwitchStatus(2));
    EXPECT_FALSE(lands.ChangeAndTestSwitchStatus(2));
    EXPECT_FALSE(lands.isSwitchStatus(2));

    EXPECT_FALSE(lands.ChangeAndTestSwitchStatus(2));
    // The second marked land triggers the exchange: land 2 had class 12 and land 5 class 15. The
    // class map must follow and both marks are cleared.
    EXPECT_TRUE(lands.ChangeAndTestSwitchStatus(5));
    EXPECT_EQ(lands.getStoreType(2), 15);
    EXPECT_EQ(lands.getStoreType(5), 12);
    EXPECT_EQ(lands.FindStoreIndex(15), 2);
    EXPECT_EQ(lands.FindStoreIndex(12), 5);
    EXPECT_FALSE(lands.isSwitchStatus(2));
    EXPECT_FALSE(lands.isSwitchStatus(5));

    // Leaving the switch mode forgets a mark.
    EXPECT_FALSE(lands.ChangeAndTestSwitchStatus(2));
    lands.ClearSwitchState();
    EXPECT_FALSE(lands.ChangeAndTestSwitchStatus(5));
    EXPECT_TRUE(lands.isSwitchStatus(5));
    EXPECT_FALSE(lands.isSwitchStatus(2));
}

TEST_F(LandRoadTest, SwitchingWithAnEmptyLandKeepsTheMapTrue)
{
    lands.BuyStoreOnNewLand(0, 0);
    lands.OpenLand();
    lands.ChangeAndTestSwitchStatus(0);
    ASSERT_TRUE(lands.ChangeAndTestSwitchStatus(1));
    // State and class move together: the store is now found on land 1, and land 0 is the empty
    // one.
    EXPECT_EQ(lands.FindStoreIndex(0), 1);
    EXPECT_EQ(lands.getLandState(0), State::EmptyLand);
}

TEST_F(LandRoadTest, ResetLetsTheTownModelPutTheStartingStores)
{
    lands.BuyStoreOnNewLand(1, 5);
    // Called from inside Reset, once the old lands are gone. It adds to the same list, so Reset
    // must not clear the lands after this call.
    town.resetLands = [this] {
        ASSERT_EQ(lands.Count(), 0);
        lands.SetLandForce(lands.OpenLand(), 4);
    };
    // The roads are cleared separately. Otherwise the four of the bought land would stay beside
    // the four that come with the starting one.
    RoadStatus::Instance().Reset();
    lands.Reset();
    EXPECT_EQ(lands.Count(), 1);
    EXPECT_EQ(lands.FindStoreIndex(1), -1);
    EXPECT_EQ(lands.FindStoreIndex(4), 0);
    EXPECT_EQ(RoadStatus::Instance().Count(), 4);

    RoadStatus::Instance().InitAsFirstPlay(6);
    // The roads are replaced, giving 6 rather than 4 + 6.
    EXPECT_EQ(RoadStatus::Instance().Count(), 6);
}

// The periodic save reads the lists on the task thread while the town grows on the main thread.
TEST_F(LandRoadTest, ConcurrencySavingWhileBuying)
{
    // The saved bytes are not compared, as a save may catch the town at any size. The test is that
    // reading and growing the lists at once does no harm, which a thread checker shows best.
    std::thread saver([this] {
        for (int i = 0; i < 200; ++i) {
            MemoryStream stream;
            lands.Save(stream);
            RoadStatus::Instance().Save(stream);
        }
    });
    for (int type = 0; type < 22; ++type) {
        lands.BuyStoreOnNewLand(type, 1);
    }
    // Joined before the counts are read. All 22 classes were bought, and 22 lands with four roads
    // each make 88.
    saver.join();
    EXPECT_EQ(lands.Count(), 22);
    EXPECT_EQ(RoadStatus::Instance().Count(), 88);
}
