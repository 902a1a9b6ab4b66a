/*
 * Checks the raid's data records by themselves: replies are built as JSON, passed through the
 * game's own parser and handed to the constructors. Incomplete or wrongly typed replies must be
 * refused with an error at construction or reading, not filled with defaults. Records that depend
 * on time are given a clock the test moves by hand.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/model/Util.h"
#include "raid/record/HeroStatDesc.h"
#include "raid/record/Response.h"
#include "raid/record/WorldRaid.h"
#include "raid/record/WorldRaidRanking.h"
#include "raid/record/WorldRaidReward.h"
#include "shell/PostParameter.h"
#include "tests/support/InstalledClock.h"

using Model::WorldRaid;

namespace {

// Goes through text and back so that a record gets the map type, and the number types within it,
// that the game's parser makes from a real reply.
QMModel::JsonMap object(const nlohmann::json& json)
{
    return QMModel::Util::ParseJson2(json.dump());
}

// All four raids of a status, with a reward waiting for type 2, the red one, alone; `remain` must
// have an entry for each type.
QMModel::JsonMap raids(std::vector<int> remain)
{
    nlohmann::json made;
    for (int type = 0; type < WorldRaid::NUMBER_OF_RAID; ++type) {
        made[WorldRaid::Name(type)] = {{"has_reward", type == 2 ? 1 : 0}, {"remain_sec", remain[type]}};
    }
    return object(made);
}

} // namespace

// The type decides, not the time left: with 3600 s on blue and 100 s on red, red is current. Green
// is the fallback when all have run out.
TEST(WorldRaidRecord, TheCurrentRaidIsTheHighestWithTimeLeftElseGreen)
{
    TestSupport::InstalledClock clock;
    struct Case {
        std::vector<int> remain;
        WorldRaid::Type current;
    };
    for (const Case& c : {Case{{0, 3600, 0, 0}, WorldRaid::Type::BLUE_DRAGON},
             Case{{0, 3600, 100, 0}, WorldRaid::Type::RED_DRAGON}, Case{{0, 0, 0, 0}, WorldRaid::Type::GREEN_DRAGON}}) {
        const WorldRaid status(raids(c.remain));
        EXPECT_EQ(status.GetCurrentRaid().GetType(), c.current) << c.remain[1] << " " << c.remain[2];
        EXPECT_TRUE(status.GetRaid(WorldRaid::Type::RED_DRAGON).HasReward());
        EXPECT_FALSE(status.GetRaid(WorldRaid::Type::GOLD_DRAGON).HasReward());
    }
}

TEST(WorldRaidRecord, RemainingTimeCountsWholeWallSecondsDown)
{
    TestSupport::InstalledClock clock;
    const WorldRaid::Raid raid(WorldRaid::Type::GREEN_DRAGON, object({{"has_reward", 0}, {"remain_sec", 10}}));
    // Half a second is really left, but 9.5 s count as 9 whole seconds gone, and 10 - 9 leaves 1.
    clock.Clock().AdvanceMilliseconds(9'500);
    EXPECT_EQ(raid.RemainSec(), 1);
    // Now 10.9 s in, of which 10 count, so nothing is left.
    clock.Clock().AdvanceMilliseconds(1'400);
    EXPECT_EQ(raid.RemainSec(), 0);
    clock.Clock().AdvanceSeconds(100);
    EXPECT_EQ(raid.RemainSec(), 0) << "never below 0";

    const WorldRaid::Raid ended(WorldRaid::Type::BLUE_DRAGON, object({{"has_reward", 0}, {"remain_sec", 50}}));
    // A minute back from the moment the raid was read. Plain subtraction would turn its 50 s into
    // 110, so a negative elapsed time has to be caught.
    clock.Clock().SetWall(clock.Clock().LocalWallMilliseconds() - 60'000);
    EXPECT_EQ(ended.RemainSec(), 0) << "a clock set back counts as run out rather than as time gained";
}

TEST(WorldRaidRecord, CalcMarksACalculatingRaidWhateverItsValueAndMissingKeysFail)
{
    TestSupport::InstalledClock clock;
    // The key's presence is what counts; a reply without it describes an ordinary raid and is
    // still complete.
    EXPECT_TRUE(
        WorldRaid::Raid(WorldRaid::Type::GREEN_DRAGON, object({{"has_reward", 0}, {"remain_sec", 0}, {"calc", 1}}))
            .IsCalculating());
    EXPECT_FALSE(
        WorldRaid::Raid(WorldRaid::Type::GREEN_DRAGON, object({{"has_reward", 0}, {"remain_sec", 0}})).IsCalculating());
    EXPECT_THROW(WorldRaid::Raid(WorldRaid::Type::GREEN_DRAGON, object({{"remain_sec", 0}})), Model::RaidReplyError);
    QMModel::JsonMap missing = raids({0, 0, 0, 0});
    // One raid missing out of four fails the whole status, so a half-filled one does not come
    // about.
    missing.erase("ydragon");
    EXPECT_THROW(WorldRaid{missing}, Model::RaidReplyError);
    // Types run from 0 to 3; a number on either side throws instead of reading past the names.
    EXPECT_THROW(WorldRaid::Name(4), std::invalid_argument);
    EXPECT_THROW(WorldRaid::BtnSpriteName(-1), std::invalid_argument);
    EXPECT_STREQ(WorldRaid::BtnSpriteName(3), "ui_world_btn_ydragon");
}

TEST(WorldRaidRecord, RewardKeysSortByNumberRankingUpAndTriesDown)
{
    // Sorted as text, "10" would come before "2", so this table shows whether the keys are
    // compared as numbers.
    const nlohmann::json table{{"1", {{"gem_add", 1}}}, {"3", nlohmann::json::object()},
        {"10", nlohmann::json::object()}, {"2", nlohmann::json::object()}};
    Model::WorldRaidReward reward(object({{"ranking", table}, {"try", table}}));
    EXPECT_EQ(reward.RankingRewardKeys(), (std::vector<std::string>{"1", "2", "3", "10"}));
    EXPECT_EQ(reward.TryRewardKeys(), (std::vector<std::string>{"10", "3", "2", "1"}));
    // The tries table may be missing and then has no keys, but the ranking table is required.
    Model::WorldRaidReward noTries(object({{"ranking", table}}));
    EXPECT_TRUE(noTries.TryRewardKeys().empty());
    EXPECT_THROW(Model::WorldRaidReward(object({{"try", table}})), Model::RaidReplyError);
}

// A row has two names: Nick() comes from the list of rankers, GetName() from the details fetched
// later for that row.
TEST(WorldRaidRecord, TopRankersShowNoNameForEmptyNicksAndRefreshAfterTenMinutesOnlyWhileCurrent)
{
    TestSupport::InstalledClock clock;
    Model::WorldRaidRanking ranking(WorldRaid::Type::BLUE_DRAGON);
    // No list at all is reported as false instead of an exception.
    EXPECT_FALSE(ranking.Parse(nullptr));
    // Nine billion does not fit 32 bits, so the score must stay 64 bits wide from the parser to
    // the getter.
    const QMModel::JsonMap reply
        = object({{"rankers", {{{"nick", ""}, {"score", 9'000'000'000}}, {{"nick", "Ada"}, {"score", 5}}}}});
    ASSERT_TRUE(ranking.Parse(Model::RaidJson::List(reply, "rankers")));
    EXPECT_EQ(ranking.size(), 2);
    EXPECT_EQ(ranking.Nick(0), "No Name");
    EXPECT_EQ(ranking.Score(0), 9'000'000'000);
    EXPECT_EQ(ranking.Nick(1), "Ada");
    EXPECT_EQ(ranking.GetName(1), "No Name") << "no details fetched";
    // The name differs from the list's "Ada" to show which of the two GetName() returns.
    ranking.SetStat(1, {Model::HeroStatDesc(2, false, true, 3, 4)}, "Ada!");
    EXPECT_EQ(ranking.GetName(1), "Ada!");
    ASSERT_NE(ranking.GetStat(1), nullptr);
    EXPECT_EQ(ranking.GetStat(0), nullptr);

    clock.Clock().AdvanceMilliseconds(9 * 60'000);
    EXPECT_FALSE(ranking.NeedUpdate(WorldRaid::Type::BLUE_DRAGON, false));
    // Together with the nine minutes before, this is one millisecond past ten minutes.
    clock.Clock().AdvanceMilliseconds(60'001);
    EXPECT_TRUE(ranking.NeedUpdate(WorldRaid::Type::BLUE_DRAGON, false));
    // The arguments are the current raid and whether this list's raid is calculating; either one
    // being a match allows the refresh.
    EXPECT_TRUE(ranking.NeedUpdate(WorldRaid::Type::RED_DRAGON, true)) << "a calculating raid";
    EXPECT_FALSE(ranking.NeedUpdate(WorldRaid::Type::RED_DRAGON, false)) << "neither current nor calculating";
    ASSERT_TRUE(ranking.Parse(Model::RaidJson::List(reply, "rankers")));
    EXPECT_EQ(ranking.GetStat(1), nullptr) << "a refill forgets the rows' heroes";
}

// Writes two heroes as the upload does and reads the first back. Class 26 goes out with grade 0
// although both flags were set, while class 5 gets 11.
TEST(WorldRaidRecord, AHeroDescriptionGoesToTheWireAndBackAndAnUnknownClassNamesNoHero)
{
    PostParameter body(true);
    body.WritePropertyName("heros");
    body.StartArray();
    for (const Model::HeroStatDesc& hero :
        {Model::HeroStatDesc(5, true, true, 90'000'000'000'000'000, 7), Model::HeroStatDesc(26, true, true, 1, 2)}) {
        hero.WriteTo(body);
    }
    body.EndArray();
    // Compared as text, so the key order and the large damage written out in full digits are
    // checked as well.
    EXPECT_EQ(body.Finish(),
        R"({"heros":[{"Class":5,"Grade":11,"Damage":90000000000000000,"HP":7},{"Class":26,"Grade":0,"Damage":1,"HP":2}]})");
    const QMModel::JsonMap parsed = QMModel::Util::ParseJson2(body.PostData());
    const auto& first = std::get<QMModel::JsonMap>(Model::RaidJson::List(parsed, "heros")->at(0).value);
    const Model::HeroStatDesc back(first);
    EXPECT_TRUE(back.IsUnique() && back.IsEpic() && !back.IsSSClass());
    EXPECT_EQ(back.Damage, 90'000'000'000'000'000);
    EXPECT_THROW(
        Model::HeroStatDesc(object({{"Class", 1}, {"Grade", 0}, {"Damage", "1"}, {"HP", 1}})), Model::RaidReplyError);
    for (const int unknown : {-1, 22, 31}) {
        EXPECT_EQ(Model::HeroStatDesc(unknown, false, false, 1, 1).Name(), "Unknown Hero") << unknown;
    }
}

// Only the number 0 under "result" is success; text "0" or a missing key is a failed reply that
// can still be read. Text that is not an object cannot be read at all and throws.
TEST(WorldRaidRecord, AReplySucceedsOnResultZeroAndTextThatIsNoObjectFails)
{
    EXPECT_TRUE(Model::Response(R"({"result":0})").IsSucceed());
    EXPECT_FALSE(Model::Response(R"({"result":1})").IsSucceed());
    EXPECT_FALSE(Model::Response(R"({"result":"0"})").IsSucceed());
    EXPECT_FALSE(Model::Response(R"({"ok":0})").IsSucceed());
    EXPECT_THROW(Model::Response("[0]"), Model::RaidReplyError);
    const Model::Response reply(R"({"big":5000000000,"small":7,"real":2.0,"half":2.5,"list":[1]})");
    EXPECT_EQ(reply.GetLong("big"), 5'000'000'000);
    EXPECT_THROW(reply.GetInt("big"), Model::RaidReplyError) << "does not fit 32 bits";
    // A real number is taken when it is whole, as 2.0 is; 2.5 throws instead of being cut to 2.
    EXPECT_EQ(reply.GetInt("real"), 2);
    EXPECT_THROW(reply.GetLong("half"), Model::RaidReplyError);
    // Asking for an object where a list stands gives null, while the number getters above throw,
    // so callers have to check the pointer.
    EXPECT_EQ(reply.GetObject("list"), nullptr);
    EXPECT_NE(reply.GetList("list"), nullptr);
}
