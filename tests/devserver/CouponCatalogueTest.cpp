/*
 * Checks the coupon catalogue kept with the sources and the reader that loads it. The first test
 * compares the reward keys of the real file with the known set, then seeds a live server and
 * redeems the codes over HTTP for two players. The second writes small broken catalogues and
 * expects each to be refused with a telling message.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "devserver/CouponCatalogue.h"
#include "devserver/ServicesServer.h"
#include "tests/support/TempDir.h"

using Devserver::CouponCatalogue;
using Json = nlohmann::json;

namespace {

std::filesystem::path authoredCatalogue()
{
    // Without VK_SOURCE_DIR the path is relative, so the test must then run from the source
    // folder.
    const char* source = std::getenv("VK_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "devserver" / "coupons.json";
}

// Every reward key the game applies; "Store", "Stat" and "Captain" keys name a store or the captain after them.
const std::set<std::string> Families = {"gold_set", "gold_add", "gold_level", "gold_tower", "gem_set", "gem_add",
    "gem_level", "gem_tower", "fame_set", "fame_add", "fame_level", "fame_tower", "coin_add", "coin_level",
    "coin_tower", "raid_ticket_add", "raid_ticket_level", "raid_ticket_tower", "dust_set", "dust_add",
    "norm_gemble_ticket_set", "norm_gemble_ticket_add", "gold_gemble_ticket_set", "gold_gemble_ticket_add",
    "dia_gemble_ticket_set", "dia_gemble_ticket_add", "buff_touch_gold", "buff_shop_gold", "buff_hero_damage",
    "buff_hero_barrier", "buff_auto_touch", "buff_safe_store", "tower_key_add", "tower_key_level", "tower_key_tower",
    "rune_set", "rune_add", "rune_level", "rune_tower", "soul_add", "soul_level", "soul_tower", "package_challenge1",
    "package_challenge2", "package_challenge3", "package_no7.1", "package_no7.2", "package_no7.3", "package_no7.4",
    "package_no7.5", "package_no7.6", "package_touchgold.1", "package_touchgold.2", "package_touchgold.3",
    "package_touchgold.4", "package_touchgold.5", "raid_ticket_get_time_clear", "Store", "Stat", "Captain"};

// "Store_3_set" becomes "Store"; a key with none of the three prefixes, such as "gold_add", comes
// back unchanged.
std::string family(const std::string& key)
{
    for (const char* prefix : {"Store_", "Stat_", "Captain_"}) {
        if (key.starts_with(prefix)) {
            return std::string(prefix, std::string(prefix).size() - 1);
        }
    }
    return key;
}

} // namespace

TEST(CouponCatalogueTest, TheAuthoredCodesCoverEveryRewardKeyAndPayOncePerPlayerInRepliesWithoutARepeatedName)
{
    std::set<std::string> covered;
    for (const auto& [code, reward] : CouponCatalogue::Read(authoredCatalogue())) {
        const Json keys = Json::parse(reward);
        for (const auto& [key, value] : keys.items()) {
            EXPECT_TRUE(Families.contains(family(key))) << code << ": " << key;
            covered.insert(family(key));
        }
    }
    // The loop rejects unknown keys; this also fails when a known one is in no coupon, so a new
    // entry in Families needs a coupon too.
    EXPECT_EQ(covered, Families);

    const TestSupport::TempDir dir;
    // Port 0 lets the system pick a free port, which the client then asks for.
    Devserver::ServicesServer server(dir.Path() / "services.db", 0);
    CouponCatalogue::Seed(server.Database(), authoredCatalogue());
    const std::string alice = server.Database().NewPlayer("", "KR", 0);
    const std::string bob = server.Database().NewPlayer("", "DE", 0);
    httplib::Client client("127.0.0.1", server.Port());
    const auto redeem = [&](const std::string& player, const std::string& code) {
        const Json body{
            {"app", "zadaradeve"}, {"os", "and"}, {"AppVersion", "1"}, {"uuid", player}, {"CouponCode", code}};
        const auto answer = client.Post("/sign/coupon", body.dump(), "application/json");
        // Only EXPECT works here, because ASSERT needs a function returning void. A failed call
        // yields an empty text, on which Json::parse throws.
        EXPECT_TRUE(answer && answer->status == 200);
        return answer ? answer->body : std::string();
    };
    for (const auto& [code, reward] : CouponCatalogue::Read(authoredCatalogue())) {
        SCOPED_TRACE(code);
        const std::string first = redeem(alice, code);
        // Looked for in the raw reply, since parsing keeps one value per name and would hide a
        // repeat.
        EXPECT_FALSE(Devserver::RepeatsAName(first));
        EXPECT_EQ(Json::parse(first)["result"], 1);
        // A second try by the same player gets result 0 and no reward fields, while bob is still
        // paid: use is recorded per player and code.
        EXPECT_EQ(Json::parse(redeem(alice, code)), (Json{{"result", 0}}));
        EXPECT_EQ(Json::parse(redeem(bob, code))["result"], 1);
    }
}

TEST(CouponCatalogueTest, ACatalogueTheGameCouldNotReadIsRefusedNamingTheCode)
{
    const TestSupport::TempDir dir;
    const std::filesystem::path file = dir.Path() / "coupons.json";
    // RESULT is refused because a reply puts its own "result" beside the reward's names. The
    // search below is case-sensitive, so the first case needs the word "twice", not the code
    // TWICE.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {R"({"TWICE": {"gold_add": 1, "gold_add": 2}})", "twice"},
        {R"({"NESTED": {"gold_add": {"gold_add": 2}}})", "NESTED"},
        {R"({"lower": {"gold_add": 1}})", "lower"},
        {R"({"RESULT": {"result": 1}})", "RESULT"},
        {R"(["GOLD"])", "object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(file) << c.text;
        try {
            CouponCatalogue::Read(file);
            // Reached only if Read accepted the text. An exception of another type is not caught
            // and fails the test as well.
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}
