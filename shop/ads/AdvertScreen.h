#pragma once

#include "engine/Component.h"

namespace UI {
class Label;
}

namespace View {

class AdsManager;

// The screen of a rewarded video that plays: the advert's picture and a countdown, until the video ends.
class AdvertScreen final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Ads/AdvertScreen";
    // Over every popup.
    static constexpr int RenderOrder = 9000;

    static void Register();
    // Opens the screen of the manager's playing video; it goes by itself when the video ends.
    static void Open(const AdsManager& manager);

protected:
    void Awake() override;
    void Update() override;

private:
    const AdsManager* m_manager = nullptr;
    UI::Label* m_countdown = nullptr;
    int m_shownSeconds = -1;
};

} // namespace View
