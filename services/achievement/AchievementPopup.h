#pragma once

#include <string>

#include "engine/Routine.h"
#include "shell/popup/PopupBase.h"

namespace QMViewController {
class UIReuseGrid;
}

namespace View {

// The achievements, one row per kind in kind order, with the cross-promotion banner beside them and two buttons to
// the game services' own achievement and leaderboard screens.
class AchievementPopup final : public PopupBase {
public:
    static constexpr const char* CellPath = "Prefab/Popup/AchievementCell";

    static void RegisterTemplate();

    QMViewController::UIReuseGrid* Grid = nullptr;

    // The game services' screens, for a signed-in player only.
    void Achievement();
    void Ranking();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;

private:
    Engine::Routine prepareGrid();
};

} // namespace View
