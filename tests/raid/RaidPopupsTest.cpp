/*
 * Opens the raid popups and checks prices, refusals, reward texts, the nickname change and the
 * claiming of rewards. Answer sets the reply to a named request and Calls lists the requests sent,
 * so a reply is prepared before the tap or submit that needs it. Replies arrive over later frames,
 * which is why results are awaited with Until. Toasts are compared with a count taken beforehand,
 * since earlier messages may still be pending.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/StoreType.h"
#include "engine/ui/TextField.h"
#include "raid/WorldRaidModel.h"
#include "raid/view/WorldRaidNicknameChangePopup.h"
#include "raid/view/WorldRaidRepeatPopup.h"
#include "raid/view/WorldRaidRewardGetPopup.h"
#include "raid/view/WorldRaidRewardInfoPopup.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/PopupManager.h"
#include "tests/raid/RaidViewFixture.h"

using PopupEnums::PopupType;
using View::WorldRaidRewardInfoPopup;

namespace {

int toasts(const std::string& text)
{
    const auto& pending = View::ToastMessage::PendingMessages();
    // Only a message equal to the whole text counts, so a change of wording makes these tests
    // fail.
    return static_cast<int>(std::count(pending.begin(), pending.end(), text));
}

int calls(const std::vector<std::string>& seen, const std::string& call)
{
    return static_cast<int>(std::count(seen.begin(), seen.end(), call));
}

class RaidPopupsTest : public RaidTest::RaidViewFixture {
protected:
    // Three stores with their enhanced heroes: enough raid fighters.
    static void ThreeRaidHeroes()
    {
        // Three is the least number of heroes a raid accepts, as the refusal toast in the tests
        // says.
        for (const Model::StoreType type :
            {Model::StoreType::Warrior, Model::StoreType::Archer, Model::StoreType::Knight}) {
            AddStore(type);
            Store(type).SetStoreLV(1);
        }
    }
};

} // namespace

TEST_F(RaidPopupsTest, FifteenTicketsPayOnlyTheSingleRunWhichAsksForAToken)
{
    ThreeRaidHeroes();
    ApplyStatus();
    SetTickets(15);
    Engine::GameObject& popup = Open(PopupType::WorldRaidRepeatPopup);
    // 15 tickets cover the single run, while the double run already costs more and the tenfold one
    // costs 100.
    EXPECT_TRUE(Enabled(Find(popup, "X1"), "ChallengeButton"));
    EXPECT_FALSE(Enabled(Find(popup, "X2"), "ChallengeButton"));
    EXPECT_FALSE(Enabled(Find(popup, "X10"), "ChallengeButton"));
    EXPECT_EQ(Text(Find(popup, "X10"), "Price"), "-100");
    EXPECT_EQ(Text(Find(popup, "X2"), "Score"), "Score x2.0");
    // No reply at all stands for a failed request. The test needs only the request to go out, not
    // a battle to begin.
    Answer("battle", std::nullopt);
    Tap(Find(Find(popup, "X1"), "ChallengeButton"));
    ASSERT_TRUE(Until([&] { return calls(Calls(), "battle") == 1; }));
}

TEST_F(RaidPopupsTest, RefusalToastsComeAtMostEveryFourAndTenSeconds)
{
    struct Case {
        bool fighters;
        std::int64_t tickets;
        const char* toast;
        double quiet;
        double again;
    };
    // The row without fighters must come first, because the heroes added for the second row stay
    // for the rest of the test.
    for (const Case& c : {Case{false, 100, "A raid needs at least 3 heroes: enhanced, unique or SS-class.", 3, 4},
             Case{true, 9, "Not enough raid tickets.", 5, 10}}) {
        SCOPED_TRACE(c.toast);
        if (c.fighters) {
            ThreeRaidHeroes();
        }
        SetTickets(c.tickets);
        Engine::GameObject& popup = Open(PopupType::WorldRaidRepeatPopup);
        auto& challenge = *popup.GetComponent<View::WorldRaidRepeatPopup>();
        const int before = toasts(c.toast);
        challenge.ChallengeX1();
        EXPECT_EQ(toasts(c.toast), before + 1);
        // Still inside the quiet time, 3 of 4 s or 5 of 10 s, so the second refusal stays silent.
        Ui().Clock().AdvanceSeconds(c.quiet);
        challenge.ChallengeX1();
        EXPECT_EQ(toasts(c.toast), before + 1) << c.quiet << " s after the last";
        // Moves on by the remainder, 1 s or 5 s. The toast returns counted from the first one, so
        // the silent attempt in between has not restarted the wait.
        Ui().Clock().AdvanceSeconds(c.again - c.quiet);
        challenge.ChallengeX1();
        EXPECT_EQ(toasts(c.toast), before + 2) << c.again << " s after the last";
        // Closed and settled so that the next row opens a new popup with its own tickets and
        // heroes.
        challenge.ClosePopup();
        Settle();
    }
}

TEST_F(RaidPopupsTest, RankAndTryRowsCoverTheirRanges)
{
    struct Case {
        std::vector<std::string> keys;
        bool ranking;
        std::vector<std::string> rows;
    };
    for (const Case& c :
        {Case{{"1", "2", "3", "10", "50"}, true, {"Rank 1", "Rank 2", "Rank 3", "Rank 4~Rank 10", "Rank 11~"}},
            Case{{"1", "3"}, true, {"Rank 1", "Rank 2~"}}, Case{{"1"}, true, {"Rank 1"}},
            Case{{"100", "50", "10", "1"}, false, {"100 tries", "99 tries~50 tries", "49 tries~10 tries", "~1 tries"}},
            Case{{"2", "1"}, false, {"2 tries", "~1 tries"}}}) {
        EXPECT_EQ(c.ranking ? WorldRaidRewardInfoPopup::RankingConditions(c.keys)
                            : WorldRaidRewardInfoPopup::TryConditions(c.keys),
            c.rows);
    }
    // Lines are joined with commas, the colon inside a line is dropped, and the closing line break
    // adds no empty entry.
    EXPECT_EQ(WorldRaidRewardInfoPopup::RewardText("Gems : 300\nCoins : 200\n"), ": Gems 300, Coins 200");
}

TEST_F(RaidPopupsTest, ANicknameIsSentTrimmedAndTheCurrentOneNotAtAll)
{
    ApplyStatus();
    Engine::GameObject& popup = Open(PopupType::NicknameChangePopup);
    auto& field = *Find(popup, "NickName").GetComponent<UI::TextField>();
    // Trimmed, this is the nickname already held, so the comparison has to come after the
    // trimming.
    field.SetText("  Ada  ");
    popup.GetComponent<View::WorldRaidNicknameChangePopup>()->Submit();
    // Five frames give a request time to show up, if one were sent.
    Frames(5);
    EXPECT_EQ(calls(Calls(), "nick"), 0) << "the nickname it has";
    const int changed = toasts("Your nickname has been changed.");
    Answer("nick", R"({"result":0,"nick":"Bob"})");
    field.SetText("  Bob ");
    popup.GetComponent<View::WorldRaidNicknameChangePopup>()->Submit();
    ASSERT_TRUE(Until([] { return Model::WorldRaidModel::NickName() == "Bob"; }));
    EXPECT_EQ(toasts("Your nickname has been changed."), changed + 1);
}

TEST_F(RaidPopupsTest, AClaimGrantsWhatItHoldsAndAFailedOneCanBeTriedAgain)
{
    ApplyStatus();
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    // There is no try part in this reward, which is why the try gems below read 0 instead of being
    // missing.
    const QMModel::JsonMap reward = QMModel::Util::ParseJson2(R"({"ranking":{"gem_add":300,"coin_add":20}})");
    const QMModel::JsonMap record = QMModel::Util::ParseJson2(R"({"ranking":3,"ranking_ratio":"1.5","try":12})");
    View::WorldRaidRewardGetPopup::Show(reward, record, Model::WorldRaid::Type::RED_DRAGON);
    Settle();
    Engine::GameObject& popup = View::PopupManager::instance().TopPopup()->Owner();
    EXPECT_EQ(Text(popup, "Ranking"), "Rank 3");
    EXPECT_EQ(Text(popup, "RankingRatio"), "(Top 1.5%)");
    EXPECT_EQ(Text(popup, "RankingGem"), "300");
    EXPECT_EQ(Text(popup, "TryGem"), "0") << "no try reward";

    const int failed = toasts("The rewards could not be claimed. Please try again.");
    // The failed claim must grant nothing and leave the popup open, since the same button is
    // tapped again below.
    Answer("reward", std::nullopt);
    Tap(Find(popup, "GetButton"));
    ASSERT_TRUE(Until([&] { return toasts("The rewards could not be claimed. Please try again.") == failed + 1; }));
    EXPECT_EQ(common.MagicStone.Value(), 0);
    Answer("reward", R"({"result":0})");
    Tap(Find(popup, "GetButton"));
    // The gems were 0 after the failure, so 300 means that exactly one claim was granted.
    ASSERT_TRUE(Until([&] { return common.MagicStone.Value() == 300; }));
    EXPECT_EQ(common.Coin.Value(), 20);
}

TEST_F(RaidPopupsTest, AClaimAnsweredAfterItsPopupClosedStillGrants)
{
    ApplyStatus();
    // The ranking ratio comes as a number here and as a string in the test above, so both forms
    // are exercised.
    View::WorldRaidRewardGetPopup::Show(QMModel::Util::ParseJson2(R"({"ranking":{"gem_add":300}})"),
        QMModel::Util::ParseJson2(R"({"ranking":3,"ranking_ratio":1.5,"try":12})"), Model::WorldRaid::Type::RED_DRAGON);
    Settle();
    auto& popup = *View::PopupManager::instance().TopPopup();
    Answer("reward", R"({"result":0})");
    // The cast relies on Show having just put the reward popup on top.
    static_cast<View::WorldRaidRewardGetPopup&>(popup).GetButton();
    // Closes before any frame has delivered the reply, so the grant must not depend on the popup
    // still being there.
    popup.ClosePopup();
    ASSERT_TRUE(Until([] { return Model::CommonStatus::Instance().MagicStone.Value() == 300; }));
    Settle();
    // The late reply must not bring up another popup either.
    EXPECT_EQ(View::PopupManager::instance().TopPopup(), nullptr);
}
