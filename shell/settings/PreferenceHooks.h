#pragma once

#include <functional>

namespace Engine {
class GameObject;
}

namespace View {

// What the settings popup calls in the layers above the shell that are not built yet: the shop, the review
// follow-up and the dungeon ranking badge. The application installs each as its layer comes (app/GameWiring);
// an absent entry does nothing.
struct PreferenceHooks {
    // ShopPopup.InitialTab, set before the shop opens.
    static inline std::function<void(int tab)> SetShopInitialTab;
    // Adds the review follow-up component to the settings popup's object.
    static inline std::function<void(Engine::GameObject& popup)> AddReviewFollowUp;
    // DungeonRanking.Visible: the badge hides while the settings show.
    static inline std::function<void(bool visible)> ShowDungeonRankingBadge;

    // Back to none; for tests.
    static void Reset()
    {
        SetShopInitialTab = nullptr;
        AddReviewFollowUp = nullptr;
        ShowDungeonRankingBadge = nullptr;
    }
};

} // namespace View
