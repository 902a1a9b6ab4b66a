/*
 * Checks a stat value that multiplies a base by five percentage stages, numbered 0 to 4. Accum
 * adds to a stage, Set replaces it and Clear empties it, and Value gives the product, cached until
 * a stage changes. Results stop at MaxValue instead of overflowing.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "heroes/StatValue.h"

using Model::StatValue;

namespace {

struct Compounding {
    const char* name;
    std::int64_t base;
    std::vector<std::int32_t> stages;
    std::int64_t expected;
};

} // namespace

TEST(StatValue, CompoundsItsStagesInOrderAndSaturatesAtTheCap)
{
    constexpr std::int64_t max = StatValue::MaxValue;
    // Each stage drops its fraction: 33 with 10 % is 36.3, kept as 36, and another 10 % is 39.6,
    // kept as 39. After an overflow the cap stands, so the later -100 cannot turn it into 0.
    const Compounding cases[] = {
        {"no stages", 1000, {}, 1000},
        {"up then down", 1000, {10, -10}, 990},
        {"down then up", 1000, {-10, 10}, 990},
        {"truncates each stage", 33, {10, 10}, 39},
        {"a stage of -100 makes 0", 5000, {0, -100, 50}, 0},
        {"all five stages", 100, {100, 100, 100, 100, 100}, 3200},
        {"an increment reaching the cap", max / 2, {200}, max},
        {"a product that overflows skips the rest", max, {1000, -100}, max},
        {"a result past the cap", max - 10, {1}, max},
        {"a base past the cap", std::numeric_limits<std::int64_t>::max(), {}, max},
    };
    for (const Compounding& c : cases) {
        SCOPED_TRACE(c.name);
        auto value = StatValue::Get(c.base);
        for (std::size_t stage = 0; stage < c.stages.size(); ++stage) {
            value->Accum(static_cast<int>(stage), c.stages[stage]);
        }
        EXPECT_EQ(value->Value(), c.expected);
    }
}

TEST(StatValue, ChangesToAStageReachTheCachedValue)
{
    auto value = StatValue::Get(1000);
    EXPECT_EQ(value->Value(), 1000);
    // Additions to one stage sum up before they multiply: 10 and 10 make 20 %, so 1000 becomes
    // 1200 and not 1210.
    value->Accum(2, 10);
    value->Accum(2, 10);
    EXPECT_EQ(value->Value(), 1200);
    value->Set(2, 50);
    EXPECT_EQ(value->Value(), 1500);
    value->Clear(2);
    EXPECT_EQ(value->Value(), 1000);
    value->Accum(5, 100);
    value->Accum(-1, 100);
    value->Set(7, 100);
    EXPECT_EQ(value->Value(), 1000) << "stages outside 0 .. 4 are ignored";
    value->Accum(0, std::numeric_limits<std::int32_t>::max());
    value->Accum(0, 1);
    EXPECT_EQ(value->Increase(0), std::numeric_limits<std::int32_t>::max()) << "a stage saturates";
    // Init also drops the saturated stage 0, or 7 would not come back as 7.
    value->Init(7);
    EXPECT_EQ(value->Value(), 7);
}

TEST(StatValue, AClonedValueIsIndependent)
{
    auto value = StatValue::Get(1000);
    value->Accum(1, 20);
    const auto copy = value->Clone();
    // The copy took stage 1 at 20 %. The original goes on to 50 % and 1500, the copy to 1000 * 2 *
    // 1.2 = 2400.
    value->Accum(1, 30);
    copy->Accum(0, 100);
    EXPECT_EQ(value->Value(), 1500);
    EXPECT_EQ(copy->Value(), 2400);
}
