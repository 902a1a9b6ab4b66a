/*
 * Loads and shows a rewarded video through Platform::RewardedVideo and reports its end to the
 * callback given to the constructor. InitAds has to create the video first; until then IsAvailable
 * says no, Poll does nothing and SecondsLeft is empty.
 */
#include "shop/ads/AdmobWrapper.h"

#include "platform/config/Settings.h"
#include "platform/log/Log.h"

namespace Model {

AdmobWrapper::AdmobWrapper(Finished finished)
    : m_finished(std::move(finished))
{
}

void AdmobWrapper::InitAds(const std::string& version)
{
    const std::string unit = Platform::Settings::Instance().GetString("ads.rewardedUnit");
    m_rewardedAd = Platform::RewardedVideo::Instance().Create(unit);
    // The handlers capture this, so the wrapper must stay in place while the video can still call
    // them.
    m_rewardedAd->SetHandlers({
        .Loaded = [] { Platform::Log::Info("Adverts: a rewarded video is loaded"); },
        .FailedToLoad = {},
        .Opened = {},
        .RewardEarned = [this] { m_finished(true); },
        .Closed = [this] { m_finished(false); },
    });
    requestLoad();
    Platform::Log::Info("Adverts: " + getName() + " " + version + " loads from " + unit);
}

void AdmobWrapper::requestLoad()
{
    m_rewardedAd->Load({{"max_ad_content_rating", "PG"}});
}

bool AdmobWrapper::IsAvailable(ADProducts)
{
    if (!m_rewardedAd) {
        return false;
    }
    if (m_rewardedAd->IsLoaded()) {
        return true;
    }
    // FailedToLoad has no handler, so asking again is what retries a load.
    requestLoad();
    return false;
}

bool AdmobWrapper::TryShow(ADProducts)
{
    if (!m_rewardedAd) {
        // The first call only sets up and starts loading; a later one can show.
        InitAds("");
        return false;
    }
    Platform::Log::Info("Adverts: " + getName() + " shows a video");
    return m_rewardedAd->IsLoaded() && m_rewardedAd->Show();
}

void AdmobWrapper::Poll()
{
    if (m_rewardedAd) {
        m_rewardedAd->Poll();
    }
}

std::optional<double> AdmobWrapper::SecondsLeft() const
{
    return m_rewardedAd ? m_rewardedAd->SecondsLeft() : std::nullopt;
}

} // namespace Model
