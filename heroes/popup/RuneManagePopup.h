#pragma once

#include <memory>
#include <vector>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

class RuneManageCellData;

// The rune sheet, opened from the laboratory: every built store with its seven rune bonuses and the paid
// upgrade that raises one rune at random, revealed after a second.
class RuneManagePopup final : public PopupBase {
public:
    // The rune management step of the extra tutorials.
    static constexpr int RuneManagementTutorial = 0;

    static RuneManagePopup* Open();
    static void RegisterTemplate();
    static RuneManagePopup* Instance() { return m_instance; }
    // Shows or hides the open sheet's touch blocker; nothing while none is open.
    static void TouchBlock(bool block);

    QMViewController::UIReuseGrid* Grid = nullptr;
    std::vector<std::shared_ptr<RuneManageCellData>> m_dataList;
    UI::Label* RemainRune = nullptr;
    Engine::GameObject* m_touchBlock = nullptr;

    void UpdateRemainRune();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void OnDestroy() override;

private:
    static inline RuneManagePopup* m_instance = nullptr;
};

} // namespace View
