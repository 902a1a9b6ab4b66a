#pragma once

#include <array>
#include <cstdint>

#include "raid/battle/WorldRaidRepeatModel.h"
#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}
namespace QMViewController {
class QMButton;
}

namespace View {

// The raid challenge: a single, double or tenfold run and the repeat switch. A run needs network time, enough
// raid fighters and its tickets; then the screen fades to black and a battle token starts the fight.
class WorldRaidRepeatPopup final : public PopupBase {
public:
    static constexpr std::int64_t FighterToastMilliseconds = 4000;
    static constexpr std::int64_t TicketToastMilliseconds = 10000;
    static constexpr std::int64_t SingleRunTickets = 10;

    static void RegisterTemplate();
    // The repeat switch: kept for the run of the app, off at launch.
    static bool WillRepeat() { return m_bWillRepeating; }
    static void SetWillRepeat(bool repeat) { m_bWillRepeating = repeat; }

    std::array<UI::Label*, 3> Scores{};
    std::array<UI::Label*, 3> Rewards{};
    std::array<UI::Label*, 3> Prices{};
    std::array<QMViewController::QMButton*, 3> ChallengeButtons{};
    Engine::GameObject* CheckboxEnabled = nullptr;
    Engine::GameObject* CheckboxDisabled = nullptr;

    void ChallengeX1() { Challenge(Model::WorldRaidRepeatModel::Type::X1); }
    void ChallengeX2() { Challenge(Model::WorldRaidRepeatModel::Type::X2); }
    void ChallengeX10() { Challenge(Model::WorldRaidRepeatModel::Type::X10); }
    void Challenge(Model::WorldRaidRepeatModel::Type type);
    void CheckBoxTouch();
    bool IsRequesting() const { return m_bIsRequesting; }

protected:
    void InitializePopup() override;
    void StartPopup() override;

private:
    void SetRepeatCheckbox();
    void SetChallengeButtonEnable(bool enabled);
    // The refusal toast, unless the last one showed less than `spacing` ago.
    void throttledToast(const char* key, std::int64_t spacing);

    std::int64_t m_tryTime = 0;
    bool m_bIsRequesting = false;
    static inline bool m_bWillRepeating = false;
};

} // namespace View
