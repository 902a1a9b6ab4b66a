#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace UI {
class Sprite;
class TweenAlpha;
class TweenScale;
} // namespace UI

namespace View {

// What the four package popups share: they live outside the popup stack, under a scene object found by name, open
// with a scale and an alpha tween and go when the closing tweens end.
class PackageViewBase : public Engine::Component {
public:
    static constexpr const char* OfferParent = "UIPart";
    static constexpr const char* RaidParent = "PopupParent";
    // Over the popup stack's first popups, as the boss rewards' view.
    static constexpr int RenderOrder = 4400;
    static constexpr float OpenSeconds = 0.25f;

    // Registers the template: its root gets its panel, its tweens and the view `T`.
    template <class T> static void RegisterAs(const std::string& path)
    {
        registerTemplate(path, [](Engine::GameObject& root) { root.template AddComponent<T>(); });
    }
    // Makes the template's object under the named parent (at the scene's root when there is none).
    static Engine::GameObject* Make(const std::string& path, const std::string& parent);

    // Clears the view's instance at once and fades the view out.
    void ClosePopup();
    bool IsClosing() const { return m_bIsClosing; }

    // Sizes a reward picture to its sprite, then fits it into `height` keeping its aspect.
    static void FitByHeight(UI::Sprite& picture, int height);

protected:
    void Awake() override;
    void Start() override;
    virtual void OnClosing() = 0;

private:
    static void registerTemplate(const std::string& path, void (*add)(Engine::GameObject&));

    UI::TweenScale* Tween = nullptr;
    UI::TweenAlpha* TweenA = nullptr;
    bool m_bIsClosing = false;
};

} // namespace View
