#include "platform/random/Random.h"

#include "platform/random/SeededRandom.h"

namespace Platform {
namespace {

std::unique_ptr<Random>& installed()
{
    static std::unique_ptr<Random> source;
    return source;
}

} // namespace

Random& Random::Instance()
{
    auto& source = installed();
    if (!source) {
        source = std::make_unique<SeededRandom>();
    }
    return *source;
}

void Random::SetInstance(std::unique_ptr<Random> source)
{
    installed() = std::move(source);
}

} // namespace Platform
