#pragma once

#include <array>
#include <vector>

#include "shell/popup/PopupBase.h"

namespace UI {
class Sprite;
}

namespace View {

// The studio's other games: a row of their icons and the banner of the chosen one, which opens its store page.
class InterstitialPopup final : public PopupBase {
public:
    static void RegisterTemplate();
    // Only once the tutorial has finished.
    static void Show();
    static InterstitialPopup* Instance() { return m_instance; }
    // The titles the popup lists in the current language: seven in Korean and English, four otherwise.
    static std::vector<int> ListedTitles();

    void SetBanner(int type);
    void TouchBanner();
    int CurrentTitle() const { return m_curType; }
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void OnDestroy() override;

private:
    static InterstitialPopup* m_instance;

    UI::Sprite* BannerImage = nullptr;
    std::vector<Engine::GameObject*> m_logos;
    std::array<Engine::GameObject*, 7> m_cells{};
    int m_curType = 0;
};

} // namespace View
