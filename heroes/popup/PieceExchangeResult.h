#pragma once

#include <string>

#include "engine/Component.h"

namespace UI {
class Label;
class TweenAlpha;
class TweenPosition;
class TweenScale;
} // namespace UI

namespace View {

// The short floating message of one piece exchange: it pops up, then rises and fades, and removes itself.
// Several may be on screen at once.
class PieceExchangeResult final : public Engine::Component {
public:
    // Spelled with a lower-case "popup", apart from the popup kinds' templates.
    static constexpr const char* PrefabPath = "Prefab/popup/PieceExchangeResultPopup";
    static constexpr float RiseSeconds = 1.2f;

    static void Show(const std::string& text);
    static void RegisterTemplate();

    UI::TweenPosition* tweenPos = nullptr;
    UI::TweenAlpha* tweenAlpha = nullptr;
    UI::TweenScale* tweenAppear = nullptr;
    UI::Label* Result = nullptr;

    void FinishAppear();
    void Finished();

protected:
    void Awake() override;
};

} // namespace View
