#pragma once

#include <cstdint>
#include <string>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}

namespace View {

// Shows what the stores earned while the game was away: the gold and the fame just paid.
class OfflineRewardPopup : public PopupBase {
public:
    static constexpr const char* AmountFormat = "{0:#,##0}";

    UI::Label* Gold = nullptr;
    UI::Label* Fame = nullptr;
    std::string goldString;
    std::string fameString;

    static void RegisterPrefab();
    // Opens the popup over the others with the amounts paid; none when the popup manager refused.
    static OfflineRewardPopup* Show(std::int64_t gold, std::int64_t fame);

    void SetRewardString(std::int64_t gold, std::int64_t fame);

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
