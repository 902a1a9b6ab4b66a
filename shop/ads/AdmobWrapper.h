#pragma once

#include <functional>
#include <memory>

#include "platform/ads/RewardedVideo.h"
#include "shop/ads/AdsWrapper.h"

namespace Model {

// The rewarded videos of the ad service, for the ad unit of the setting "ads.rewardedUnit".
class AdmobWrapper final : public AdsWrapper {
public:
    // What the source tells its manager: a video earned its reward (true) or closed (false).
    using Finished = std::function<void(bool rewarded)>;

    explicit AdmobWrapper(Finished finished);

    void InitAds(const std::string& version) override;
    bool IsAvailable(ADProducts product) override;
    bool TryShow(ADProducts product) override;
    void onPause() override { }
    void onResume() override { }
    std::string getName() const override { return "AdmobWrapper"; }
    void Poll() override;
    std::optional<double> SecondsLeft() const override;

private:
    void requestLoad();

    const Finished m_finished;
    std::unique_ptr<Platform::RewardedAd> m_rewardedAd;
};

} // namespace Model
