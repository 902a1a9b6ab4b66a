#pragma once

#include <functional>
#include <optional>

// The banner timings and start-up switches of the sign-in reply, for the advertising banner manager.
struct BannerTimings {
    std::optional<int> AdmobTimeInGame;
    std::optional<int> BigBannerTimeInGame;
    std::optional<int> PackageTimeInGame;
    std::optional<bool> AdmobStartUp;
    std::optional<bool> BigBannerStartUp;
};

// What the director calls in the subsystems above the shell (the tower, the raid, the shop's packages and
// banners, the town panel and economy, the missions and rankings). Each layer fills its
// entries at start-up (app/GameWiring); an absent entry is skipped, and an absent link of the back-key chain
// does not match.
struct DirectorHooks {
    // The back-key chain, in this order, with the popup stack's own link after the package popups; each acts
    // when its view is showing and returns true to end the chain.
    // The tower entrance: close its key shop, else pause or resume its fight, else close it.
    static inline std::function<bool()> TowerBackKey;
    // The cross-promotion banner: closes it.
    static inline std::function<bool()> BigBannerBackKey;
    // The package result, package, package set and package list popups: closes the first one open.
    static inline std::function<bool()> PackagePopupsBackKey;
    // The town panel's edit or placing mode: completes it (ControllPanel.EditComplete).
    static inline std::function<bool()> TownEditBackKey;
    // The raid entrance: closes it unless a raid fight or a black fade runs.
    static inline std::function<bool()> RaidEntranceBackKey;

    // StoreBrakerModel.addTime, every physics step.
    static inline std::function<void(float seconds)> StoreBrakerAddTime;
    // DailyMissionModel.LastPlayMins, and the play-time step: Increase(PlayTime), then LastPlayMins = minutes.
    static inline std::function<int()> DailyMissionLastPlayMins;
    static inline std::function<void(int minutes)> DailyMissionCountPlayTime;
    // After a sign-in that set the server clock: DailyMissionModel.Init.
    static inline std::function<void()> DailyMissionInit;
    // After a sign-in: the dungeon and tower rankings are fetched, or posted when never posted.
    static inline std::function<void()> StartRankings;
    static inline std::function<void(const BannerTimings&)> SetBannerTimings;

    // Town time stops while the player is away: the monster's clock, the hero tick and store breaking.
    static inline std::function<void(bool blocked)> BlockTownTime;
    // The captain's object in the town.
    static inline std::function<void(bool shown)> ShowCaptainInTown;
    // On resume: BattleTowerEntranceViewController.ForcePause when its fight runs.
    static inline std::function<void()> TowerForcePauseOnResume;
    // A push message arrived: AutoRewards.CheckAutoReward when the view exists.
    static inline std::function<void()> CheckAutoReward;
    // The offline and server rewards: when the director starts, every physics step, and at pause and resume.
    static inline std::function<void()> AutoRewardsStart;
    static inline std::function<void(float seconds)> AutoRewardsStep;
    static inline std::function<void(bool paused)> AutoRewardsPause;
};
