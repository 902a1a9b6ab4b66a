#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "platform/text/StringFormat.h"

namespace UI {
class Label;
class Sprite;
class TweenAlpha;
} // namespace UI

namespace View {

// The short message line near the top of the screen. Texts wait in one queue for the whole run and show one
// at a time, newest first, each for 2.5 s after its fade-in; the time counts in physics steps, so toasts
// stand still while game time does. One toast component per scene that shows toasts.
class ToastMessage : public Engine::Component {
public:
    static constexpr float ShowSeconds = 2.5f;
    static constexpr const char* PrefabPath = "Prefab/ToastMessage";

    Engine::GameObject* Panel = nullptr;
    UI::Label* Message = nullptr;
    UI::Sprite* BG = nullptr;
    UI::TweenAlpha* Tween = nullptr;
    float m_shownTime = 0;

    static void ShowRaw(const std::string& text);
    // The text of a key in the current language, formatted with the arguments.
    static void Show(const std::string& key);
    static void Show(const std::string& key, std::initializer_list<Platform::FormatArg> args);

    // Registers the toast's template under PrefabPath, unless it is registered.
    static void RegisterPrefab();

    static bool IsShowing() { return m_bIsShowing; }
    static const std::vector<std::string>& PendingMessages() { return m_rawMessages; }
    static ToastMessage* Instance() { return m_instance.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void showNext();

    static Engine::WeakRef<ToastMessage> m_instance;
    static bool m_bIsShowing;
    static std::vector<std::string> m_rawMessages;
};

} // namespace View
