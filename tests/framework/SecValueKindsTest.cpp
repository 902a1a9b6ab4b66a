/*
 * Pins down the results of drawing from a range, rolling dice, looking up levels and computing
 * stepped values. Random results are made exact by a fixture that swaps in a scripted source: a
 * test pushes a draw and calls the code, and teardown then demands that the script be used up. The
 * tuner and stepper tests need no randomness and use fixed numbers, some of them at the edges of
 * int32.
 */
#include <functional>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "framework/model/SecValueDice.h"
#include "framework/model/SecValueIntLevelTuner.h"
#include "framework/model/SecValueRange.h"
#include "framework/model/SecValueStepper.h"
#include "platform/random/ScriptedRandom.h"

using namespace QMModel;

namespace {

// Installs scripted draws for one test; the scripted source rejects draws outside the range it is asked for,
// so a passing draw also proves the bounds.
class ScriptedDraws : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto source = std::make_unique<Platform::ScriptedRandom>();
        // Ownership moves to Random on the next line, so the fixture keeps a plain pointer for
        // pushing draws later.
        draws = source.get();
        Platform::Random::SetInstance(std::move(source));
    }
    void TearDown() override
    {
        // Must come before the source is replaced, because the fixture does not own the object
        // behind this pointer.
        EXPECT_TRUE(draws->Exhausted());
        Platform::Random::SetInstance(nullptr);
    }
    Platform::ScriptedRandom* draws = nullptr;
};

using SecValueRanges = ScriptedDraws;
using SecValueDices = ScriptedDraws;

} // namespace

TEST_F(SecValueRanges, RandomChoiceIncludesBothEnds)
{
    const SecValueInt32Range range = SecValueRange::Create(5, 15);
    for (const int draw : {5, 15, 10}) {
        draws->PushInt(draw);
        EXPECT_EQ(range.RandomChoice(), draw);
    }
    // 16 lies just past the upper end of 5 to 15, so the source throws. The rejected draw has to
    // leave the script too, or the check in TearDown would fail.
    draws->PushInt(16);
    EXPECT_THROW(range.RandomChoice(), std::logic_error);

    SecValueInt32 low(-3);
    SecValueInt32 high(-3);
    const SecValueInt32Range copied(low, high);
    // The range took its ends as values when it was built: it still spans -3 to -3 after this
    // change, and -3 remains a legal draw.
    low.SetValue(100);
    draws->PushInt(-3);
    EXPECT_EQ(copied.RandomChoice(), -3);
}

TEST_F(SecValueDices, PlayAndTestSucceedUpToTheRateInHundredthsOfAPercent)
{
    const SecValueDice half(50, 10000);
    EXPECT_EQ(half.Rate(), 50.0f);
    EXPECT_EQ(half.Clone().Rate(), 50.0f);

    struct Case {
        const char* what;
        int draw;
        bool success;
        std::function<bool()> roll;
    };
    const SecValueDice never(0, 10000);
    // A percentage is scaled by 100 and a draw wins when it is at most that limit: 50 gives 5000,
    // so 5000 wins and 5001 loses. The limit itself counts as a win, which is why a rate of 0
    // still wins on the draw 0.
    const Case cases[] = {
        {"50 % at 5000", 5000, true, [&] { return half.Play(0); }},
        {"50 % at 5001", 5001, false, [&] { return half.Play(0); }},
        {"0 % plus 10 % bonus at 1000", 1000, true, [&] { return never.Play(10); }},
        {"0 % plus 10 % bonus at 1001", 1001, false, [&] { return never.Play(10); }},
        {"0 % still wins on the draw 0", 0, true, [&] { return never.Play(0); }},
        {"Test(0) at 0", 0, true, [] { return SecValueDice::Test(0); }},
        {"Test(0) at 1", 1, false, [] { return SecValueDice::Test(0); }},
        {"Test(100) at 9999", 9999, true, [] { return SecValueDice::Test(100); }},
        {"Test(0.6) at 60", 60, true, [] { return SecValueDice::Test(0.6f); }},
        {"Test(0.6) at 61", 61, false, [] { return SecValueDice::Test(0.6f); }},
    };
    for (const auto& c : cases) {
        // One draw per roll: a roll that drew twice or not at all would upset the script.
        draws->PushInt(c.draw);
        EXPECT_EQ(c.roll(), c.success) << c.what;
    }
}

