#pragma once

#include <functional>
#include <string_view>

#include "framework/link/LinkSlot.h"

namespace QMModel {

// The UI shell's toasts and yes/no questions, by text key: the save manager tells of its cloud saves and asks
// before it quits, the director asks before the game ends.
class IPopupLink {
public:
    // Shows the short message of a text key.
    virtual void ShowToast(std::string_view textKey) = 0;
    // Asks a yes/no question with the text of a key; exactly one of the two actions runs on the answer. True only
    // when the question really shows; on false neither action will ever run.
    virtual bool AskYesOrNo(std::string_view textKey, std::function<void()> onYes, std::function<void()> onNo) = 0;
    // The same question with a detail shown as it stands under the key's text: what failed, in words the player
    // can pass on (a file name), untranslated.
    virtual bool AskYesOrNoAbout(
        std::string_view textKey, std::string_view detail, std::function<void()> onYes, std::function<void()> onNo)
        = 0;

protected:
    ~IPopupLink() = default;
};

class NullPopupLink final : public IPopupLink, NullLink {
public:
    NullPopupLink()
        : NullLink("The UI shell")
    {
    }
    void ShowToast(std::string_view) override { Absent(); }
    bool AskYesOrNo(std::string_view, std::function<void()>, std::function<void()>) override
    {
        Absent();
        return false;
    }
    bool AskYesOrNoAbout(std::string_view, std::string_view, std::function<void()>, std::function<void()>) override
    {
        Absent();
        return false;
    }
};

inline LinkSlot<IPopupLink, NullPopupLink> PopupLink{"framework.IPopupLink"};

} // namespace QMModel
