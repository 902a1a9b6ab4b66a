/*
 * Checks the holders for int32, int64, float and double against the plain numbers they stand for.
 * Typed tests run the same storage and cloning checks on the four holders, comparing bit patterns
 * so that signed zeros and NaNs count too. Separate tests then fix what differs by type: wrapping
 * and division for integers, rounding for floats, the add and subtract callbacks, and the text
 * form.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/SecValueDouble.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"

using namespace QMModel;

namespace {

// Empty on purpose: it exists to give the typed tests below a parameter, the holder type.
template <class Holder> class SecValueWidths : public ::testing::Test {
};

template <class T> std::vector<T> extremes()
{
    using L = std::numeric_limits<T>;
    // For floating types min() is the smallest positive normal number and lowest() the most
    // negative one, so both are listed; for integers they coincide.
    std::vector<T> values = {T(0), T(-1), T(1), L::min(), L::max(), L::lowest()};
    // Integer types have no infinity or NaN, and numeric_limits would just return 0 for them.
    if constexpr (!std::is_integral_v<T>) {
        values.insert(values.end(),
            {T(-0.0), L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN(), L::denorm_min(), T(0.1)});
    }
    return values;
}

// Comparing values would not do: NaN differs from itself, and -0.0 equals 0.0 although their sign
// bits differ.
template <class T> auto bits(T value)
{
    return std::bit_cast<std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>(value);
}

using Holders = ::testing::Types<SecValueInt32, SecValueInt64, SecValueFloat, SecValueDouble>;
TYPED_TEST_SUITE(SecValueWidths, Holders);

} // namespace

TYPED_TEST(SecValueWidths, ValueReturnsExactlyWhatWasStored)
{
    using Holder = TypeParam;
    using T = decltype(Holder().Value());
    EXPECT_EQ(bits(Holder().Value()), bits(T(0)));
    for (const int copies : {1, 4}) {
        Holder holder(T(7), copies);
        for (const T value : extremes<T>()) {
            // Enough writes to come round every copy more than once.
            for (int round = 0; round < 6; ++round) {
                holder.SetValue(value);
                ASSERT_EQ(bits(holder.Value()), bits(value)) << copies << " copies, round " << round;
            }
            // Whatever this does to the stored form, the value read afterwards has to be the same.
            holder.Shaking();
            EXPECT_EQ(bits(holder.Value()), bits(value));
            EXPECT_EQ(bits(Holder(value, copies).Value()), bits(value));
            EXPECT_EQ(bits(holder.Clone().Value()), bits(value));
            EXPECT_EQ(bits(holder.CloneWithDeploy(1).Value()), bits(value));
            EXPECT_EQ(bits(Holder::Single(value).Value()), bits(value));
        }
    }
    // 0 and 5 are the nearest counts outside the 1 and 4 used above.
    EXPECT_THROW(Holder(T(1), 0), std::invalid_argument);
    EXPECT_THROW(Holder(T(1), 5), std::invalid_argument);
}

TYPED_TEST(SecValueWidths, ClonesAreIndependent)
{
    using Holder = TypeParam;
    using T = decltype(Holder().Value());
    Holder source(T(10));
    auto clone = source.Clone();
    clone.Add(T(5));
    // Both sides change after the clone is taken, so storage shared in either direction would
    // show: 10 - 1 = 9 and 10 + 5 = 15.
    source.Sub(T(1));
    EXPECT_EQ(source.Value(), T(9));
    EXPECT_EQ(clone.Value(), T(15));
}

TEST(SecValueInt32, ArithmeticWrapsAndDivisionEdgesAreDefined)
{
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    SecValueInt32 v(max);
    v.Add(1);
    EXPECT_EQ(v.Value(), min);
    v.Sub(1);
    EXPECT_EQ(v.Value(), max);
    // 65536 * 65536 is 2^32, whose low 32 bits are 0. Likewise max * 2 is 2^32 - 2, which reads as
    // -2 in int32.
    v.SetValue(65536);
    v.Mul(65536);
    EXPECT_EQ(v.Value(), 0);
    v.SetValue(max);
    v.Mul(2);
    EXPECT_EQ(v.Value(), -2);
    v.SetValue(-7);
    v.Div(2);
    EXPECT_EQ(v.Value(), -3);

    // Plain C++ leaves both of these divisions undefined. The holder wraps 2^31 back to min, and
    // gives 0 for a zero divisor.
    v.SetValue(min);
    v.Div(-1);
    EXPECT_EQ(v.Value(), min);
    v.Div(0);
    EXPECT_EQ(v.Value(), 0);
}

TEST(SecValueInt64, ArithmeticWrapsAndDivisionEdgesAreDefined)
{
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    SecValueInt64 v(max);
    v.Add(1);
    EXPECT_EQ(v.Value(), min);
    v.Sub(1);
    EXPECT_EQ(v.Value(), max);
    // 2^32 * 2^32 is 2^64, one past what 64 bits can hold, so the low bits left are 0.
    v.SetValue(std::int64_t{1} << 32);
    v.Mul(std::int64_t{1} << 32);
    EXPECT_EQ(v.Value(), 0);
    v.SetValue(7);
    v.Div(-2);
    EXPECT_EQ(v.Value(), -3);
    v.SetValue(min);
    v.Div(-1);
    EXPECT_EQ(v.Value(), min);
    v.Div(0);
    EXPECT_EQ(v.Value(), 0);
}

TEST(SecValueFloat, ArithmeticIsIeeeInTheHoldersPrecision)
{
    SecValueFloat f(1.0f);
    // Floats just above 1 are about 1.2e-7 apart, so adding 1e-8 rounds back to 1. The double
    // holder below keeps the sum, which shows that neither works in the other's precision.
    f.Add(1e-8f);
    EXPECT_EQ(f.Value(), 1.0f);
    f.Div(0.0f);
    EXPECT_EQ(f.Value(), std::numeric_limits<float>::infinity());
    SecValueDouble d(1.0);
    d.Add(1e-8);
    EXPECT_EQ(d.Value(), 1.0 + 1e-8);
    // Makes the value 0 first, since 0 / 0 is NaN whereas 1 / 0 would be infinity.
    d.Mul(0.0);
    d.Div(0.0);
    EXPECT_TRUE(std::isnan(d.Value()));
}

TEST(SecValueInt64, ListenersHearAddAndSubButNotSet)
{
    // Keeps the value read inside the callback, which proves that listeners run after the change:
    // 100 - 30 is seen as 70, then 70 + 5 as 75.
    struct Call {
        const SecValueInt64* holder;
        std::int64_t amount;
        std::int64_t valueSeen;
    };
    std::vector<Call> added;
    std::vector<Call> subtracted;
    SecValueInt64 gems(100);
    gems.SetAddCallback([&](SecValueInt64& h, std::int64_t n) { added.push_back({&h, n, h.Value()}); });
    gems.SetSubCallback([&](SecValueInt64& h, std::int64_t n) { subtracted.push_back({&h, n, h.Value()}); });

    gems.Sub(30);
    gems.Add(5);
    gems.SetValue(1000);

    ASSERT_EQ(subtracted.size(), 1u);
    EXPECT_EQ(subtracted[0].holder, &gems);
    EXPECT_EQ(subtracted[0].amount, 30);
    EXPECT_EQ(subtracted[0].valueSeen, 70);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].amount, 5);
    EXPECT_EQ(added[0].valueSeen, 75);

    // A clone carries the value but not the listeners, so changing it leaves both lists at one
    // entry.
    auto clone = gems.Clone();
    clone.Add(1);
    clone.Sub(1);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(subtracted.size(), 1u);

    int replaced = 0;
    // Setting a callback replaces the earlier one: the old list stays at one entry while the new
    // counter moves.
    gems.SetAddCallback([&](SecValueInt64&, std::int64_t) { ++replaced; });
    gems.Add(1);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(added.size(), 1u);
}

TEST(SecValue, SingleArrAndTextForm)
{
    const auto ints = SecValueInt32::SingleArr({3, -1, 7});
    ASSERT_EQ(ints.size(), 3u);
    EXPECT_EQ(ints[0].Value(), 3);
    EXPECT_EQ(ints[1].Value(), -1);
    EXPECT_EQ(ints[2].Value(), 7);
    EXPECT_EQ(SecValueFloat::SingleArr({0.5f})[0].Value(), 0.5f);
    EXPECT_EQ(SecValueInt64::SingleArr({}).size(), 0u);

    // The magnitude of this minimum does not fit in int32, so a conversion that negated first
    // would overflow.
    EXPECT_EQ(SecValueInt32(std::numeric_limits<std::int32_t>::min()).ToString(), "-2147483648");
    EXPECT_EQ(SecValueInt64(90000000000000000).ToString(), "90000000000000000");
    EXPECT_EQ(SecValueFloat(1.5f).ToString(), "1.5");
    // The text is the short form that reads back as the same double, not its longer exact
    // expansion.
    EXPECT_EQ(SecValueDouble(0.1).ToString(), "0.1");
}
