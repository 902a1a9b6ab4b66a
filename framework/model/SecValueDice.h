#pragma once

#include "framework/model/SecValueFloat.h"

namespace QMModel {

// A masked percent chance on a dice of szDice sides (10000 for every dice of the game, a granularity of
// 0.01 %). The draw 0 always succeeds, so a rate of 0 still succeeds once in szDice rolls.
class SecValueDice {
public:
    // rate in percent.
    SecValueDice(float rate, std::int32_t size);

    // The rate in percent.
    float Rate() const;
    // Rolls once; BonusRate adds that many percent to the chance.
    bool Play(float BonusRate) const;
    // The probability that Play(0) succeeds, for drawing many rolls at once with the same odds.
    double Chance() const;
    // Rolls a dice of 10000 sides once with Rate in percent.
    static bool Test(float Rate);

    SecValueDice Clone() const { return SecValueDice(szDice, m_Rate); }

private:
    SecValueDice(std::int32_t size, const SecValueFloat& rateInSides);

    std::int32_t szDice;
    // The chance in dice sides.
    SecValueFloat m_Rate;
};

} // namespace QMModel
