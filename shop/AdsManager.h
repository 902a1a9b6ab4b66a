#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "shop/ads/AdsWrapper.h"

namespace Engine {
class Scene;
}

namespace View {

// Plays rewarded videos: keeps its sources loaded, plays from the first one that has a video ready (then lets the
// others go first) and tells the caller once, a frame after the video ends, whether it earned its reward. Lives in
// the town scene; main thread only.
class AdsManager final : public Engine::Component {
public:
    using AdsResultCallback = std::function<void(bool rewarded)>;

    static constexpr const char* ObjectName = "AdsManager";
    static constexpr const char* Version = "0.1";
    static constexpr float UpkeepSeconds = 30;

    static void Build(Engine::Scene& scene);
    static AdsManager* Instance() { return m_instance; }

    // False, and the call-back never called, when no source has a video ready (or no manager runs).
    static bool ShowAd(Model::ADProducts product, AdsResultCallback callback);
    static bool CanShowAd();

    // The sources, in the order they are tried; the game's is the one ad service.
    void SetSources(std::vector<std::unique_ptr<Model::AdsWrapper>> sources);
    // The video that is showing: seconds left, none when nothing plays.
    std::optional<double> PlayingSecondsLeft() const;
    // A source's video earned its reward (true) or closed (false); the first of the two decides.
    void Finish(bool rewarded);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    bool showAd(Model::ADProducts product, AdsResultCallback callback);
    bool canShowAd();
    Engine::Routine upkeep();
    Engine::Routine finish(AdsResultCallback callback, bool rewarded);

    static AdsManager* m_instance;

    std::vector<std::unique_ptr<Model::AdsWrapper>> m_adsSources;
    Model::AdsWrapper* m_currentPlayingAds = nullptr;
    AdsResultCallback m_currentCallback;
};

} // namespace View
