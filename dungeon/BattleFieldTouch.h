#pragma once

#include <cstdint>

#include "framework/link/Signal.h"
#include "framework/model/ModelBase.h"

namespace Model {

// Gold for touches of the battle field: at most MaximumTouchGoldCountPerSecond touches a second are counted, the
// auto-touch buff adds one every 2/15 s on the same clock, and fractions of a coin are carried until a whole
// coin is paid. The monster view controller forwards the taps and the late-frame step.
class BattleFieldTouch final : public QMModel::ModelBase<BattleFieldTouch> {
public:
    static constexpr float AutoTouchInterval = 2.0f / 15.0f;

    void loadDataFile() override { }
    void InitAsFirstPlay() override { }

    // The late-frame step: the touch clock runs even while town time is blocked, the auto touch does not.
    void Update(float seconds, bool timeBlocked);
    // One counted touch; true when whole gold was paid. A touch too soon after the last counted one is dropped.
    bool doTouchBattleField();
    // Forgets the clocks and the carried fraction (a new scene).
    void Restart()
    {
        m_touchGold = 0;
        autoTouchTiming = 0;
        m_spendTime = 0;
    }

    float CarriedGold() const { return m_touchGold; }

    // A counted touch paid whole gold.
    QMModel::Signal<> GoldPaid;
    // A touch was counted (paid or not).
    QMModel::Signal<> TouchCounted;

private:
    float m_touchGold = 0;
    float autoTouchTiming = 0;
    std::int32_t m_spendTime = 0;
};

} // namespace Model
