/*
 * Turns touches of the field into gold. Update advances a millisecond clock and the auto-touch
 * timer, and doTouchBattleField uses that clock to count or drop a touch. Taps and auto touches
 * spend the same clock, so together they stay within one rate limit.
 */
#include "dungeon/BattleFieldTouch.h"

#include <cmath>
#include <exception>
#include <string>

#include "data/BuffStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "dungeon/MonsterModel.h"
#include "heroes/CheckedMath.h"
#include "platform/log/Log.h"

namespace Model {

void BattleFieldTouch::Update(float seconds, bool timeBlocked)
{
    // Fractions of a millisecond are dropped: a frame of 0.0167 s adds 16.
    m_spendTime = CheckedMath::Add(m_spendTime,
        static_cast<std::int32_t>(std::min<std::int64_t>(CheckedMath::Truncate(seconds * 1000.0f), INT32_MAX)));
    if (timeBlocked || !BuffStatus::Instance().HasBuff(BuffStatus::Type::AUTO_TOUCH)) {
        return;
    }
    autoTouchTiming += seconds;
    if (autoTouchTiming >= AutoTouchInterval) {
        doTouchBattleField();
        // One touch per step at most, however long the frame: 0.3 s gives one touch and leaves
        // about 0.033 s.
        autoTouchTiming = std::fmod(autoTouchTiming, AutoTouchInterval);
    }
}

bool BattleFieldTouch::doTouchBattleField()
{
    try {
        const float interval = 1000.0f / CommonHeader::Instance().MaximumTouchGoldCountPerSecond.Value();
        if (static_cast<float>(m_spendTime) < interval) {
            return false;
        }
        // Whole intervals are discarded, so idle time buys no burst. At 15 touches a second the
        // interval is 66.7 ms: 66 is too soon, 67 counts and leaves 1.
        m_spendTime %= static_cast<std::int32_t>(interval);
        m_touchGold += MonsterModel::Instance().GoldPerTouch();
        bool paid = false;
        if (m_touchGold >= 1) {
            // Of 2.75 carried, 2 are paid and 0.75 stays.
            const float whole = std::floor(m_touchGold);
            CommonStatus& status = CommonStatus::Instance();
            status.Gold.Add(CheckedMath::Truncate(whole));
            m_touchGold -= whole;
            status.TotalGoldTouchCount.Add(1);
            GoldPaid();
            paid = true;
        }
        TouchCounted();
        return paid;
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("A battle-field touch failed: ") + e.what());
        return false;
    }
}

} // namespace Model
