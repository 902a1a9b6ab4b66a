#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/link/IPopupLink.h"

namespace TestSupport {

// Toasts and questions kept by their text keys (and details) instead of shown; a question shows unless a test says
// otherwise, and its two answers wait in yes and no. Installed for its own lifetime.
class FakePopups final : public QMModel::IPopupLink {
public:
    std::vector<std::string> toasts;
    std::vector<std::string> questions;
    // Each question's detail, empty for one asked without.
    std::vector<std::string> details;
    std::function<void()> yes;
    std::function<void()> no;
    bool questionShows = true;

    void ShowToast(std::string_view textKey) override { toasts.emplace_back(textKey); }
    bool AskYesOrNo(std::string_view textKey, std::function<void()> onYes, std::function<void()> onNo) override
    {
        return AskYesOrNoAbout(textKey, {}, std::move(onYes), std::move(onNo));
    }
    bool AskYesOrNoAbout(std::string_view textKey, std::string_view detail, std::function<void()> onYes,
        std::function<void()> onNo) override
    {
        questions.emplace_back(textKey);
        details.emplace_back(detail);
        if (!questionShows) {
            return false;
        }
        yes = std::move(onYes);
        no = std::move(onNo);
        return true;
    }

private:
    QMModel::LinkUse<QMModel::IPopupLink, QMModel::NullPopupLink> m_use{QMModel::PopupLink, *this};
};

} // namespace TestSupport
