#pragma once

#include <atomic>

namespace QMModel {

// When the player hears that saving fails: at the first failed save, then again every RepeatSeconds while the saves
// go on failing; a save that goes through ends it. The outcomes come from any thread (the periodic save runs on
// the task thread); whether to tell is asked on the main thread, which alone may show anything.
class SaveFailureNotice {
public:
    static constexpr float RepeatSeconds = 300;

    void Saved(bool written) { m_failing = !written; }
    bool Failing() const { return m_failing; }
    // Main thread, once a frame with the real seconds since the last call: whether to tell the player now.
    bool TellNow(float seconds);

private:
    std::atomic<bool> m_failing{false};
    bool m_told = false;
    float m_sinceTold = 0;
};

} // namespace QMModel
