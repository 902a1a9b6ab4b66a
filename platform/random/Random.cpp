/*
 * Both static members share one locator, whose factory makes a SeededRandom when a default source
 * is needed.
 */
#include "platform/random/Random.h"

#include "platform/ServiceLocator.h"
#include "platform/random/SeededRandom.h"

namespace Platform {
namespace {

ServiceLocator<Random>& locator()
{
    // Built on the first call, so static initialisation order does not matter.
    static ServiceLocator<Random> source(
        "random source", []() -> std::unique_ptr<Random> { return std::make_unique<SeededRandom>(); });
    return source;
}

} // namespace

Random& Random::Instance()
{
    return locator().Instance();
}

void Random::SetInstance(std::unique_ptr<Random> source)
{
    locator().Install(std::move(source));
}

} // namespace Platform
