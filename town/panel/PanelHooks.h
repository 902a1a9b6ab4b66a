#pragma once

#include <functional>
#include <memory>

#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
}
namespace QMViewController {
class IReuseCellData;
}

namespace View {

// What the town panels call in subsystems that live above the town or are not there yet. Each layer installs
// its entries at start-up (app/); until then an entry does what its comment says, which leaves the panels
// usable on their own.
struct PanelHooks {
    // HeroModel.GrowthRate: decoration score over build score within [0, 1]. Default: 0, the town never grows.
    static inline std::function<float(long long decorationScore, long long buildScore)> GrowthRate =
        [](long long, long long) { return 0.0f; };

    // AdsBannerManager.ShowInGameBannerIfNeeded, before most control-panel buttons. Default: no promotion.
    static inline std::function<void()> ShowInGameBannerIfNeeded = [] { };
    // Banner.Show (true) and Banner.Hide (false): the cross-promotion strip under the edit menu. Default: none.
    static inline std::function<void(bool shown)> ShowBanner = [](bool) { };
    // BattleTowerEntranceViewController.Show. Default: no tower, nothing shows.
    static inline std::function<void()> ShowBattleTower = [] { };
    // Enter of the raid town gate. Default: no raid, nothing shows.
    static inline std::function<void()> EnterWorldRaid = [] { };
    // ShopPopup.b_isOpend. Default: no shop, never open.
    static inline std::function<bool()> IsShopOpen = [] { return false; };
    // The daily missions' badge on their button. Default: no missions, no badge.
    static inline std::function<bool()> DailyMissionNotice = [] { return false; };
    // The decoration button's own handler (the decoration view's). Default: nothing.
    static inline std::function<void()> DecorationButton = [] { };

    // LevelClearThrownGem.SetDest: starts a level-clear gem's flight to a point in the resource panel's space.
    // Default: the gem stays where it is.
    static inline std::function<void(Engine::GameObject& gem, Engine::Vector3 destination)> ThrownGemSetDest =
        [](Engine::GameObject&, Engine::Vector3) { };

    // StoreUpgradePopup.m_curStoreIndex: the store the upgrade popup is about to show. Default: nothing.
    static inline std::function<void(int storeType)> SetUpgradeStore = [](int) { };

    // A store cell's item for a land, made by the town strip. Default: no strip, no cells.
    static inline std::function<std::shared_ptr<QMViewController::IReuseCellData>(int land)> MakeStoreCellData;
    // The local position of a store cell's door, relative to its cell. Default: the cell's own position.
    static inline std::function<Engine::Vector3()> StoreEntrance = [] { return Engine::Vector3{}; };
    // The village front grew by `width` (the S-class store): the road view shifts, the entrance is laid out
    // again, the decoration planes refit and the hero views learn that the lands changed. Default: nothing.
    static inline std::function<void(int width)> VillageFrontWidened = [](int) { };
};

} // namespace View
