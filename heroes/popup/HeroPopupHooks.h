#pragma once

#include <functional>

namespace Engine {
class GameObject;
}

namespace View {

// What the hero popups need of the layers above them (the shop, the piece chest, the dungeon's effects, the
// cross-promotion strip, the town strip's cells, the rankings badge, the tutorial's extra messages). Those
// layers install them where the application wires its layers; an absent hook does nothing (and a question
// hook answers no), so a popup works on its own in tests and before those layers exist.
struct HeroPopupHooks {
    // ShopPopup.Show(tab) with the initial item (-1 for none).
    static inline std::function<void(int tab, int item)> OpenShop;
    static inline std::function<bool()> IsShopOpen;
    // The piece-chest popup (GotchaStorePopup): open it, and whether it is showing.
    static inline std::function<void()> OpenPieceChest;
    static inline std::function<bool()> IsPieceChestShowing;
    // Banner.Show / Banner.Hide.
    static inline std::function<void(bool shown)> ShowBanner;
    // A dungeon effect by its number (Upgrade 20, Upgrade2 21, RuneUpgrade 29, RuneUpgradeFake 30,
    // CoinResearchSuccess, CoinResearchFail) at an object of a popup.
    static inline std::function<void(int effect, Engine::GameObject& at)> PlayEffect;
    // StoreCell.applyLook on every created cell of the town strip.
    static inline std::function<void()> RefreshStoreCells;
    // DungeonRanking.Visible.
    static inline std::function<void(bool visible)> ShowDungeonRanking;
    // TutorialViewController.ShowAdditionalMessage(state).
    static inline std::function<void(int state)> ShowAdditionalTutorial;
    // The beginners' mission panel: whether the town panel shows its buttons, and its fade (in or out).
    static inline std::function<bool()> ControlPanelButtonsShown;
    static inline std::function<void(bool shown)> FadeBeginnersMission;

    // The effect numbers the popups play.
    static constexpr int EffectUpgrade = 20;
    static constexpr int EffectUpgrade2 = 21;
    static constexpr int EffectRuneUpgrade = 29;
    static constexpr int EffectRuneUpgradeFake = 30;
    static constexpr int EffectCoinResearchSuccess = 52;
    static constexpr int EffectCoinResearchFail = 51;

    static void Shop(int tab, int item = -1);
    static bool ShopOpen();
    static void Banner(bool shown);
    static void Effect(int effect, Engine::GameObject* at);
};

} // namespace View
