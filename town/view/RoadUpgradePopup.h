#pragma once

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// Raises the road one slot at a time, always the leftmost of the lowest slots: the slot's look and score now
// on the left, after the upgrade on the right, and the price.
class RoadUpgradePopup : public PopupBase {
public:
    static constexpr const char* DecoScoreKey = "RoadUpgradeDecoScore";

    UI::Label* Price = nullptr;
    UI::Label* leftLevel = nullptr;
    UI::Label* rightLevel = nullptr;
    UI::Label* leftScore = nullptr;
    UI::Label* rightScore = nullptr;
    UI::Sprite* leftImage = nullptr;
    UI::Sprite* rightImage = nullptr;
    int m_minLevelRoadIndex = -1;

    // Registers the popup's template once.
    static void RegisterPrefab();
    // The first slot in town order at the lowest level, or -1 when every slot is at the top level.
    static int FindTarget();

    void btnUpgrade();
    void Redraw();

protected:
    void InitializePopup() override;
    void StartPopup() override { Redraw(); }
};

} // namespace View
