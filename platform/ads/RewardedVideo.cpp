/*
 * Keeps the ad service in a function-local locator that is built on first use, so it is ready even
 * for a call made during static initialization.
 */
#include "platform/ads/RewardedVideo.h"

#include "platform/ServiceLocator.h"
#include "platform/ads/DesktopRewardedVideo.h"

namespace Platform {
namespace {

ServiceLocator<RewardedVideo>& locator()
{
    static ServiceLocator<RewardedVideo> service("rewarded video", []() -> std::unique_ptr<RewardedVideo> {
        return std::make_unique<DesktopRewardedVideo>(DesktopRewardedVideo::Mode::Fill);
    });
    return service;
}

} // namespace

RewardedVideo& RewardedVideo::Instance()
{
    return locator().Instance();
}

void RewardedVideo::SetInstance(std::unique_ptr<RewardedVideo> service)
{
    locator().Install(std::move(service));
}

} // namespace Platform
