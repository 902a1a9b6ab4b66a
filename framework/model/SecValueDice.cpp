#include "framework/model/SecValueDice.h"

#include <algorithm>
#include <cmath>

#include "platform/random/Random.h"

namespace QMModel {
namespace {

// Dice sides per percent; a whole number on purpose, as the saved and tuned rates assume.
float sidesPerPercent(std::int32_t size)
{
    const std::int32_t sides = size / 100;
    return static_cast<float>(sides);
}

} // namespace

SecValueDice::SecValueDice(float rate, std::int32_t size)
    : szDice(size)
    , m_Rate(sidesPerPercent(size) * rate, 1)
{
}

SecValueDice::SecValueDice(std::int32_t size, const SecValueFloat& rateInSides)
    : szDice(size)
    , m_Rate(rateInSides.Value(), 1)
{
}

float SecValueDice::Rate() const
{
    return m_Rate.Value() / sidesPerPercent(szDice);
}

bool SecValueDice::Play(float BonusRate) const
{
    const int r = Platform::Random::Instance().Range(0, szDice);
    return m_Rate.Value() + static_cast<float>(szDice) * 0.01f * BonusRate >= static_cast<float>(r);
}

double SecValueDice::Chance() const
{
    // Play succeeds for the draws 0 .. floor(chance) of [0, szDice).
    const double chance = static_cast<double>(m_Rate.Value());
    if (chance < 0.0) {
        return 0.0;
    }
    if (szDice <= 0) {
        return 1.0; // the empty range draws 0
    }
    return std::min(std::floor(chance) + 1.0, static_cast<double>(szDice)) / static_cast<double>(szDice);
}

bool SecValueDice::Test(float Rate)
{
    const int r = Platform::Random::Instance().Range(0, 10000);
    return Rate * 100.0f >= static_cast<float>(r);
}

} // namespace QMModel
