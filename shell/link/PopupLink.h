#pragma once

#include "framework/link/IPopupLink.h"

namespace Shell {

// The framework's toasts and questions, shown by the toast overlay and the yes/no popup with the texts of their
// keys. A key the text table lacks ends only the toast or the question, logged, not the caller's work.
class PopupLink final : public QMModel::IPopupLink {
public:
    void ShowToast(std::string_view textKey) override;
    bool AskYesOrNo(std::string_view textKey, std::function<void()> onYes, std::function<void()> onNo) override;
    bool AskYesOrNoAbout(std::string_view textKey, std::string_view detail, std::function<void()> onYes,
        std::function<void()> onNo) override;
};

} // namespace Shell
