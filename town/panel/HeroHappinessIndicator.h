#pragma once

#include <cstdint>

#include "engine/ui/Widget.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// The town's growth at a glance: the decoration score against the build score, or the growth rate in
// percent, alternating every 10 s, over a bar of the growth rate; and a warning while the decoration score
// falls short of the build score. The indicator's own widget is the bar's full width, its pivot at the left.
class HeroHappinessIndicator : public UI::Widget {
public:
    static constexpr std::int64_t ModeSeconds = 10;
    static constexpr const char* HappySprite = "ui_main_7";
    static constexpr const char* WarningSprite = "ui_main_45";
    // The bar stops short of the frame's inner edge.
    static constexpr int BarInset = 6;

    UI::Sprite* progress = nullptr;
    UI::Label* label = nullptr;
    UI::Sprite* m_Sprite = nullptr;
    Engine::GameObject* NotEnoughLabel = nullptr;

    void NotiNotEnoughIfNeeded(bool show);
    void updateLabel();
    bool IsProgressMode() const { return isProgressMode; }

    // The bar's width for a growth rate in a frame of `width`: never below 0, so a small rate shows no bar
    // rather than a negative one.
    static int BarWidth(float growthRate, float width);

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    static float growthRate(int decorationScore, int buildScore);

    float progressWidth = 0;
    std::int32_t befDecoScore = -1;
    std::int32_t befBuildScore = -1;
    float befProgress = -1;
    bool isProgressMode = false;
    std::int64_t timeStamp = 0;
};

} // namespace View
