/*
 * Runs rewarded adverts over a list of sources it owns. The upkeep asks unready sources to load,
 * Update polls them, and showAd starts the first ready one and holds the call-back until the
 * source reports through Finish. Finish hands that call-back to a routine, which clears the
 * playing source and answers the caller a frame later. The static calls go to the manager that
 * woke last and answer false without one.
 */
#include "shop/AdsManager.h"

#include <algorithm>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/log/Log.h"
#include "shop/ads/AdmobWrapper.h"
#include "shop/ads/AdvertScreen.h"

namespace View {

AdsManager* AdsManager::m_instance = nullptr;

void AdsManager::Build(Engine::Scene& scene)
{
    scene.CreateObject(ObjectName).AddComponent<AdsManager>();
}

void AdsManager::Awake()
{
    m_instance = this;
    std::vector<std::unique_ptr<Model::AdsWrapper>> sources;
    sources.push_back(std::make_unique<Model::AdmobWrapper>([this](bool rewarded) { Finish(rewarded); }));
    m_adsSources = std::move(sources);
}

void AdsManager::SetSources(std::vector<std::unique_ptr<Model::AdsWrapper>> sources)
{
    m_adsSources = std::move(sources);
    // Pointed into the old list, whose sources are gone now.
    m_currentPlayingAds = nullptr;
}

void AdsManager::Start()
{
    StartRoutine(upkeep());
}

void AdsManager::OnDestroy()
{
    // A newer manager may have taken the place already; its entry must stay.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

Engine::Routine AdsManager::upkeep()
{
    while (true) {
        for (const auto& source : m_adsSources) {
            // Caught per source, so one that throws does not keep the others from loading or end
            // the upkeep.
            try {
                if (!source->IsAvailable(Model::ADProducts::DontCare)) {
                    source->InitAds(Version);
                }
            } catch (const std::exception& e) {
                Platform::Log::Warning("Adverts: " + source->getName() + " failed: " + e.what());
            }
        }
        co_await Engine::WaitForSeconds(UpkeepSeconds);
    }
}

void AdsManager::Update()
{
    for (const auto& source : m_adsSources) {
        source->Poll();
    }
}

bool AdsManager::ShowAd(Model::ADProducts product, AdsResultCallback callback)
{
    return m_instance != nullptr && m_instance->showAd(product, std::move(callback));
}

bool AdsManager::CanShowAd()
{
    return m_instance != nullptr && m_instance->canShowAd();
}

bool AdsManager::showAd(Model::ADProducts product, AdsResultCallback callback)
{
    for (auto it = m_adsSources.begin(); it != m_adsSources.end(); ++it) {
        try {
            if (!(*it)->IsAvailable(product)) {
                continue;
            }
        } catch (const std::exception& e) {
            Platform::Log::Warning("Adverts: " + (*it)->getName() + " failed: " + e.what());
            continue;
        }
        // Kept before the rotation, after which `it` may stand at another source. The rotation
        // moves only the owning pointers, so this one stays valid. With A, B, C and B playing, the
        // order becomes A, C, B.
        m_currentPlayingAds = it->get();
        m_currentCallback = std::move(callback);
        // Sources take turns: the one that plays goes last.
        std::rotate(it, it + 1, m_adsSources.end());
        if (!m_currentPlayingAds->TryShow(product)) {
            // Nothing plays, so nothing will finish: the caller hears nothing.
            m_currentPlayingAds = nullptr;
            m_currentCallback = nullptr;
            // The other sources are not tried; this one has already gone to the back.
            return false;
        }
        AdvertScreen::Open(*this);
        return true;
    }
    return false;
}

bool AdsManager::canShowAd()
{
    try {
        return std::any_of(m_adsSources.begin(), m_adsSources.end(),
            [](const auto& source) { return source->IsAvailable(Model::ADProducts::DontCare); });
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("Adverts: a source failed: ") + e.what());
        return false;
    }
}

std::optional<double> AdsManager::PlayingSecondsLeft() const
{
    return m_currentPlayingAds != nullptr ? m_currentPlayingAds->SecondsLeft() : std::nullopt;
}

void AdsManager::Finish(bool rewarded)
{
    // The reward and the close both come; only the first finds the call-back.
    AdsResultCallback callback = std::move(m_currentCallback);
    // A moved-from std::function may still hold something; emptied here, it gives the second
    // report nothing to call.
    m_currentCallback = nullptr;
    StartRoutine(finish(std::move(callback), rewarded));
}

Engine::Routine AdsManager::finish(AdsResultCallback callback, bool rewarded)
{
    // Null on the second report, or when SetSources has run meanwhile.
    if (m_currentPlayingAds != nullptr) {
        m_currentPlayingAds->IsAvailable(Model::ADProducts::DontCare);
        // From here PlayingSecondsLeft gives none and a pause is no longer passed on.
        m_currentPlayingAds = nullptr;
    }
    co_await Engine::NextFrame();
    if (callback) {
        callback(rewarded);
    }
}

void AdsManager::OnApplicationPause(bool paused)
{
    if (m_currentPlayingAds == nullptr) {
        return;
    }
    if (paused) {
        m_currentPlayingAds->onPause();
    } else {
        m_currentPlayingAds->onResume();
    }
}

} // namespace View
