#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "shell/popup/PopupEnums.h"

namespace UI {
class Sprite;
}

namespace View {

class PopupBase;

// The one stack of popups. Each new popup is made from its kind's template, stacked on top with a higher draw
// order and depth than the one below, and dimmed behind by one shared dim that fades in real time, so it also
// fades while the game is paused. While a popup is being made no other can be (the creation lock); a popup
// that cannot be made is refused with a log line and leaves the manager as it was. Main thread only.
class PopupManager : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/PopupManager";
    static constexpr int FirstPanelDepth = 3501;
    static constexpr int PanelDepthStep = 50;
    static constexpr int FirstDepthNumber = 10;
    static constexpr int DepthNumberStep = 3;
    static constexpr float DimAlpha = 0.7f;
    static constexpr float DimSeconds = 0.25f;

    // The manager of the loaded scenes, or a new object "PopupManager" with one that survives scene loads.
    static PopupManager& instance();
    // The manager when one exists, without making one.
    static PopupManager* Existing();

    Engine::GameObject* PopupParent = nullptr;
    UI::Sprite* Bakcground = nullptr;
    int PopupCreateTotalNumber = 0;
    Engine::GameObject* TouchBlockingObject = nullptr;
    bool PopupUseTouchImpossible = false;
    int PanelDepth = FirstPanelDepth;
    int PopupCreateTotalPanelDepthNumber = FirstDepthNumber;

    // The new popup's object, or null when a creation is already under way or the popup cannot be made.
    // Callers fill the popup at once; it shows from the next late frame.
    Engine::GameObject* CreatePopup(PopupEnums::PopupType type, PopupEnums::PopupAddType addType);
    // Takes the popup off the stack and destroys it; an object not on the stack is left alone.
    void DeletePopup(Engine::GameObject* popup);
    // Fades the dim out when exactly one popup is open.
    void DeleteBackgroundAnimation();
    // Closes the top popup, if any; whether there was one.
    bool AndroidBackKeyPopupCheck();
    void CloseLastPopup() { AndroidBackKeyPopupCheck(); }
    void CloseAllPopup();
    int PopupOpenCount() const;
    // Popups made minus popups deleted, text popups not counted.
    static int CurrentPopups() { return m_currentPopups; }
    void PopupReset();
    void ShowEditPopup();
    // A plain popup with a text: outside the creation lock, the count, the dim and the touch blocker.
    void CreateTextPopup(const std::string& text, PopupEnums::PopupAddType addType);

    // The open popups, bottom first.
    std::vector<PopupBase*> OpenPopups() const;
    PopupBase* TopPopup() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Undone when the popup cannot be made.
    struct Creation {
        bool fadedIn = false;
    };

    const Engine::Prefab* templateOf(PopupEnums::PopupType type);
    Engine::GameObject& instantiate(const Engine::Prefab& prefab);
    // Adds it now or after the top popup's wait; false for an add type that adds nothing.
    bool place(Engine::GameObject& object, PopupEnums::PopupAddType addType);
    void AddPopupObject(Engine::GameObject& object);
    void removeFromStack(Engine::GameObject& object);
    Engine::Routine pushWait(Engine::WeakRef<Engine::GameObject> made, Engine::WeakRef<PopupBase> top);
    Engine::Routine replaceWait(Engine::WeakRef<Engine::GameObject> made, Engine::WeakRef<PopupBase> top);
    void startFade(bool fadeIn);
    void stopFade(float alpha);
    Engine::Routine BackgroundAction(bool active);
    void prune();

    static int m_currentPopups;

    std::vector<Engine::WeakRef<Engine::GameObject>> PopupList;
    std::vector<std::optional<const Engine::Prefab*>> PopupObjects;
    int m_fadeRoutine = 0;
};

} // namespace View
