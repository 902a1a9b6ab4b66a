#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace UI {
class Label;
class TweenScale;
} // namespace UI

namespace View {

// The 3-2-1 before a raid fight: each second a tick, the fight's music from "1", then the callback.
class WorldRaidCountDown final : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/WorldRaid/WorldRaidCountDown";

    static void RegisterTemplate();

    UI::TweenScale* AppearTween = nullptr;
    UI::Label* Seconds = nullptr;

    void Show(std::function<void()> callback);
    // The appear tween has ended.
    void StartCounting();
    std::int32_t Count() const { return count; }

protected:
    void Awake() override;

private:
    Engine::Routine counting();

    std::function<void()> m_callback;
    std::int32_t count = 0;
};

} // namespace View
