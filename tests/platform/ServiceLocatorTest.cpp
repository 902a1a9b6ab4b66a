/*
 * Checks how a service locator chooses what Instance() returns: the installed object if there is
 * one, otherwise one made by the fallback function, otherwise a std::logic_error naming the
 * service. Installing null goes back to the second or third case.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/ServiceLocator.h"
#include "platform/device/Device.h"

using Platform::ServiceLocator;

namespace {

struct Counter {
    explicit Counter(int start = 0)
        : count(start)
    {
    }
    int count;
};

// Starts at 0, so the count tells a new fallback from the first one, set to 5, and from the
// installed one, made with 40.
std::unique_ptr<Counter> freshCounter()
{
    return std::make_unique<Counter>();
}

} // namespace

TEST(ServiceLocator, HoldsAFreshFallbackUntilInstalledAndAfterRemoval)
{
    ServiceLocator<Counter> counters("counter", freshCounter);
    counters.Instance().count = 5;
    EXPECT_EQ(counters.Instance().count, 5) << "the fallback is kept while nothing is installed";

    counters.Install(std::make_unique<Counter>(40));
    EXPECT_EQ(counters.Instance().count, 40);

    counters.Install(nullptr);
    EXPECT_EQ(counters.Instance().count, 0) << "a fresh fallback, not the first one nor the removed one";
}

TEST(ServiceLocator, WithoutAFallbackNothingInstalledIsAnError)
{
    ServiceLocator<Counter> counters("counter", nullptr);
    // The inner handler checks the message and rethrows, so that EXPECT_THROW still sees the
    // exception and checks its type.
    EXPECT_THROW(
        {
            try {
                counters.Instance();
            } catch (const std::logic_error& e) {
                EXPECT_EQ(std::string(e.what()), "No counter installed");
                throw;
            }
        },
        std::logic_error);
    counters.Install(std::make_unique<Counter>(3));
    EXPECT_EQ(counters.Instance().count, 3);
    counters.Install(nullptr);
    EXPECT_THROW(counters.Instance(), std::logic_error);

    // The device is such a service: the game cannot run without the one start-up installs.
    Platform::Device::SetInstance(nullptr);
    EXPECT_THROW(Platform::Device::Instance(), std::logic_error);
}
