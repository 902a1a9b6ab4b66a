/*
 * Feeds coupon replies, which are JSON texts of reward keys, to the coupon manager and checks what
 * they grant and how they are described. A reply is parsed first and then applied, either as a
 * preview that changes nothing or for real; both give the same description. Rewards land in shared
 * singletons, so the tests compare their values before and after, and packages are caught by a
 * recording link. Two kinds of bad value are told apart: one in the fixed steps stops the whole
 * reply, while one in a store or captain key costs that key alone.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/GameModels.h"
#include "data/LandStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/link/IPackageGrantLink.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "heroes/link/HeroDataLinks.h"
#include "services/CouponManager.h"
#include "tests/support/LogCapture.h"
#include "tests/town/TownFixture.h"

using Model::CouponManager;

namespace {

using Buff = Model::BuffStatus::Type;

// Takes the place of the package link for as long as it lives and notes the packages in the order
// granted, so nothing is really paid out.
class RecordingPackages final : public Model::IPackageGrantLink {
public:
    std::vector<Model::PackageItem> granted;
    void GrantPackage(Model::PackageItem package) override { granted.push_back(package); }

private:
    // Declared after the list, so the link ends before the list is destroyed.
    QMModel::LinkUse<Model::IPackageGrantLink, Model::NullPackageGrantLink> m_use{Model::PackageGrantLink, *this};
};

// Everything a reward key may change, to compare before and after.
std::vector<double> records()
{
    // The singletons are read afresh on each call, so two results can be compared with ==. The
    // order of the values is fixed and has no meaning beyond that.
    const Model::CommonStatus& c = Model::CommonStatus::Instance();
    Model::BuffStatus& buffs = Model::BuffStatus::Instance();
    Model::LandStatus& lands = Model::LandStatus::Instance();
    const Model::SuperHero& captain = Model::SuperHeroStatus::Instance().Get();
    std::vector<double> values = {double(c.Gold.Value()), double(c.MagicStone.Value()), double(c.Fame.Value()),
        double(c.Coin.Value()), double(c.WorldRaidTicket.Value()), double(c.MagicDust.Value()),
        double(c.GembleTickets(0)), double(c.GembleTickets(1)), double(c.GembleTickets(2)), double(c.Rune.Value()),
        double(c.SoulStone.Value()), c.WorldRaidTicketGetTime.Value(),
        double(Model::BattleTowerStatus::Instance().KeyQuantity.Value()), double(lands.Count()),
        double(captain.ATTLevel.Value()), double(captain.HPLevel.Value()), double(captain.DEFLevel.Value()),
        double(Model::ZadaradeveStatus::Instance().getStatus(0).WeaponLV.Value())};
    // Covers the buff types 0 to 5 by number; one added behind them needs a higher bound here.
    for (int buff = 0; buff < 6; ++buff) {
        values.push_back(buffs.Get(static_cast<Buff>(buff)).Value());
    }
    // A new land adds two values, so the lists differ in length as well as in the land count.
    for (int land = 0; land < lands.Count(); ++land) {
        values.push_back(double(lands.getLand(land).getState()));
        values.push_back(lands.getLand(land).BuildSpendTime.Value());
    }
    return values;
}

class CouponManagerTest : public TownTests::TownFixture {
protected:
    // The members are built before this runs, so the hero links are in place when the tables are
    // loaded.
    void SetUp() override
    {
        TownFixture::SetUp();
        // The stores' names and build times come from the heroes' tables.
        Model::GameModels::LoadDataFiles();
        Model::TextManager::Reset();
        Model::TextManager::Instance().LoadScript(1);
        Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::English);
        // Floors count from 0, so 9 is the tenth. The tower value -1 stands for no floor cleared.
        Model::CommonStatus::DungeonFloor(0)->SetValue(9);
        Model::BattleTowerStatus::Instance().LastClearFloor.SetValue(-1);
        Model::BattleTowerStatus::Instance().KeyQuantity.SetValue(0);
        // A value other than 0, so that a key which clears the time can be seen to do so.
        Model::CommonStatus::Instance().WorldRaidTicketGetTime.SetValue(42);
    }
    void TearDown() override
    {
        Model::LocaleManager::Reset();
        Model::TextManager::Reset();
        TownFixture::TearDown();
    }

    // Uses a new manager on each call, so no rewards of an earlier reply remain. With directApply
    // false it is a preview. The parse is checked with EXPECT because a fatal assertion cannot be
    // used in a function that returns a value.
    static std::string Apply(const std::string& reply, bool directApply)
    {
        CouponManager coupon;
        EXPECT_TRUE(coupon.Parse(reply)) << reply;
        return coupon.Apply(directApply);
    }

    Model::HeroDataLinks heroes;
    RecordingPackages packages;
    TestSupport::LogCapture log;
};

} // namespace

TEST_F(CouponManagerTest, EachReplyGrantsItsKeysInStepOrderAndAPreviewDescribesThemChangingNothing)
{
    struct Case {
        const char* reply;
        std::int64_t goldBefore;
        std::string description;
        // Holds the values after the grant, not the amounts added. The names must be among those
        // of the read map below, since those are the ones compared.
        std::vector<std::pair<const char*, double>> changed;
    };
    const auto& c = Model::CommonStatus::Instance();
    // Each entry reads the live value when called, so one map serves both for the state before the
    // grant and for the state after it.
    const std::map<std::string, std::function<double()>> read = {
        {"gold", [&] { return double(c.Gold.Value()); }},
        {"gems", [&] { return double(c.MagicStone.Value()); }},
        {"dust", [&] { return double(c.MagicDust.Value()); }},
        {"normal tickets", [&] { return double(c.GembleTickets(0)); }},
        {"diamond tickets", [&] { return double(c.GembleTickets(2)); }},
        {"safe store", [] { return Model::BuffStatus::Instance().Get(Buff::SAFE_STORE).Value(); }},
        {"auto touch", [] { return Model::BuffStatus::Instance().Get(Buff::AUTO_TOUCH).Value(); }},
        {"tower keys", [] { return double(Model::BattleTowerStatus::Instance().KeyQuantity.Value()); }},
        {"soul stones", [&] { return double(c.SoulStone.Value()); }},
        {"raid ticket time", [&] { return c.WorldRaidTicketGetTime.Value(); }},
    };
    // A set key raises a value to the given amount and never lowers it: 500 does nothing to 1000
    // but lifts 100 to 500. An add key comes on top, so tickets set to 3 with 2 added make 5.
    // Minutes are cut, so 90 s read as 1 min. The long reply lists its keys out of order, while
    // the description follows the order of the steps; clearing the raid ticket time adds no line.
    const Case cases[] = {
        {R"({"gold_set": 500})", 1000, "", {}},
        {R"({"gold_set": 500})", 100, "Gold : 500", {{"gold", 500}}},
        // Floor 9 is the tenth floor: 2000 per thousand of 10.
        {R"({"gold_level": 2000})", 0, "Gold : 20", {{"gold", 20}}},
        // No tower floor cleared: 1500 per thousand of 1, truncated.
        {R"({"gem_tower": 1500})", 0, "Gems : 1", {{"gems", 1}}},
        {R"({"gold_add": 0})", 7, "Gold : ", {}},
        {R"({"buff_auto_touch": 90})", 0, "Auto touch for 1 min", {{"auto touch", 90}}},
        {R"({"result": 1})", 0, "", {}},
        {R"({"dia_gemble_ticket_set": 3, "dia_gemble_ticket_add": 2})", 0,
            "Diamond chest tickets: 3\nDiamond chest tickets: 2", {{"diamond tickets", 5}}},
        {R"({"soul_add": 3, "raid_ticket_get_time_clear": 1, "package_touchgold.1": 1, "tower_key_add": 4,
            "buff_safe_store": 600, "norm_gemble_ticket_add": 2, "dust_set": 50, "gold_add": 1500})",
            0,
            "Gold : 1,500\nMagic dust = 50\nNormal chest tickets: 2\nStore protection 10 min\nTower keys: 4\n"
            "Soul stones: 3\nTap Gold Pack 1",
            {{"gold", 1500}, {"dust", 50}, {"normal tickets", 2}, {"safe store", 600}, {"tower keys", 4},
                {"soul stones", 3}, {"raid ticket time", 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reply);
        // Cases share the fixture, so each starts from a new town with the same floor, keys and
        // ticket time as in the set-up.
        StartNewTown();
        Model::CommonStatus::DungeonFloor(0)->SetValue(9);
        Model::BattleTowerStatus::Instance().KeyQuantity.SetValue(0);
        Model::CommonStatus::Instance().WorldRaidTicketGetTime.SetValue(42);
        Model::CommonStatus::Instance().Gold.SetValue(test.goldBefore);
        // Because of this the check after the loop sees the last case alone, and the reply with
        // the package has to stay last in the table.
        packages.granted.clear();

        const std::vector<double> before = records();
        // The preview comes first, on the untouched state; a change made by it would show up in
        // the records and the package list.
        EXPECT_EQ(Apply(test.reply, false), test.description);
        EXPECT_EQ(records(), before);
        EXPECT_TRUE(packages.granted.empty());

        // Starts from the current values and overwrites the changed ones, so a value the case does
        // not name must stay as it is.
        std::map<std::string, double> expected;
        for (const auto& [name, get] : read) {
            expected[name] = get();
        }
        for (const auto& [name, value] : test.changed) {
            expected[name] = value;
        }
        EXPECT_EQ(Apply(test.reply, true), test.description);
        for (const auto& [name, get] : read) {
            EXPECT_EQ(get(), expected[name]) << name;
        }
    }
    EXPECT_EQ(packages.granted, std::vector{Model::PackageItem::PKG_TouchGold1});
}

TEST_F(CouponManagerTest, AValueOfTheFixedStepsThatIsNoNumberChangesNothingAndIsLogged)
{
    // A start other than 0 shows both a gain and a loss: the valid gold_add of 100 before the bad
    // key must not turn it into 110.
    Model::CommonStatus::Instance().Gold.SetValue(10);
    const std::vector<double> before = records();
    // Read before anything is granted: the gold before it and the captain after it stay as they were.
    EXPECT_EQ(Apply(R"({"gold_add": 100, "gem_add": "lots", "Captain_weapon_add": 1})", true), "");
    EXPECT_EQ(records(), before);
    EXPECT_TRUE(log.Contains("gem_add"));

    // A decimal text is a number.
    EXPECT_EQ(Apply(R"({"gem_add": "25"})", true), "Gems : 25");
    EXPECT_EQ(Model::CommonStatus::Instance().MagicStone.Value(), 25);
}

TEST_F(CouponManagerTest, RunesAndScaledAmountsSaturateInsteadOfWrapping)
{
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
    // 5000000000 does not fit into 32 bits and becomes 2147483647. The description names the
    // clamped amount, not the one asked for.
    EXPECT_EQ(Apply(R"({"rune_set": 5000000000})", true), "Runes: 2147483647");
    EXPECT_EQ(common.Rune.Value(), Int32Max);
    Apply(R"({"rune_add": 10})", true);
    EXPECT_EQ(common.Rune.Value(), Int32Max);

    // 4294967301 is 2^32 + 5, which would wrap to 5 and give 10 runes in all. Clamping has to come
    // before any narrowing.
    common.Rune.SetValue(5);
    EXPECT_EQ(Apply(R"({"rune_add": 4294967301})", true), "Runes: 2147483647");
    EXPECT_EQ(common.Rune.Value(), Int32Max);

    // A scaled amount past the 64-bit range is its end, never a loss.
    Model::CommonStatus::DungeonFloor(0)->SetValue(1999);
    // Floor 1999 is the 2000th, so the amount is 9e18 * 2000 / 1000 = 1.8e19, above the 64-bit
    // maximum of about 9.2e18. The 1 gold already held makes the final addition saturate as well.
    common.Gold.SetValue(1);
    Apply(R"({"gold_level": 9000000000000000000})", true);
    EXPECT_EQ(common.Gold.Value(), std::numeric_limits<std::int64_t>::max());
    // Keys end at the 32-bit maximum, so the 5 held beforehand must not push the sum past it.
    Model::BattleTowerStatus::Instance().KeyQuantity.SetValue(5);
    Apply(R"({"tower_key_level": 9000000000000000000})", true);
    EXPECT_EQ(Model::BattleTowerStatus::Instance().KeyQuantity.Value(), Int32Max);
}

TEST_F(CouponManagerTest, AKeyOfAStoreOrTheCaptainThatCannotBeAppliedIsLoggedAloneAndTheOthersStillApply)
{
    Model::LandStatus& lands = Model::LandStatus::Instance();
    // The store must be absent at first, or finding it later would not prove that the reply built
    // it.
    ASSERT_EQ(lands.FindStoreIndex(3), -1);
    Model::SuperHero& captain = Model::SuperHeroStatus::Instance().Get();
    captain.DEFLevel.SetValue(12);
    const int weapon = Model::ZadaradeveStatus::Instance().getStatus(0).WeaponLV.Value();

    // Five keys fail: store 25, the shoes, the hat, Stat_2 with no part named, and the weapon
    // value "x". The shield, store 3 and the weapon of Stat_0 stand among or after them and are
    // still handled.
    const std::string description = Apply(R"({"Store_25_set": 1, "Stat_3_shoes_set": 1, "Captain_hat_add": 1,
        "Stat_2": 1, "Captain_weapon_add": "x", "Captain_shield_set": 10, "Store_3_add": 30, "Stat_0_weapon_add": 2})",
        true);

    int errors = 0;
    for (const std::string& line : log.Lines()) {
        errors += line.find("Zadaradeve : Coupon parsing error") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(errors, 5);
    // The new store is building with its 30 seconds already spent; the defence was higher than the key's level.
    const int land = lands.FindStoreIndex(3);
    ASSERT_GE(land, 0);
    EXPECT_EQ(lands.getLandState(land), Model::Land::State::UnderContruction);
    EXPECT_FLOAT_EQ(lands.getLand(land).BuildSpendTime.Value(), 30);
    EXPECT_EQ(captain.DEFLevel.Value(), 12);
    // Compared with the level read before the reply, so the check does not depend on the starting
    // level.
    EXPECT_EQ(Model::ZadaradeveStatus::Instance().getStatus(0).WeaponLV.Value(), weapon + 2);
    // The text looked for is the Korean line for a store building time bonus of 30 seconds.
    EXPECT_NE(description.find("상점 건설시간 보너스 30초!"), std::string::npos) << description;
    // The word is Korean for captain. The shield key asks for 10 where 12 is held, so it changes
    // nothing and gets no line; the two failed captain keys get none either.
    EXPECT_EQ(description.find("캡틴"), std::string::npos) << description;
}

TEST_F(CouponManagerTest, AReplyThatIsNoJsonOrNamesAPropertyTwiceEvenNestedIsRefused)
{
    // The first reply is valid JSON, but gold_add appears again one level deeper, and that is
    // enough to refuse it. The third lacks its closing brace.
    for (const char* reply : {R"({"gold_add": 5, "more": {"gold_add": 6}})", "not json", R"({"gold_add": 5)"}) {
        SCOPED_TRACE(reply);
        CouponManager coupon;
        EXPECT_FALSE(coupon.Parse(reply));
        EXPECT_TRUE(coupon.GetRewards().empty());
        // Applying after a refused parse is allowed: it grants nothing and gives an empty text.
        EXPECT_EQ(coupon.Apply(true), "");
    }
    EXPECT_EQ(Model::CommonStatus::Instance().Gold.Value(), 0);
}
