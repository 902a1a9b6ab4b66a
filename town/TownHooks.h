#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/tables/ValorkeepData.h"

namespace Model {

// The calls the town's models make into the heroes, the dungeon, the popups and the online services, which live
// in layers above the town or are not there yet. Those layers install them at start-up; until then each one does
// what its comment says, which leaves the town playable on its own.
struct TownHooks {
    // The four store tables that the hero model owns (HeroModel.m_storeData). Until the hero model installs its
    // own, the town reads the packaged tables once, on first use.
    static ValorkeepData& PackagedStoreData();
    static inline std::function<ValorkeepData&()> StoreData = &TownHooks::PackagedStoreData;

    // TutorialViewController.IsTutorial: the tutorial has not finished. Default: it has.
    static inline std::function<bool()> IsTutorial = [] { return false; };
    // HeroModel.setHeroGenDelay(type, level): restarts one store level's hero-generation timer. Default: none.
    static inline std::function<void(int storeType, int level)> SetHeroGenDelay = [](int, int) { };
    // HeroViewController.UpdateAllStoreCells: rebinds every store cell. Default: no cells to rebind.
    static inline std::function<void()> UpdateAllStoreCells = [] { };

    // MacroBlockPopup: opens the block popup (add type Overlap) and answers whether it was made. Default: no
    // popup framework, nothing made.
    static inline std::function<bool()> OpenMacroBlockPopup = [] { return false; };

    // ResourcePanel.UpdateResource: redraws the wallet. Default: no panel.
    static inline std::function<void()> UpdateResourcePanel = [] { };
    // BeginnersMissionViewController's per-step check, run at once when the view exists. Default: no view.
    static inline std::function<void()> CheckBeginnersMission = [] { };

    // PurchaseModel.GoldEarnPerSecond and FameEarnPerSecond: the estimated income per second that offline
    // minutes pay. Default: no shop model, no income.
    static inline std::function<double()> GoldEarnPerSecond = [] { return 0.0; };
    static inline std::function<double()> FameEarnPerSecond = [] { return 0.0; };
    // The offline reward popup (kind OfflineRewardPopup, add type Overlap) showing what was paid. Default: none.
    static inline std::function<void(std::int64_t gold, std::int64_t fame)> OpenOfflineRewardPopup
        = [](std::int64_t, std::int64_t) { };
    // CouponManager.Parse of a granted coupon reply, then Apply(true): grants its reward keys, saves, and
    // returns the text of what was granted. None until the reward-key applier exists; without it no server
    // reward is redeemed, so none is spent on the server without reaching the player.
    static inline std::function<std::string(const std::string& reply)> ApplyCouponReward;
    // The automatic-reward popup (kind AutoRewardPopup) showing what a server reward granted. Default: none.
    static inline std::function<void(const std::string& rewardText)> OpenAutoRewardPopup = [](const std::string&) { };

    // Citizen.PlaceCitizen(num) and Citizen.KidnapCitizen(num): put a citizen's figure into the town or take it
    // away; each is a no-op when the figure already is (or is not) there. Default: no town view.
    static inline std::function<void(int citizen)> PlaceCitizen = [](int) { };
    static inline std::function<void(int citizen)> KidnapCitizen = [](int) { };

    // StoreUpgradePopup.Show(type, page, over the shop): the store's upgrade popup. Default: none opens.
    static inline std::function<void(int storeType, int page, bool overShop)> ShowStoreUpgradePopup
        = [](int, int, bool) { };
    // BuildingTouchPopup for a store type (popup kind 14, Overlap). Default: none opens.
    static inline std::function<void(int storeType)> OpenBuildingTouchPopup = [](int) { };
    // HeroViewController.ShowSuperHeroUpgradePanel: the captain's upgrade popup, from a tap on the captain's
    // house. Default: none opens.
    static inline std::function<void()> ShowSuperHeroUpgradePanel = [] { };
    // The shop's gacha chests, from a tap on the gacha store. Default: none opens.
    static inline std::function<void()> OpenGachaShop = [] { };
    // HeroViewController.SSClassStoreTouch: the SS-class popup, from a tap on the open S-class store. Default: none
    // opens.
    static inline std::function<void()> OpenSClassStorePopup = [] { };
    // HeroModel.getAccumulatedValue(CraftmanshipPiece, default row, 1): the pieces one craftsmanship level of a
    // class costs. Default: the default row's first craftsmanship piece price.
    static int PackagedCraftPieceCost(int storeType);
    static inline std::function<int(int storeType)> CraftPieceCost = &TownHooks::PackagedCraftPieceCost;
    // ControllPanel.EditCancel: the town panel leaves its edit mode once a bought decoration found its slot.
    // Default: no panel.
    static inline std::function<void()> EditCancel = [] { };
    // HeroViewController.MarkLandChanged: the hero views place the dungeon's portal again after the lands moved.
    // Default: no hero views.
    static inline std::function<void()> MarkLandChanged = [] { };
    // MonsterViewController.m_bIsBossMonsterNow: a boss is being fought. Default: no dungeon, no boss.
    static inline std::function<bool()> IsBossMonsterNow = [] { return false; };
};

} // namespace Model
