#include "shell/popup/PopupPrefabs.h"

#include "data/view/Translator.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "framework/view/QMButton.h"
#include "platform/display/DesignSize.h"
#include "shell/popup/ConfirmPopup.h"
#include "shell/popup/PopupEnums.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/TextPopup.h"
#include "shell/popup/YesOrNoPopup.h"

namespace View::PopupPrefabs {
namespace {

constexpr UI::Colour CaptionColour{1, 1, 1, 1};

} // namespace

void Register()
{
    using PopupEnums::PopupPath;
    using PopupEnums::PopupType;
    const std::string yesOrNo = PopupPath(PopupType::YesOrNoPopup);
    Layout::Register(yesOrNo, [](Engine::GameObject& root) { root.AddComponent<YesOrNoPopup>(); });
    // The top question is laid out as the question.
    Layout::Register(
        PopupPath(PopupType::YesOrNoTopPopup), [](Engine::GameObject& root) { root.AddComponent<YesOrNoPopup>(); },
        yesOrNo);
    Layout::Register(
        PopupPath(PopupType::ConfirmPopup), [](Engine::GameObject& root) { root.AddComponent<ConfirmPopup>(); });
    Layout::Register(TextPopupPath, [](Engine::GameObject& root) { root.AddComponent<TextPopup>(); });
    Layout::Register(PopupManager::TemplatePath, [](Engine::GameObject& root) { root.AddComponent<PopupManager>(); });
}

Engine::GameObject& MakeFrame(Engine::GameObject& root, int width, int height, const std::string& frameSprite)
{
    root.AddComponent<UI::Panel>();
    Engine::GameObject& backdrop = Child(root, "BackgroundPanel");
    backdrop.AddComponent<UI::Widget>().SetDimensions(Engine::DesignWidth, Engine::DesignHeight);
    backdrop.AddComponent<UI::BoxCollider>().SetSize(
        {static_cast<float>(Engine::DesignWidth), static_cast<float>(Engine::DesignHeight)});
    backdrop.SetActive(false);

    Engine::GameObject& body = Child(root, "Body");
    body.AddComponent<UI::Widget>().SetDimensions(width, height);
    body.AddComponent<UI::TweenPosition>();
    body.AddComponent<UI::TweenScale>();
    body.AddComponent<UI::TweenAlpha>();
    auto& frame = Child(body, "Frame").AddComponent<UI::Sprite>();
    frame.SetSpriteName(frameSprite);
    frame.SetDimensions(width + FrameMargin, height + FrameMargin);
    frame.SetDepth(1);
    return body;
}

UI::Label& AddLabel(
    Engine::GameObject& parent, const std::string& name, int fontSize, const UI::Colour& colour, int width)
{
    return WidgetKit::WrappedText(Child(parent, name), "", fontSize, colour, 3, width);
}

QMViewController::QMButton& AddButton(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
    float x, float y, const std::string& captionKey, bool literal, std::function<void()> onClick)
{
    Engine::GameObject& object = Child(parent, name);
    object.GetTransform().SetLocalPosition({x, y, 0});
    auto& picture = object.AddComponent<UI::Sprite>();
    picture.SetSpriteName(sprite);
    picture.SetDimensions(250, 96);
    picture.SetDepth(4);
    auto& button = object.AddComponent<QMViewController::QMButton>();
    button.AddOnClick(std::move(onClick));
    UI::Label& caption = AddLabel(object, "Caption", 36, CaptionColour, 210);
    caption.SetOverflow(UI::Label::Overflow::ResizeFreely);
    caption.SetDepth(5);
    caption.GetTransform().SetLocalPosition({0, 3, 0});
    if (literal) {
        caption.SetText(captionKey);
    } else {
        caption.Owner().AddComponent<View::Translator>().TextKey = captionKey;
    }
    return button;
}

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
