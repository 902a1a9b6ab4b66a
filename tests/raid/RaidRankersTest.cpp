/*
 * Tests the popups that list a raid's rankers and one ranker's heroes, partly through static row
 * helpers and partly through popups opened on the fixture's frame loop. A test that needs a
 * ranking scripts the service's answer first, lets the model read it, and hands the model's object
 * to the list popup. The heroes popup can also be shown from a plain vector, with no service
 * involved. After each Show the frames must settle before labels are read from the popup on top.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/StoreType.h"
#include "raid/WorldRaidModel.h"
#include "raid/record/HeroStatDesc.h"
#include "raid/view/WorldRaidHighRankersHerosPopup.h"
#include "raid/view/WorldRaidHighRankersPopup.h"
#include "shell/popup/PopupManager.h"
#include "tests/raid/RaidViewFixture.h"

using Model::HeroStatDesc;
using Model::StoreType;
using Row = View::WorldRaidHighRankersHerosPopupCellData;

namespace {

// The class number is the store type's own value, so a descriptor can match a store opened with
// AddStore.
HeroStatDesc desc(StoreType type, bool unique, bool epic, std::int64_t damage = 1)
{
    return HeroStatDesc(static_cast<std::int32_t>(type), unique, epic, damage, 10);
}

class RaidRankersTest : public RaidTest::RaidViewFixture {
protected:
    // The rankers of the green raid as the service lists them.
    Model::WorldRaidRanking& Rankers(const std::string& rankers)
    {
        ApplyStatus();
        Answer("highranker", R"({"result":0,"rankers":)" + rankers + "}");
        Model::WorldRaidRanking* list = nullptr;
        Model::WorldRaidModel::Instance()->RequestHighRankersInfo(
            Model::WorldRaid::Type::GREEN_DRAGON, [&](Model::WorldRaidRanking* got) { list = got; });
        // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. The
        // callback writes to a local by reference, so the wait has to finish before this function
        // returns.
        EXPECT_TRUE(Until([&] { return list != nullptr; }));
        return *list;
    }
    // Looked up anew at each call: once another popup opens, this is a different object, so a test
    // keeps its own reference to the earlier one.
    static Engine::GameObject& Top() { return View::PopupManager::instance().TopPopup()->Owner(); }
};

} // namespace

TEST_F(RaidRankersTest, AHeroNotOwnedShowsTheSilhouetteOfItsKindAndAClassNoHeroHasIsNeverLookedUp)
{
    AddStore(StoreType::Archer);
    Store(StoreType::Archer).SetStoreLV(1);
    struct Case {
        HeroStatDesc hero;
        bool owned;
        std::optional<Row::Unknown> silhouette;
    };
    const std::optional<Row::Unknown> ss;
    // Only the plain archer counts as owned: the archer store is at level 1, but the unique and
    // epic variants are separate heroes. The silhouette does not depend on ownership, as the owned
    // archer has one too. Classes 22 and 57 are given as raw numbers and get the common silhouette
    // at 0.8, even though 22 is flagged unique.
    for (const Case& c :
        {Case{desc(StoreType::Archer, false, false), true, Row::Unknown{"ui_unkown_unique_hero", 0.8f}},
            Case{desc(StoreType::Archer, true, false), false, Row::Unknown{"ui_unique_unknown_3", 0.6f}},
            Case{desc(StoreType::Archer, false, true), false, Row::Unknown{"ui_unkown_unique_hero", 0.8f}},
            Case{desc(StoreType::Knight, false, false), false, Row::Unknown{"ui_unkown_unique_hero", 0.8f}},
            Case{desc(StoreType::LordOfTerror, false, false), false, ss},
            Case{HeroStatDesc(22, true, false, 1, 10), false, Row::Unknown{"ui_unkown_unique_hero", 0.8f}},
            Case{HeroStatDesc(57, false, false, 1, 10), false, Row::Unknown{"ui_unkown_unique_hero", 0.8f}}}) {
        SCOPED_TRACE(c.hero.Class());
        EXPECT_EQ(Row::hasHero(c.hero), c.owned);
        const std::optional<Row::Unknown> silhouette = Row::UnknownImage(c.hero);
        // Stops the test when only one side has a silhouette, so the comparisons below never read
        // an empty optional.
        ASSERT_EQ(silhouette.has_value(), c.silhouette.has_value());
        if (silhouette) {
            EXPECT_EQ(silhouette->sprite, c.silhouette->sprite);
            EXPECT_FLOAT_EQ(silhouette->scale, c.silhouette->scale);
        }
    }
    EXPECT_EQ(HeroStatDesc(57, false, false, 1, 10).Name(), "Unknown Hero");
}

TEST_F(RaidRankersTest, ARankersHeroesStandStrongestFirstTwoARow)
{
    std::vector<HeroStatDesc> heroes;
    // Given out of order and with a tie: sorted they are 50, 50, 30, 20, 10, which fill the rows
    // as 50/50, 30/20 and 10 alone.
    for (const std::int64_t damage : {10, 50, 30, 50, 20}) {
        heroes.push_back(desc(StoreType::Warrior, false, false, damage));
    }
    View::WorldRaidHighRankersHerosPopup::Show(heroes, 0, "Ada");
    Settle();
    Engine::GameObject& popup = Top();
    EXPECT_EQ(Text(popup, "Ranking"), "Rank 1");
    EXPECT_EQ(Text(popup, "Nickname"), "Ada");
    const std::vector<std::pair<std::string, std::string>> rows = {{"50", "50"}, {"30", "20"}, {"10", ""}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Engine::GameObject& row = Find(popup, "WorldRaidHighRankersHerosPopupCell: " + std::to_string(i));
        EXPECT_EQ(Text(row, "LeftDamage"), rows[i].first) << i;
        // An odd number of heroes leaves the last row's right half hidden, so its damage label is
        // read only where a hero stands.
        EXPECT_EQ(Shown(row, "Right"), !rows[i].second.empty()) << i;
        if (!rows[i].second.empty()) {
            EXPECT_EQ(Text(row, "RightDamage"), rows[i].second) << i;
        }
    }
    EXPECT_TRUE(Shown(Find(popup, "WorldRaidHighRankersHerosPopupCell: 0"), "LeftUnknown")) << "no warrior store";
}

TEST_F(RaidRankersTest, TheRankersRowsReadRankScoreAndNameAndOpenOneRankersHeroesAtATime)
{
    // The answer carries no rank: it comes from the position in the list, so Ada is first. The
    // empty nickname checks the "No Name" text.
    Model::WorldRaidRanking& rankers = Rankers(R"([{"nick":"Ada","score":1234},{"nick":"","score":900}])");
    View::WorldRaidHighRankersPopup::Show(rankers);
    Settle();
    Engine::GameObject& popup = Top();
    EXPECT_FALSE(Shown(popup, "NoRanking"));
    Engine::GameObject& first = Find(popup, "WorldRaidHighRankersPopupCell: 0");
    EXPECT_EQ(Text(first, "Score"), "Rank 1 : 1,234");
    EXPECT_EQ(Text(Find(popup, "WorldRaidHighRankersPopupCell: 1"), "NickName"), "Nickname : No Name");

    // Scripted before the tap, since a call without an answer fails and the heroes popup would not
    // open.
    Answer("rankerstat", R"({"result":0,"nickname":"Ada","heros":[{"Class":0,"Grade":0,"Damage":5,"HP":9}]})");
    Tap(Find(first, "HerosButton"));
    ASSERT_TRUE(Until([&] {
        return View::PopupManager::instance().TopPopup()->ePopupType
            == PopupEnums::PopupType::WorldRaidHighRankersHerosPopup;
    }));
    Settle();
    // Counted once the first request is over, so a call made by the second row would show as a
    // difference. The five frames below give such a call time to go out.
    const std::size_t asked = Calls().size();
    Find(popup, "WorldRaidHighRankersPopupCell: 1").GetComponent<View::WorldRaidHighRankersPopupCell>()->ShowHeros();
    Frames(5);
    EXPECT_EQ(Calls().size(), asked) << "one ranker's heroes at a time";
    Top().GetComponent<View::WorldRaidHighRankersHerosPopup>()->ClosePopup();
    Settle();
    // The flag is static, so it outlives the popup and would carry over into later tests if
    // closing did not clear it.
    EXPECT_FALSE(View::WorldRaidHighRankersPopupCell::isRequesting);
}

TEST_F(RaidRankersTest, AnEmptyListShowsOnlyNoRecords)
{
    View::WorldRaidHighRankersPopup::Show(Rankers("[]"));
    Settle();
    EXPECT_TRUE(Shown(Top(), "NoRanking"));
    EXPECT_FALSE(Shown(Top(), "WorldRaidHighRankersPopupCell: 0"));
}
