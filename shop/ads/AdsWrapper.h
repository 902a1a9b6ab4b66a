#pragma once

#include <optional>
#include <string>

namespace Model {

// What a rewarded video is watched for; a source may choose its adverts by it.
enum class ADProducts { MagicDust = 0, DontCare = 1 };

// One source of rewarded videos.
class AdsWrapper {
public:
    virtual ~AdsWrapper() = default;

    // Makes and loads the source's advert.
    virtual void InitAds(const std::string& version) = 0;
    // Whether a video is ready; a source may start a load when it is not.
    virtual bool IsAvailable(ADProducts product) = 0;
    // Starts the video; true when it started.
    virtual bool TryShow(ADProducts product) = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
    virtual std::string getName() const = 0;
    // The service's events of the source's advert, on the main thread; called every frame.
    virtual void Poll() = 0;
    // Seconds left of the video that is showing, for its screen.
    virtual std::optional<double> SecondsLeft() const = 0;
};

} // namespace Model
