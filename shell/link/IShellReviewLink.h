#pragma once

#include "framework/link/LinkSlot.h"

namespace Engine {
class GameObject;
}

namespace Shell {

// What the settings popup asks of the online services' review prompt: once the player opened the store page from
// the settings, the prompt's thanks follow.
class IShellReviewLink {
public:
    // Adds the review follow-up to the settings popup's object.
    virtual void AddReviewFollowUp(Engine::GameObject& popup) = 0;

protected:
    ~IShellReviewLink() = default;
};

class NullShellReviewLink final : public IShellReviewLink, QMModel::NullLink {
public:
    NullShellReviewLink()
        : NullLink("The review prompt")
    {
    }
    void AddReviewFollowUp(Engine::GameObject&) override { Absent(); }
};

inline QMModel::LinkSlot<IShellReviewLink, NullShellReviewLink> ShellReviewLink{"shell.IShellReviewLink"};

} // namespace Shell
