#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// One rewarded advert of the ad service: loaded, then shown once. Its events come from Poll, which the game calls
// every frame on the main thread, so the handlers run there.
class RewardedAd {
public:
    struct Handlers {
        std::function<void()> Loaded;
        std::function<void()> FailedToLoad;
        std::function<void()> Opened;
        std::function<void()> RewardEarned;
        std::function<void()> Closed;
    };
    // Extra keys of a load request ("max_ad_content_rating").
    using Request = std::map<std::string, std::string>;

    virtual ~RewardedAd() = default;

    virtual void SetHandlers(Handlers handlers) = 0;
    // A load while one is under way is ignored.
    virtual void Load(const Request& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Starts the loaded advert; false when none is loaded.
    virtual bool Show() = 0;
    // Seconds until the advert that is showing ends; none while nothing shows.
    virtual std::optional<double> SecondsLeft() const = 0;
    virtual void Poll() = 0;
};

// The ad service: makes the adverts of an ad unit.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual std::unique_ptr<RewardedAd> Create(const std::string& adUnit) = 0;

    // Until start-up installs one (the desktop stand-in by its setting), and after SetInstance(nullptr), the
    // desktop stand-in that fills every load.
    static RewardedVideo& Instance();
    static void SetInstance(std::unique_ptr<RewardedVideo> service);
};

} // namespace Platform
