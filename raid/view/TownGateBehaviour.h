#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "shell/Director.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/InGamePanel.h"
#include "town/panel/ResourcePanel.h"

namespace View {

// A full-screen mode entered from the town: entering hides the town's panels and blocks town time, leaving
// gives them back. Each mode T keeps its own showing flag and instance.
template <typename T> class TownGateBehaviour : public Engine::Component {
public:
    static bool IsShowing() { return m_bIsShowing; }
    static T* Instance() { return _instance; }

    // The town's UI root: the resource panel's parent unless the scene set it.
    Engine::GameObject* UIPart = nullptr;

    virtual void Enter()
    {
        if (UIPart == nullptr && ResourcePanel::Instance() != nullptr) {
            if (Engine::Transform* parent = ResourcePanel::Instance()->GetTransform().Parent()) {
                UIPart = &parent->Owner();
            }
        }
        setActive(UIPart, false);
        if (Director* director = Director::Find()) {
            director->ExitTown(true);
        }
        showTownPanels(false);
        Owner().SetActive(true);
        m_bIsShowing = true;
    }

    virtual void Exit()
    {
        if (Director* director = Director::Find()) {
            director->ExitTown(false);
        }
        showTownPanels(true);
        setActive(UIPart, true);
        m_bIsShowing = false;
    }

protected:
    void Start() override
    {
        m_bIsShowing = false;
        _instance = static_cast<T*>(this);
        Owner().SetActive(false);
    }

    void OnDestroy() override
    {
        if (_instance == this) {
            _instance = nullptr;
            m_bIsShowing = false;
        }
    }

private:
    static void setActive(Engine::GameObject* object, bool active)
    {
        if (object != nullptr) {
            object->SetActive(active);
        }
    }

    static void showTownPanels(bool show)
    {
        if (ControllPanel* panel = ControllPanel::Instance()) {
            panel->HideAll(!show);
        }
        if (ResourcePanel* resources = ResourcePanel::Instance()) {
            resources->Owner().SetActive(show);
        }
        if (InGamePanel* stores = InGamePanel::Instance()) {
            stores->Owner().SetActive(show);
        }
    }

    static inline bool m_bIsShowing = false;
    static inline T* _instance = nullptr;
};

} // namespace View
