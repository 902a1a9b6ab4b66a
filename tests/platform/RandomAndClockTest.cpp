/*
 * Checks the replaceable sources of randomness and time. Seeded draws must repeat, scripted draws
 * must come back in order, and an installed source or clock must answer through the static
 * Instance() until SetInstance(nullptr) removes it. What is installed is shared by the whole
 * process, so the tests that install something take it out again at the end.
 */
#include <chrono>
#include <set>

#include <gtest/gtest.h>

#include "platform/random/ScriptedRandom.h"
#include "platform/random/SeededRandom.h"
#include "platform/time/Clock.h"
#include "platform/time/ManualClock.h"

using Platform::Random;
using Platform::ScriptedRandom;
using Platform::SeededRandom;

TEST(SeededRandom, SameSeedSameDrawsWithinTheBounds)
{
    SeededRandom a(42);
    SeededRandom b(42);
    std::set<int> seen;
    // Whole and fractional draws alternate, so both generators must advance alike for either kind
    // of call.
    for (int i = 0; i < 2000; ++i) {
        const int x = a.Range(-2, 3);
        EXPECT_EQ(x, b.Range(-2, 3));
        seen.insert(x);
        const float f = a.Range(0.5f, 1.5f);
        EXPECT_EQ(f, b.Range(0.5f, 1.5f));
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    // The upper bound of a whole-number range is excluded: Range(-2, 3) gives -2 to 2.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range yields its first argument instead of failing.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 1), 5);
    EXPECT_EQ(a.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, InstalledSourceIsUsedUntilRemoved)
{
    Random::SetInstance(std::make_unique<ScriptedRandom>(std::initializer_list<int>{3, 9}));
    EXPECT_EQ(Random::Instance().Range(0, 10), 3);
    // A range without a choice must not use up a scripted value, or the next draw would find the
    // script empty instead of getting 9.
    EXPECT_EQ(Random::Instance().Range(7, 7), 7);
    EXPECT_EQ(Random::Instance().Range(0, 10), 9);
    EXPECT_THROW(Random::Instance().Range(0, 10), std::logic_error);
    Random::SetInstance(nullptr);
    EXPECT_EQ(Random::Instance().Range(4, 5), 4);
}

TEST(ScriptedRandom, DrawOutsideTheRangeIsAnError)
{
    ScriptedRandom r{10};
    EXPECT_THROW(r.Range(0, 10), std::logic_error);
}

TEST(Clock, SystemWallClockCountsLocalMillisecondsFromYearOne)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    const std::int64_t fromYearOne = Platform::Clock::System().LocalWallMilliseconds() - 62135596800000;
    // Time zones lie within 14 hours of UTC.
    EXPECT_LE(std::llabs(fromYearOne - unixMs), 15LL * 3600 * 1000);
}

TEST(Clock, InstalledClockReplacesTheSystemOne)
{
    auto manual = std::make_unique<Platform::ManualClock>(1000, 50);
    // Taken before the move, because the unique_ptr is null afterwards.
    auto& clock = *manual;
    Platform::Clock::SetInstance(std::move(manual));
    clock.Sleep(20);
    // The sleep moves both times by 20: 1000 to 1020 and 50 to 70.
    EXPECT_EQ(Platform::Clock::Instance().LocalWallMilliseconds(), 1020);
    EXPECT_EQ(Platform::Clock::Instance().SteadyMilliseconds(), 70);
    Platform::Clock::SetInstance(nullptr);
    // Back on the system's time: within a minute of the real clock, nowhere near the manual one.
    const std::int64_t wall = Platform::Clock::Instance().LocalWallMilliseconds();
    EXPECT_LE(std::llabs(wall - Platform::Clock::System().LocalWallMilliseconds()), 60'000);
}