TEST(SecValueIntLevelTuner, LevelsPricesAndEffects)
{
    try {
        SecValueIntLevelTuner({1, 2, 3}, 0, {1, 2});
        ADD_FAILURE() << "lists of different sizes were accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Value has different size");
    }

    // Prices and effects are indexed differently. Level n reads price n, counted from 0, but
    // effect n - 1, because level 0 has the base effect 5. So level 1 costs 200 and has the effect
    // 10.
    const SecValueIntLevelTuner tuner({100, 200, 300}, 5, {10, 20, 30});
    EXPECT_EQ(tuner.MaxLevel(), 3);
    EXPECT_TRUE(tuner.HasMoreLevel(2));
    EXPECT_FALSE(tuner.HasMoreLevel(3));
    EXPECT_EQ(tuner.GetPrice(0), 100);
    EXPECT_EQ(tuner.GetPrice(2), 300);
    EXPECT_EQ(tuner.GetEffect(0), 5);
    EXPECT_EQ(tuner.GetEffect(-1), 5);
    EXPECT_EQ(tuner.GetEffect(1), 10);
    EXPECT_EQ(tuner.GetEffect(3), 30);
    EXPECT_EQ(tuner.PriceWithIndex(1), 200);
    // The index lookups stop at the last entry, 7 giving the third price, while the level lookups
    // below throw past the end. With empty lists there is no last entry to fall back on, so even
    // index 0 throws.
    EXPECT_EQ(tuner.PriceWithIndex(7), 300);
    EXPECT_EQ(tuner.EffectWithIndex(9), 30);
    EXPECT_THROW(tuner.GetPrice(3), std::out_of_range);
    EXPECT_THROW(tuner.GetEffect(4), std::out_of_range);
    EXPECT_THROW(SecValueIntLevelTuner({}, 1, {}).PriceWithIndex(0), std::out_of_range);
}

TEST(SecValueStepper, LinearByWholeSteps)
{
    // A step width of 0 counts as 1: 10 + 3 * 5 = 25.
    const SecValueStepper byLevel(10, 3, 0);
    EXPECT_EQ(byLevel.getValueForStep(0), 10);
    EXPECT_EQ(byLevel.getValueForStep(5), 25);
    const SecValueStepper everyOther(10, 3, 2);
    EXPECT_EQ(everyOther.getValueForStep(5), 16);
    // Division drops the fraction towards zero: -5 / 2 is -2, giving 10 - 6 = 4. Rounding down
    // would give 1.
    EXPECT_EQ(everyOther.getValueForStep(-5), 4);
    // The product 4 * 10^18 needs 64-bit arithmetic, although the three inputs each fit in 32
    // bits.
    const SecValueStepper wide(2000000000, 2000000000, 1);
    EXPECT_EQ(wide.getValueForStep(2000000000), 2000000000 + 4000000000000000000);
    // The smallest int32 divided by -1 would be 2147483648, which int32 can't hold; the step count
    // wraps back to the minimum instead of trapping.
    const SecValueStepper byMinusOne(0, 1, -1);
    EXPECT_EQ(
        byMinusOne.getValueForStep(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::min());
}

TEST(SecValueStepper, SharedHoldersAndChild)
{
    auto init = std::make_shared<SecValueInt32>(1);
    auto increase = std::make_shared<SecValueInt32>(2);
    SecValueStepper stepper(init, increase, 1);
    EXPECT_EQ(stepper.getValueForStep(3), 7);
    // The stepper keeps the holder itself and reads it at each call, so the result moves from 1 +
    // 2 * 3 to 100 + 2 * 3.
    init->SetValue(100);
    EXPECT_EQ(stepper.getValueForStep(3), 106);
    // A child's result for the same step is added on top: 106 + 10 * (3 / 3) = 116.
    stepper.SetChild(std::make_unique<SecValueStepper>(0, 10, 3));
    EXPECT_EQ(stepper.getValueForStep(3), 116);
}
