/*
 * Checks how a record of town objects is saved, loaded, reset and queried, using fake heroes and
 * byte images built by hand. Building a record resets it, and that reset takes five random draws,
 * so the fixture scripts five numbers before each test and a test that builds or resets again must
 * script five more. The load tests pass a global version and, where there is a header, a local
 * version, which together decide the layout that is read. The remaining tests work on the run-time
 * list of hero states, where identity is the address of the state and not its number.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "data/ObjectsStatus.h"
#include "data/link/IDungeonRecordsLink.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "tests/data/ByteBuilder.h"

using namespace Model;
using namespace TestData;

namespace {

constexpr std::uint32_t Tag = ObjectsStatus::Signature;

class FakeHero;

class FakeState final : public IHeroState {
public:
    // Without a parent the state stands alone, with no hero object behind it.
    FakeState(std::int64_t number, bool walking, IHeroObject* parent = nullptr)
        : m_number(number)
        , m_walking(walking)
        , m_parent(parent)
    {
    }
    std::int64_t Number() const override { return m_number; }
    bool IsNoviceOrGoingToPortal() const override { return m_walking; }
    IHeroObject* Parent() const override { return m_parent; }

private:
    std::int64_t m_number;
    bool m_walking;
    IHeroObject* m_parent;
};

class FakeHero final : public IHeroObject {
public:
    // The state keeps a pointer back to this hero, so a copied hero would hold a state whose
    // parent is still the first one. The tests keep their heroes as locals and pass them by
    // reference.
    FakeHero(std::int64_t number, bool walking, bool broken = false)
        : m_state(number, walking, this)
        , m_broken(broken)
    {
    }
    // The interface hands out a mutable state from a const method, hence the cast. The hero still
    // owns the state, so the pointer is good only while the hero lives.
    IHeroState* State() const override { return const_cast<FakeState*>(&m_state); }
    void SetActive(bool active) override
    {
        // Throwing before the assignment leaves Active as it was, which is how a hero that cannot
        // be shown or hidden behaves here.
        if (m_broken) {
            throw std::runtime_error("view gone");
        }
        Active = active;
    }
    bool Active = true;

private:
    FakeState m_state;
    bool m_broken;
};

// The dungeon's reader of old captain states: each is its hero number.
class CaptainStateReader final : public Model::IDungeonRecordsLink {
public:
    // Takes eight bytes from the stream for each state and ignores the version argument.
    std::unique_ptr<Model::IHeroState> LoadSuperHeroState(QMModel::QMBinaryStream& stream, std::int32_t) override
    {
        return std::make_unique<FakeState>(stream.ReadInt64(), false);
    }

private:
    // The member ties the reader to the link, so declaring a CaptainStateReader in a test is
    // enough to make old captain states readable there.
    QMModel::LinkUse<Model::IDungeonRecordsLink, Model::NullDungeonRecordsLink> m_use{Model::DungeonRecordsLink, *this};
};

// Scripts the random source, whose draws the record's reset and hero choice
// take, for one test.
class ObjectsStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The raw pointer must be taken before the move, because ownership then passes to
        // Platform::Random while the tests go on pushing numbers through m_random.
        auto scripted = std::make_unique<Platform::ScriptedRandom>();
        m_random = scripted.get();
        Platform::Random::SetInstance(std::move(scripted));
        for (const int counter : {5, 6, 7, 8, 15}) {
            m_random->PushInt(counter);
        }
    }
    void TearDown() override { Platform::Random::SetInstance(nullptr); }

    Platform::ScriptedRandom* m_random = nullptr;
};

} // namespace

TEST_F(ObjectsStatusTest, ResetDrawsEachTouchBonusCounterFromItsRange)
{
    auto record = MakeRecord<ObjectsStatus>();
    // An exhausted script shows that the reset took all five numbers; a counter left undrawn would
    // leave one behind.
    EXPECT_TRUE(m_random->Exhausted());
    const std::int32_t expected[] = {5, 6, 7, 8, 15};
    for (std::size_t i = 0; i < ObjectsStatus::NumberOfTouchBonuses; ++i) {
        EXPECT_EQ(record->HeroTouchBonusStatus[i].Value(), expected[i]);
    }
}

TEST_F(ObjectsStatusTest, SavesTheTwoWaitingTimesAndReadsThemBack)
{
    auto record = MakeRecord<ObjectsStatus>();
    record->BossMonsterWaitingTime.SetValue(120.5f);
    record->SpecialHeroWaitingTime.SetValue(2400);
    // The header takes eight bytes, tag and local version, and the two floats follow, boss monster
    // first, for 16 bytes in all.
    const ByteList golden = ByteBuilder().Header(Tag, 1).F32(120.5f).F32(2400).Bytes();
    EXPECT_EQ(SavedBytes(*record), golden);

    // LoadWhole builds a second record, whose reset needs five draws of its own; the ones from
    // SetUp are used up.
    for (int i = 0; i < 5; ++i) {
        m_random->PushInt(5);
    }
    const auto loaded = LoadWhole<ObjectsStatus>(golden);
    EXPECT_EQ(SavedBytes(*loaded), golden);
}

TEST_F(ObjectsStatusTest, WaitingTimesOutsideTheirRangeStartAgain)
{
    auto record = MakeRecord<ObjectsStatus>();
    // Both ends, 0 and 2400, are kept, and anything outside becomes 0. NaN needs its own case
    // because each ordered comparison with it is false, so a check for too small or too large
    // alone would let it through.
    const std::pair<float, float> cases[] = {
        {2400, 2400},
        {0, 0},
        {2401, 0},
        {-0.5f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
    };
    for (const auto& [stored, expected] : cases) {
        QMModel::MemoryStream stream = ByteBuilder().Header(Tag, 1).F32(stored).F32(stored).Stream();
        ASSERT_TRUE(record->Load(stream, 3));
        EXPECT_EQ(record->BossMonsterWaitingTime.Value(), expected) << stored;
        EXPECT_EQ(record->SpecialHeroWaitingTime.Value(), expected) << stored;
    }
}

TEST_F(ObjectsStatusTest, VersionZeroHandsTheLastCaptainStateToTheCaptainsHouse)
{
    const CaptainStateReader dungeon;
    auto record = MakeRecord<ObjectsStatus>();
    record->BossMonsterWaitingTime.SetValue(30);
    // Two states follow the count. Both must be read to reach the end of the stream, and the later
    // one, 22, is the one kept.
    QMModel::MemoryStream stream = ByteBuilder().Header(Tag, 0).I32(2).I64(11).I64(22).Stream();
    ASSERT_TRUE(record->Load(stream, 3));
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_NE(record->LoadedSuperHero, nullptr);
    EXPECT_EQ(record->LoadedSuperHero->Number(), 22);
    // The version 0 layout holds no waiting times, so the value set before the load stays.
    EXPECT_EQ(record->BossMonsterWaitingTime.Value(), 30);

    // Global version 0 is the same layout without a header.
    QMModel::MemoryStream global0 = ByteBuilder().I32(1).I64(33).Stream();
    ASSERT_TRUE(record->Load(global0, 0));
    EXPECT_EQ(record->LoadedSuperHero->Number(), 33);
}

TEST_F(ObjectsStatusTest, CaptainStatesThatCannotBeReadFailTheLoad)
{
    auto record = MakeRecord<ObjectsStatus>();
    // A count of zero asks for no state, so this load succeeds although no reader is declared yet.
    QMModel::MemoryStream none = ByteBuilder().Header(Tag, 0).I32(0).Stream();
    EXPECT_TRUE(record->Load(none, 3));
    // One state is announced with nobody to read it. Its length is known only to the reader, so
    // the load has to fail and cannot skip it.
    QMModel::MemoryStream noReader = ByteBuilder().Header(Tag, 0).I32(1).I64(1).Stream();
    EXPECT_THROW(record->Load(noReader, 3), QMModel::StreamError);

    // From here on a reader exists, so the failures below come from the count alone.
    const CaptainStateReader dungeon;
    // A single state follows each count: -1 must not pass for an empty list, and the two large
    // counts promise more than the stream holds.
    for (const std::int32_t count : {-1, 100, 0x7FFFFFFF}) {
        QMModel::MemoryStream stream = ByteBuilder().Header(Tag, 0).I32(count).I64(1).Stream();
        EXPECT_THROW(record->Load(stream, 3), QMModel::StreamError) << count;
    }
}

TEST_F(ObjectsStatusTest, AnUnknownLocalVersionReadsNothingMore)
{
    auto record = MakeRecord<ObjectsStatus>();
    record->SpecialHeroWaitingTime.SetValue(99);
    QMModel::MemoryStream stream = ByteBuilder().Header(Tag, 2).F32(1).F32(1).Stream();
    ASSERT_TRUE(record->Load(stream, 3));
    // Just the tag and the version are consumed; the eight bytes of floats stay unread and the
    // record keeps its 99.
    EXPECT_EQ(stream.Position(), 8u);
    EXPECT_EQ(record->SpecialHeroWaitingTime.Value(), 99);
}

TEST_F(ObjectsStatusTest, KeepsTheTownHeroesStates)
{
    auto record = MakeRecord<ObjectsStatus>();
    FakeHero first(1, true);
    FakeHero second(2, true);
    record->AddHero(first);
    record->AddHero(second);
    FakeState replacement(2, false);
    // The old state is found by its address and replaced in its own slot, so the order of the list
    // holds.
    record->switchHeroState(*second.State(), replacement);
    ASSERT_EQ(record->AllHeros.size(), 2u);
    EXPECT_EQ(record->AllHeros[1], &replacement);
    FakeState stranger(9, false);
    // A state that is not in the list changes nothing.
    record->switchHeroState(stranger, stranger);
    EXPECT_EQ(record->AllHeros[0], first.State());
    // A state outside the town (a tower fighter's) may carry a town hero's number; its switch leaves the town's.
    FakeState namesake(1, false);
    record->switchHeroState(namesake, stranger);
    EXPECT_EQ(record->AllHeros[0], first.State());
    record->RemoveHero(first);
    ASSERT_EQ(record->AllHeros.size(), 1u);
    EXPECT_EQ(record->AllHeros[0], &replacement);
}

TEST_F(ObjectsStatusTest, ShowingAllHeroesGoesOnPastABrokenOneThenTheCaptain)
{
    auto record = MakeRecord<ObjectsStatus>();
    FakeHero broken(1, true, true);
    FakeHero fine(2, true);
    FakeHero captain(0, false);
    FakeState captainState(0, false);
    record->AddHero(broken);
    // This state has no parent, so the walk over the list also meets an entry with no hero object
    // to switch.
    record->AllHeros.push_back(&captainState);
    record->AddHero(fine);
    record->SuperHero = &captain;
    // The first hero throws and the second entry has no parent, yet the call must still reach the
    // third and then the captain, who is held outside the list.
    record->SetActiveAllHero(false);
    EXPECT_FALSE(fine.Active);
    EXPECT_FALSE(captain.Active);
}

TEST_F(ObjectsStatusTest, ChoosesAmongTheHeroesWalkingInTheVillage)
{
    auto record = MakeRecord<ObjectsStatus>();
    EXPECT_EQ(record->ChooseHeroInVilage(), nullptr);
    FakeHero fighting(1, false);
    FakeHero walking(2, true);
    FakeHero resting(3, false);
    for (FakeHero* hero : {&fighting, &walking, &resting}) {
        record->AddHero(*hero);
    }
    // k runs from 1 to twice the list; every draw lands on the one walking hero.
    for (const int k : {1, 4, 6}) {
        // With three heroes the draw runs from 1 to 6. One of them walks, so counting round the
        // walking heroes ends on that one for any draw.
        m_random->PushInt(k);
        EXPECT_EQ(record->ChooseHeroInVilage(), &walking) << k;
    }
    FakeHero other(4, true);
    record->AddHero(other);
    // Two of the four now walk. Counting round them, the third is the first walker again, and the
    // eighth, used below, is the second.
    m_random->PushInt(3);
    EXPECT_EQ(record->ChooseHeroInVilage(), &walking);
    m_random->PushInt(8);
    EXPECT_EQ(record->ChooseHeroInVilage(), &other);

    record->RemoveHero(walking);
    record->RemoveHero(other);
    // Two heroes remain and neither walks, so the choice must give null and not go on counting.
    m_random->PushInt(2);
    EXPECT_EQ(record->ChooseHeroInVilage(), nullptr);
}

TEST_F(ObjectsStatusTest, ResetEmptiesTheRunTimeObjects)
{
    auto record = MakeRecord<ObjectsStatus>();
    FakeHero hero(1, true);
    record->AddHero(hero);
    record->SuperHero = &hero;
    record->LoadedSuperHero = std::make_unique<FakeState>(5, false);
    record->BossMonsterWaitingTime.SetValue(10);
    // The explicit reset below draws five more times. The last counter was 15 after construction,
    // so reading 10 there proves that it was drawn anew.
    for (int i = 0; i < 5; ++i) {
        m_random->PushInt(10);
    }
    record->Reset();
    EXPECT_TRUE(record->AllHeros.empty());
    EXPECT_EQ(record->SuperHero, nullptr);
    EXPECT_EQ(record->LoadedSuperHero, nullptr);
    EXPECT_EQ(record->BossMonsterWaitingTime.Value(), 0);
    EXPECT_EQ(record->HeroTouchBonusStatus[4].Value(), 10);
}
