/*
 * Checks the dungeon and tower rank badges: their text, when they show, and how long a refresh is
 * refused after a rank. Ranks are fed in by hand, first stored in the ranking model and then
 * announced through its signal, which carries only the rank before. Simulated frames move the
 * dungeon badge through its pulse, its display of the change and its waiting time, while the tower
 * badge's wait follows real time. The last test takes a screenshot of both badges in each of two
 * languages.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "data/text/LocaleManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "platform/config/Settings.h"
#include "platform/prefs/Preferences.h"
#include "services/RankingModel.h"
#include "services/view/DungeonRanking.h"
#include "services/view/TowerRanking.h"
#include "shell/overlay/ToastMessage.h"
#include "tests/heroes/HeroPopupFixture.h"

using View::DungeonRanking;
using View::RankingBadge;

namespace {

// The town's dungeon badge built from its template, given ranks as the client stores and announces them; no
// request leaves the machine (the ranking service's address is unreachable).
class RankingBadgeTest : public HeroesTest::HeroPopupFixture {
protected:
    RankingBadgeTest()
    {
        // Nothing that asks the service for a rank gets an answer.
        Platform::Settings::Instance().Set("services.ranking", "http://127.0.0.1:9");
        DungeonRanking::Build(Engine::SceneManager::GetActiveScene());
        Frames(1);
    }
    ~RankingBadgeTest() override { Platform::Preferences::SetInstance(nullptr); }

    static DungeonRanking& Badge() { return *DungeonRanking::Instance(); }
    // Takes the rank as the badge shows it, while the model's setter takes it counted from zero:
    // Arrives(100, 120) sets 99 and the badge reads 100, up 20. A `befRanking` of -1 means there
    // was no rank before. The rank is stored first, because the signal does not carry it.
    static void Arrives(int rank, int befRanking)
    {
        Model::RankingModel::SetDungeonRanking(rank - 1);
        Model::RankingModel::Instance()->DungeonRankingArrived(befRanking);
    }
    // Frames of a twentieth of a second, one physics step each and a half.
    void Seconds(float seconds) { Ui().RunFrames(static_cast<int>(seconds * 20), 0.05); }
};

} // namespace

TEST(RankingBadgeText, TheRankWithItsChangeSinceTheRankBefore)
{
    struct Case {
        int rank;
        int befRanking;
        const char* text;
    };
    for (const Case& c : {Case{1234, -1, "1,234"}, Case{100, 100, "100[FF0000] (\u21910)[-]"},
             Case{100, 120, "100[FF0000] (\u219120)[-]"}, Case{1500, 120, "1,500[0000FF] (\u21931,380)[-]"}}) {
        EXPECT_EQ(RankingBadge::RankText(c.rank, c.befRanking), c.text) << c.rank << " after " << c.befRanking;
    }
}

TEST_F(RankingBadgeTest, ANewRankShowsItsChangeForFiveSecondsAfterThePulseAndTheRefreshWaitsTenMinutes)
{
    EXPECT_FALSE(Badge().Owner().ActiveSelf()) << "hidden until its first rank";
    DungeonRanking::Visible(true);
    EXPECT_FALSE(Badge().Owner().ActiveSelf()) << "no rank shown yet";

    Arrives(100, 120);
    EXPECT_TRUE(Badge().Owner().ActiveSelf());
    EXPECT_EQ(Badge().Text(), "100[FF0000] (\u219120)[-]");
    // Half a second of pulse and five seconds of display end at 5.5, so the change is still there
    // at 5 seconds and gone at 6.
    Seconds(5);
    EXPECT_EQ(Badge().Text(), "100[FF0000] (\u219120)[-]") << "the pulse takes half a second first";
    Seconds(1);
    EXPECT_EQ(Badge().Text(), "100");

    // With the 5 and 1 seconds before, this makes 180 seconds since the rank. Seven of the ten
    // minutes are left, and the message adds one, giving 8.
    Seconds(174);
    Badge().Refresh();
    ASSERT_FALSE(View::ToastMessage::PendingMessages().empty());
    EXPECT_EQ(View::ToastMessage::PendingMessages().back(), "Try again in 8 min.");

    DungeonRanking::Visible(false);
    EXPECT_FALSE(Badge().Owner().ActiveSelf());
    DungeonRanking::Visible(true);
    EXPECT_TRUE(Badge().Owner().ActiveSelf());
    // Unlike Visible(false), which Visible(true) undoes, closing is final: the next rank to arrive
    // does not bring the badge back.
    Badge().Close();
    Seconds(1);
    EXPECT_FALSE(Badge().Owner().ActiveSelf()) << "faded out for good";
    Arrives(90, 100);
    EXPECT_FALSE(Badge().Owner().ActiveSelf());
}

TEST_F(RankingBadgeTest, TheTowerBadgeWaitsForItsFirstRankAndCountsTheRestOnTheWallClock)
{
    Engine::GameObject& towerScreen = Ui().Object("TowerScreen");
    View::TowerRanking::RegisterPrefab();
    Engine::Resources::LoadPrefab(View::TowerRanking::PrefabPath)->Instantiate(&towerScreen.GetTransform());
    Frames(1);
    View::TowerRanking& tower = *View::TowerRanking::Instance();
    EXPECT_FALSE(tower.Owner().ActiveSelf()) << "its first rank is asked for, and has not come";
    tower.SetVisible(true);
    EXPECT_FALSE(tower.Owner().ActiveSelf());

    Model::RankingModel::SetTowerRanking(7);
    Model::RankingModel::Instance()->TowerRankingArrived(-1);
    EXPECT_TRUE(tower.Owner().ActiveSelf());
    EXPECT_EQ(tower.Text(), "8");
    tower.Refresh();
    ASSERT_FALSE(View::ToastMessage::PendingMessages().empty());
    // The whole minutes left plus one: 11 at the very millisecond of the rank, 10 a millisecond later.
    const std::string refused = View::ToastMessage::PendingMessages().back();
    EXPECT_TRUE(
        refused == "Try again in 11 min." || refused == "Try again in 10 min.")
        << refused;
    tower.SetVisible(false);
    EXPECT_FALSE(tower.Owner().ActiveSelf());
    tower.SetVisible(true);
    EXPECT_TRUE(tower.Owner().ActiveSelf()) << "with a rank it shows at once";
}

TEST_F(RankingBadgeTest, BothBadgesInTwoLanguages)
{
    Engine::GameObject& towerScreen = Ui().Object("TowerScreen");
    towerScreen.AddComponent<UI::Panel>().SetRenderOrder(2900);
    View::TowerRanking::RegisterPrefab();
    Engine::Resources::LoadPrefab(View::TowerRanking::PrefabPath)->Instantiate(&towerScreen.GetTransform());
    Frames(1);
    for (const auto& [language, code] :
        {std::pair{Model::SupportedLanguages::English, "en"}, std::pair{Model::SupportedLanguages::Russian, "ru"}}) {
        Model::LocaleManager::ChangeLanguage(language);
        Arrives(1'234'567, 1'230'000);
        Model::RankingModel::SetTowerRanking(41);
        Model::RankingModel::Instance()->TowerRankingArrived(50);
        // Long enough for the pulse to end and short enough for the change to be still on the
        // dungeon badge: 1,234,567 after 1,230,000, down 4,567.
        Seconds(1);
        EXPECT_TRUE(std::filesystem::exists(Screenshot("ranking-badges-" + std::string(code))));
    }
}
