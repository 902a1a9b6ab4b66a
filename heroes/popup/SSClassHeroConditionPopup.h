#pragma once

#include <array>
#include <cstdint>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// What opening or levelling an SS class still needs: its soul stones, and the unique mark of each of its three
// material classes, each card bright when met and grey when not.
class SSClassHeroConditionPopup final : public PopupBase {
public:
    static SSClassHeroConditionPopup* Show(std::int32_t type);
    static void RegisterTemplate();

    std::int32_t m_type = 23;
    UI::Label* TopNeed = nullptr;
    UI::Label* TopQuantity = nullptr;
    UI::Label* TopRightTitleLabel = nullptr;
    UI::Sprite* TopRightPanel = nullptr;
    UI::Sprite* TopRightTitle = nullptr;
    std::array<UI::Label*, 3> RightTitleLabels{};
    std::array<UI::Sprite*, 3> RightPanels{};
    std::array<UI::Sprite*, 3> RightTitles{};
    std::array<UI::Label*, 3> Quantities{};
    std::array<UI::Label*, 3> Needs{};
    std::array<UI::Label*, 3> CurrentLevels{};
    std::array<UI::Label*, 3> LeftTitleLabels{};
    std::array<UI::Sprite*, 3> HeroImages{};

    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
