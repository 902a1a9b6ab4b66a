#pragma once

#include <cstdint>
#include <string>

#include "engine/Routine.h"
#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

class DailyMissionPopupCell;

// The day's missions: the total mission on top, the six easy then the six hard missions in the list, and the time
// to the next day change. The list fills again when the day turns while it shows.
class DailyMissionPopup final : public PopupBase {
public:
    static constexpr const char* CellPath = "Prefab/Popup/DailyMissionPopupCell";

    static void RegisterTemplate();
    static DailyMissionPopup* Instance() { return m_instance; }
    // The time to the next day change as the popup shows it, "hh:mm:ss".
    static std::string RemainTimeText();

    QMViewController::UIReuseGrid* Grid = nullptr;
    DailyMissionPopupCell* TotalCell = nullptr;
    UI::Label* RemainTime = nullptr;

    void refreshGrid();
    // The total mission's row again, after any reward taken.
    void RefreshTotal();

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine prepareGrid();
    void step();

    static inline DailyMissionPopup* m_instance = nullptr;
    std::int64_t m_remainTime = -1;
    // The list is filled: the steps may run.
    bool m_started = false;
};

} // namespace View
