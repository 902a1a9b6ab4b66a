#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/CommonHeader.h"
#include "framework/model/SecValueFloat.h"
#include "platform/http/HttpRequestHandle.h"

namespace Model {

// Punishes a town left alone and watches the rhythm of the player's touches. After StoreBrokenInitialTime
// seconds without a touch one random store breaks, then one more every StoreBrokenRepeatTime seconds while
// nobody touches. Touches that keep coming at most 100 ms apart for 20 minutes are taken as an automated tapper:
// the screen is locked behind the block popup and the MacroUsers webhook hears of it. Main thread only.
class StoreBrakerModel {
public:
    // Milliseconds: the largest gap between two touches of a rapid run.
    static constexpr std::int64_t MinThreshouldForMacroCheck = 100;
    // Milliseconds: how long a rapid run lasts before the block.
    static constexpr std::int64_t ThroushouldForMacro = 1'200'000;
    // The block popup's code is drawn from this range, both ends included.
    static constexpr int MacroCodeMin = 1111;
    static constexpr int MacroCodeMax = 9999;

    static StoreBrakerModel& Instance();

    // Advances the idle clock by one physics step; breaks at most one store per call.
    void addTime(float seconds);
    // A touch (every one the views report): restarts the idle run and examines the rhythm. Ignored while the
    // block shows.
    void ResetTiming();

    bool BlockedTimeSpend() const { return m_bBlockedTimeSpend; }
    void SetBlockedTimeSpend(bool blocked) { m_bBlockedTimeSpend = blocked; }
    float NoTouchSpendTime() const { return m_noTouchSpendTime.Value(); }
    bool StoresCanBroken() const { return m_storesCanBroken; }

    // MacroBlockPopup.Show: opens the block popup unless it shows, and reports the block once it was made.
    void ShowMacroBlock();
    // The right code was typed and the block popup closed.
    void MacroBlockClosed() { m_bIsShowing = false; }
    bool IsMacroBlockShowing() const { return m_bIsShowing; }
    static int DrawMacroBlockCode();
    // The typed text, trimmed, is the code in plain decimal.
    static bool IsMacroBlockCode(std::string_view typed, int code);

private:
    StoreBrakerModel();
    void breakStore();
    void examineRhythm();

    QMModel::SecValueFloat m_noTouchSpendTime;
    bool m_storesCanBroken = false;
    const CommonHeader& m_commonHeader;
    bool m_bBlockedTimeSpend = false;
    bool m_bIsShowing = false;
    std::int64_t last_refresh_timing = 0;
    std::int64_t continuous_refhsing_period = 0;
    // Kept so the report is not dropped before it is sent; nothing reads its answer.
    std::shared_ptr<Platform::HttpRequestHandle> m_push;
};

} // namespace Model
