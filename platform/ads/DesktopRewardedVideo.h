#pragma once

#include <string_view>

#include "platform/ads/RewardedVideo.h"

namespace Platform {

class Settings;

// The desktop build's adverts: a load completes after a moment, a shown advert runs a few seconds and earns its
// reward at the end, then closes. The setting "ads.mode" scripts the service: "fill" (the default), "nofill" (no
// load ever completes) and "skip" (the viewer closes each advert before its end: closed, no reward). Times follow
// Platform::Clock, so headless runs repeat.
class DesktopRewardedVideo final : public RewardedVideo {
public:
    enum class Mode { Fill, NoFill, Skip };

    static constexpr double LoadSeconds = 0.5;
    static constexpr double AdvertSeconds = 5.0;
    // How long a skipped advert runs before it is closed.
    static constexpr double SkipAfterSeconds = 1.0;

    explicit DesktopRewardedVideo(Mode mode)
        : m_mode(mode)
    {
    }
    // Throws std::runtime_error naming the setting when it holds another word.
    static Mode ModeFromSettings(const Settings& settings);
    static Mode ParseMode(std::string_view word);

    std::unique_ptr<RewardedAd> Create(const std::string& adUnit) override;

private:
    const Mode m_mode;
};

} // namespace Platform
