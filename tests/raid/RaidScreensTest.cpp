/*
 * Tests the raid's screens around a fight: the entrance and its raid buttons, the town button, the
 * package offers, the way back after a failed repeat, and the back key. Tests of the raid screen
 * instantiate it through Screen, activate it and apply a scripted status, then compare what is
 * active in the scene. The time text and the offers are static functions checked by value.
 * Tickets, floor and the battle model are shared singletons, so each test sets the ones it depends
 * on before acting.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "framework/view/QMButton.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/link/RaidScreenLinks.h"
#include "raid/view/WorldRaid.h"
#include "raid/view/WorldRaidBattle.h"
#include "raid/view/WorldRaidEntrace.h"
#include "raid/view/WorldRaidEntranceButton.h"
#include "raid/view/WorldRaidEntranceRaidButton.h"
#include "shell/overlay/ToastMessage.h"
#include "tests/raid/RaidViewFixture.h"

using Model::PackagePopupType;
using Model::WorldRaid;
using View::WorldRaidEntrace;

namespace {

// Counts exact matches among the messages still pending. Others may be waiting already, so a
// caller compares the count before and after.
int toasts(const std::string& text)
{
    const auto& pending = View::ToastMessage::PendingMessages();
    return static_cast<int>(std::count(pending.begin(), pending.end(), text));
}

// The raid screen in a bare scene (no fade), with the status of the test's raids.
class RaidScreensTest : public RaidTest::RaidViewFixture {
protected:
    // Two frames run so that the new components have started before a test uses them. Activating
    // the screen and applying a status are left to the caller.
    View::WorldRaid& Screen()
    {
        auto* screen = Engine::Resources::LoadPrefab(View::WorldRaid::TemplatePath)
                           ->Instantiate(&Ui().Object("Screen").GetTransform())
                           .GetComponent<View::WorldRaid>();
        Frames(2);
        return *screen;
    }
    // The marks a raid button shows, as the player reads them.
    static std::string Marks(View::WorldRaidEntranceRaidButton& button)
    {
        std::string marks;
        // The order of this list is the order of the words in the result, so the expected strings
        // have to follow it.
        for (const auto& [object, name] :
            {std::pair{button.Enabled, "enabled"}, {button.Disabled, "disabled"}, {button.RewardButton, "reward"},
                {button.NameLabel, "name"}, {button.Calculating, "tallying"}, {button.WillOpenNext, "next"}}) {
            // Asked through the hierarchy, so a mark under a hidden parent is left out. The screen
            // itself must therefore be active, or no mark would be listed.
            if (object->ActiveInHierarchy()) {
                marks += marks.empty() ? name : std::string(" ") + name;
            }
        }
        return marks;
    }
};

} // namespace

TEST_F(RaidScreensTest, EachRaidButtonShowsItsRaidsStateAndTheOneAfterTheLastIsTheNextToOpen)
{
    View::WorldRaid& screen = Screen();
    screen.Owner().SetActive(true);
    WorldRaidEntrace& entrance = *screen.Entrance;
    entrance.Show();
    for (int type = 0; type < 4; ++type) {
        EXPECT_EQ(Marks(entrance.RaidButton(static_cast<WorldRaid::Type>(type))), "disabled") << "before any status";
    }
    // The gold raid runs; the red one holds a reward, the blue one is being counted.
    ApplyStatus(R"({"gdragon":{"has_reward":0,"remain_sec":0},"bdragon":{"has_reward":0,"remain_sec":0,"calc":1},)"
                R"("rdragon":{"has_reward":1,"remain_sec":0},"ydragon":{"has_reward":0,"remain_sec":3600}})");
    Frames(2);
    // Indexed by raid type: green, blue, red, gold. The running gold raid is the last, so the next
    // to open wraps round to green.
    const char* expected[] = {"disabled next", "disabled tallying", "enabled reward", "enabled name"};
    for (int type = 0; type < 4; ++type) {
        EXPECT_EQ(Marks(entrance.RaidButton(static_cast<WorldRaid::Type>(type))), expected[type]) << type;
    }
    // No test step selected a raid: the entrance moved to the running one when the status came in.
    // The rank of 120 below is from the fixture's default records.
    EXPECT_EQ(entrance.SelectedRaid(), WorldRaid::Type::GOLD_DRAGON);
    EXPECT_TRUE(entrance.ChallengeButton->IsButtonEnabled());
    EXPECT_EQ(Text(entrance.Owner(), "Ranking"), "Ranking : 120");
    entrance.SelectRaid(WorldRaid::Type::GREEN_DRAGON);
    EXPECT_FALSE(entrance.ChallengeButton->IsButtonEnabled()) << "only the running raid is fought";
}

TEST_F(RaidScreensTest, TheRemainingTimeReadsInDaysHoursMinutesAndSeconds)
{
    // Each unit shows what the larger ones leave over: 93784 seconds are one day, then 2 hours, 3
    // minutes and 4 seconds. Numbers are not padded, and units at zero are still written.
    EXPECT_EQ(WorldRaidEntrace::RemainTimeText(86400 + 2 * 3600 + 3 * 60 + 4), "Time left : 1d:2h:3m:4s");
    EXPECT_EQ(WorldRaidEntrace::RemainTimeText(0), "Time left : 0d:0h:0m:0s");
}

TEST_F(RaidScreensTest, TheTownButtonOpensAtItsFloorAndBadgesTheTickets)
{
    Engine::GameObject& button = Engine::Resources::LoadPrefab(View::WorldRaidEntranceButton::TemplatePath)
                                     ->Instantiate(&Ui().Object("Town").GetTransform());
    struct Case {
        int floor;
        std::int64_t tickets;
        bool notice;
        bool badge;
        const char* count;
    };
    // Floor 68 is one short, so the notice shows and five tickets earn no badge. At 69 the notice
    // goes, and the badge depends on having tickets. One button lives through all three cases, so
    // it has to follow the changed values, not just read them when it is created.
    for (const Case& c : {Case{68, 5, true, false, ""}, Case{69, 0, false, false, ""}, Case{69, 5, false, true, "5"}}) {
        Model::CommonStatus::DungeonFloor(0)->SetValue(c.floor);
        SetTickets(c.tickets);
        Frames(3);
        SCOPED_TRACE(c.floor);
        EXPECT_EQ(Shown(button, "Message"), c.notice);
        EXPECT_EQ(Shown(button, "Tickets"), c.badge);
        if (c.badge) {
            EXPECT_EQ(Text(button, "RemainTickets"), c.count);
        }
    }
}

TEST(RaidPackageOfferTest, TheDaysOffersAreThosePutOffOnAnotherDay)
{
    struct Case {
        const char* ticket;
        const char* coin;
        std::vector<PackagePopupType> offered;
    };
    const std::string today = "638000000000000000";
    // An offer is dropped when its stored value equals today's and kept when it differs: in the
    // second case only the ticket's value differs, so only the ticket is offered. The vectors
    // compare in order, so the ticket must come before the coin when both are offered.
    for (const Case& c : {Case{"638000000000000000", "638000000000000000", {}},
             Case{"637999136000000000", "638000000000000000", {PackagePopupType::SingleWorldRaidTicket}},
             Case{"638000000000000000", "", {PackagePopupType::SingleCoin}},
             Case{"", "", {PackagePopupType::SingleWorldRaidTicket, PackagePopupType::SingleCoin}}}) {
        EXPECT_EQ(WorldRaidEntrace::PackageCandidates(c.ticket, c.coin, today), c.offered)
            << c.ticket << " / " << c.coin;
    }
}

TEST_F(RaidScreensTest, ARepeatWithoutANewTokenGoesBackToTheEntranceAndSaysSo)
{
    View::WorldRaid& screen = Screen();
    screen.Owner().SetActive(true);
    ApplyStatus();
    SetTickets(20);
    // Fails the token request as well as the upload, since both go by this name. The tickets set
    // above let the repeat get as far as asking for the token.
    Answer("battle", std::nullopt);
    // The repeat flag must be in place before FinishBattle, as it is what makes the screen ask for
    // another run instead of simply ending.
    Model::WorldRaidBattleModel::Instance().RepeatModel()
        = Model::WorldRaidRepeatModel(Model::WorldRaidRepeatModel::Type::X1, true);
    screen.Battle->Owner().SetActive(true);
    const int before = toasts("Please check your network connection.");
    screen.FinishBattle();
    ASSERT_TRUE(Until([&] { return screen.Entrance->Owner().ActiveSelf(); }));
    EXPECT_FALSE(screen.Battle->Owner().ActiveSelf());
    EXPECT_EQ(toasts("Please check your network connection."), before + 1);
    EXPECT_EQ(Calls().back(), "battle") << "a new token was asked for";
}

TEST_F(RaidScreensTest, TheBackKeyLeavesTheEntranceButNotAFight)
{
    View::WorldRaid& screen = Screen();
    screen.Owner().SetActive(true);
    ApplyStatus();
    screen.Entrance->Show();
    // Made without being given the screen: it finds the raid's state by itself, as the shell would
    // use it.
    View::RaidScreenShellLink link;
    screen.Battle->Owner().SetActive(true);
    screen.Battle->Show(WorldRaid::Type::GREEN_DRAGON, Model::WorldRaidRepeatModel::Type::X1, false);
    ASSERT_TRUE(link.IsFighting());
    // True means the key was consumed. During a fight it is swallowed with the entrance left as it
    // was, so nothing else acts on it.
    EXPECT_TRUE(link.EntranceBackKey()) << "taken, and nothing more";
    EXPECT_TRUE(screen.Entrance->IsShowing());
    // Ends the fight, and the same key now closes the entrance. A third press finds nothing
    // showing and returns false, leaving the key to others.
    Model::WorldRaidBattleModel::Instance().CleanUpBattle();
    EXPECT_TRUE(link.EntranceBackKey());
    EXPECT_FALSE(screen.Entrance->IsShowing()) << "closed";
    EXPECT_FALSE(link.EntranceBackKey()) << "nothing left to close";
}
