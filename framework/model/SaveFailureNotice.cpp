/*
 * Gives one notice as soon as saving fails, then another whenever at least RepeatSeconds have
 * passed since the last.
 */
#include "framework/model/SaveFailureNotice.h"

namespace QMModel {

bool SaveFailureNotice::TellNow(float seconds)
{
    if (!m_failing) {
        m_told = false;
        return false;
    }
    if (m_told) {
        m_sinceTold += seconds;
        if (m_sinceTold < RepeatSeconds) {
            return false;
        }
    }
    m_told = true;
    m_sinceTold = 0;
    return true;
}

} // namespace QMModel
