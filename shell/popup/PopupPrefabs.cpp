/*
 * Connects template paths to builders that put the matching popup component on a layout's root
 * object, and looks up named objects and labels in a built tree. Registration and lookup share no
 * state: the first works on paths, the second walks the tree the caller hands in. Both searches go
 * depth first and return null when nothing matches.
 */
#include "shell/popup/PopupPrefabs.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/popup/ConfirmPopup.h"
#include "shell/popup/PopupEnums.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/TextPopup.h"
#include "shell/popup/YesOrNoPopup.h"

namespace View::PopupPrefabs {

void Register()
{
    using PopupEnums::PopupPath;
    using PopupEnums::PopupType;
    const std::string yesOrNo = PopupPath(PopupType::YesOrNoPopup);
    Layout::Register(yesOrNo, [](Engine::GameObject& root) { root.AddComponent<YesOrNoPopup>(); });
    // The top question (PopupType::YesOrNoTopPopup) is the tower screen's, which registers it with its own view.
    Layout::Register(
        PopupPath(PopupType::ConfirmPopup), [](Engine::GameObject& root) { root.AddComponent<ConfirmPopup>(); });
    Layout::Register(TextPopupPath, [](Engine::GameObject& root) { root.AddComponent<TextPopup>(); });
    Layout::Register(PopupManager::TemplatePath, [](Engine::GameObject& root) { root.AddComponent<PopupManager>(); });
}

// A child's subtree is searched before its next sibling, so with children A and B a match deep
// under A wins over B itself. The name of `object` is not tested.
Engine::GameObject* FindChild(Engine::GameObject& object, const std::string& name)
{
    for (Engine::Transform* child : object.GetTransform().Children()) {
        if (child->Owner().Name() == name) {
            return &child->Owner();
        }
        if (Engine::GameObject* found = FindChild(child->Owner(), name)) {
            return found;
        }
    }
    return nullptr;
}

UI::Label* FindLabel(Engine::GameObject& object, const std::string& name)
{
    // A matching name without a label does not end the search, so a label of that name further
    // down is still found.
    if (object.Name() == name) {
        if (auto* label = object.GetComponent<UI::Label>()) {
            return label;
        }
    }
    for (Engine::Transform* child : object.GetTransform().Children()) {
        if (UI::Label* found = FindLabel(child->Owner(), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace View::PopupPrefabs
