/*
 * Lets a test run the shell without the tower, raid, shop, promotion, missions, rankings, review
 * and town behind it. Each fake puts itself behind its link through its m_use member, so
 * constructing it is all the setup needed. What the shell tells a fake is kept in public fields as
 * a count, a sum or a list in call order. What the shell asks is answered from public fields that
 * the test may change at any time.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shell/link/IShellMissionsLink.h"
#include "shell/link/IShellPromotionLink.h"
#include "shell/link/IShellRaidLink.h"
#include "shell/link/IShellRankingsLink.h"
#include "shell/link/IShellReviewLink.h"
#include "shell/link/IShellShopTabLink.h"
#include "shell/link/IShellTowerLink.h"
#include "shell/link/IShellTownLink.h"

// Stand-ins for what the shell calls in the layers above it, each installed for its own lifetime. A back-key
// answer is a function, so that a test can see the order in which the director asks.
namespace TestSupport {

using BackKeyAnswer = std::function<bool()>;

class FakeShellTower final : public Shell::IShellTowerLink {
public:
    // Starts as a real function because calling an empty std::function throws; a test that
    // replaces it must also give something callable.
    BackKeyAnswer backKey = [] { return false; };
    bool fighting = false;
    // Counts the requests only; a forced pause doesn't change `fighting`, which stays as the test
    // set it.
    int forcedPauses = 0;

    bool BackKey() override { return backKey(); }
    void ForcePauseOnResume() override { ++forcedPauses; }
    bool IsFighting() const override { return fighting; }

private:
    // Declared last, so the fields exist before the link can reach this object, and the link is
    // released before they are destroyed.
    QMModel::LinkUse<Shell::IShellTowerLink, Shell::NullShellTowerLink> m_use{Shell::ShellTowerLink, *this};
};

// Its `fighting` is separate from the tower's, so a test can have a fight in one and not in the
// other.
class FakeShellRaid final : public Shell::IShellRaidLink {
public:
    BackKeyAnswer entranceBackKey = [] { return false; };
    bool fighting = false;

    bool EntranceBackKey() override { return entranceBackKey(); }
    bool IsFighting() const override { return fighting; }

private:
    QMModel::LinkUse<Shell::IShellRaidLink, Shell::NullShellRaidLink> m_use{Shell::ShellRaidLink, *this};
};

class FakeShellShopTab final : public Shell::IShellShopTabLink {
public:
    // Keeps every tab asked for, so a repeated or a second request shows up as well as the latest.
    std::vector<int> shopTabs;

    void SetShopInitialTab(int tab) override { shopTabs.push_back(tab); }

private:
    QMModel::LinkUse<Shell::IShellShopTabLink, Shell::NullShellShopTabLink> m_use{Shell::ShellShopTabLink, *this};
};

class FakeShellPromotion final : public Shell::IShellPromotionLink {
public:
    // The two back keys have separate answers, so one can take the key while the other declines
    // it.
    BackKeyAnswer bigBannerBackKey = [] { return false; };
    BackKeyAnswer packagePopupsBackKey = [] { return false; };
    // Empty until timings are given, which tells "never set" apart from timings that happen to be
    // zero. A later call replaces the earlier one.
    std::optional<Shell::BannerTimings> timings;

    bool BigBannerBackKey() override { return bigBannerBackKey(); }
    bool PackagePopupsBackKey() override { return packagePopupsBackKey(); }
    void SetBannerTimings(const Shell::BannerTimings& given) override { timings = given; }

private:
    QMModel::LinkUse<Shell::IShellPromotionLink, Shell::NullShellPromotionLink> m_use{Shell::ShellPromotionLink, *this};
};

// The daily missions count whole minutes as they are told them.
class FakeShellMissions final : public Shell::IShellMissionsLink {
public:
    int missionInits = 0;
    // A test may set this first, to act as if minutes had already been counted before the shell
    // starts.
    int lastPlayMinutes = 0;
    std::vector<int> countedMinutes;

    void InitDailyMissions() override { ++missionInits; }
    int DailyMissionLastPlayMins() const override { return lastPlayMinutes; }
    void DailyMissionCountPlayTime(int minutes) override
    {
        countedMinutes.push_back(minutes);
        // The shell reads back its own last report through DailyMissionLastPlayMins. Minutes
        // replace the old value and are not added: 3 and then 4 leave a last value of 4, with both
        // kept in the list.
        lastPlayMinutes = minutes;
    }

private:
    QMModel::LinkUse<Shell::IShellMissionsLink, Shell::NullShellMissionsLink> m_use{Shell::ShellMissionsLink, *this};
};

// The rankings' starts and the dungeon badge's shows and hides, as they are asked for.
class FakeShellRankings final : public Shell::IShellRankingsLink {
public:
    int rankingStarts = 0;
    // Holds true for a show and false for a hide, so showing and then hiding leaves {true, false}.
    std::vector<bool> badge;

    void StartRankings() override { ++rankingStarts; }
    void ShowDungeonRankingBadge(bool visible) override { badge.push_back(visible); }

private:
    QMModel::LinkUse<Shell::IShellRankingsLink, Shell::NullShellRankingsLink> m_use{Shell::ShellRankingsLink, *this};
};

// The review prompt's follow-ups, as they are added.
class FakeShellReview final : public Shell::IShellReviewLink {
public:
    // Not owned: each pointer is good for comparing with a popup, but may be followed only while
    // that popup lives.
    std::vector<Engine::GameObject*> followUps;

    void AddReviewFollowUp(Engine::GameObject& popup) override { followUps.push_back(&popup); }

private:
    QMModel::LinkUse<Shell::IShellReviewLink, Shell::NullShellReviewLink> m_use{Shell::ShellReviewLink, *this};
};

// Durations are summed, switches are listed in order, and starts and checks are counted. The calls
// don't affect one another.
class FakeShellTown final : public Shell::IShellTownLink {
public:
    BackKeyAnswer editBackKey = [] { return false; };
    // Adds up over calls, so 10 s and then 5 s read as 15.
    float storeBrakerTime = 0;
    std::vector<bool> blocked;
    std::vector<bool> captainShown;
    int rewardStarts = 0;
    // Sums every step passed in, even before a start or during a pause, so a test can see whether
    // the shell itself stops stepping.
    float rewardTime = 0;
    std::vector<bool> rewardPauses;
    int rewardChecks = 0;

    bool EditBackKey() override { return editBackKey(); }
    void StoreBrakerAddTime(float seconds) override { storeBrakerTime += seconds; }
    void BlockTownTime(bool block) override { blocked.push_back(block); }
    void ShowCaptainInTown(bool shown) override { captainShown.push_back(shown); }
    void StartAutoRewards() override { ++rewardStarts; }
    void StepAutoRewards(float seconds) override { rewardTime += seconds; }
    void PauseAutoRewards(bool paused) override { rewardPauses.push_back(paused); }
    void CheckAutoReward() override { ++rewardChecks; }

private:
    QMModel::LinkUse<Shell::IShellTownLink, Shell::NullShellTownLink> m_use{Shell::ShellTownLink, *this};
};

} // namespace TestSupport
