#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "framework/model/SecValueInt32.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace Engine {
class Transform;
}

namespace View {

// The timed offer in the town: every 600 s of play, while a video can be shown, a button offers soul stones, gems
// or gold for one rewarded video. The kind last offered is kept in the preference "AADTP", so the first offer after
// a restart repeats it.
class ActiveAds final : public Engine::Component {
public:
    enum class Reward { Soul = 0, Gem = 1, Gold = 2 };

    static constexpr const char* PrefabPath = "Prefab/Ads/ActiveAds";
    static constexpr const char* RewardTypeKey = "AADTP";
    static constexpr std::int64_t OfferSeconds = 600;

    static void RegisterTemplate();
    // Made under `parent`, an object of the town scene being built.
    static void Build(Engine::Transform& parent);

    // The stored kind, -1 when none is.
    static int RewardType();
    std::int64_t GoldReward() const;
    // The button's action: asks, then plays a video.
    void ShowAd();
    // The video's outcome: pays and hides the offer when it was watched.
    void AdFinished(bool rewarded);

    bool IsShowing() const { return m_bIsShowing; }
    // What the remaining-time label shows ("mm:ss").
    const std::string& RemainText() const { return m_remainText; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    static std::int64_t playSeconds();
    void hideAll();
    void setAdsType(std::int64_t t);
    void refreshRemain(std::int64_t t);

    UI::Sprite* Gold = nullptr;
    UI::Sprite* Gem = nullptr;
    UI::Sprite* Soul = nullptr;
    UI::Label* RemainTime = nullptr;
    Engine::GameObject* m_button = nullptr;
    bool m_bIsShowing = false;
    bool m_bIsFirst = true;
    std::int64_t m_befSetTime = -1;
    QMModel::SecValueInt32 GemReward{20};
    QMModel::SecValueInt32 SoulReward{5};
    std::string m_remainText;
};

} // namespace View
