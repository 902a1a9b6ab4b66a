#include "shell/popup/PopupPrefabs.h"

#include "data/view/DynamicFontHelper.h"
#include "data/view/Translator.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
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
#include "shell/popup/TextPopup.h"
#include "shell/popup/YesOrNoPopup.h"

namespace View::PopupPrefabs {
namespace {

// Ink on parchment.
constexpr UI::Colour MessageColour{0.29f, 0.2f, 0.06f, 1};
constexpr UI::Colour CaptionColour{1, 1, 1, 1};
constexpr int MessageWidth = 620;
constexpr float ButtonRow = -118;
constexpr float ButtonSpread = 150;

void registerOnce(const std::string& path, Engine::Prefab::Factory factory)
{
    if (Engine::Resources::LoadPrefab(path) == nullptr) {
        Engine::Resources::RegisterPrefab(path, std::move(factory));
    }
}

void yesOrNo(Engine::GameObject& root)
{
    Engine::GameObject& body = MakeFrame(root, 720, 400);
    auto& popup = root.AddComponent<YesOrNoPopup>();
    AddLabel(body, "Message", 32, MessageColour, MessageWidth).GetTransform().SetLocalPosition({0, 56, 0});
    AddButton(body, "YesButton", ConfirmButtonSprite, -ButtonSpread, ButtonRow, "PopupYes", false,
        [&popup] { popup.Confirm(); });
    AddButton(body, "NoButton", CancelButtonSprite, ButtonSpread, ButtonRow, "PopupNo", false,
        [&popup] { popup.Cancel(); });
}

void confirm(Engine::GameObject& root)
{
    Engine::GameObject& body = MakeFrame(root, 720, 400);
    auto& popup = root.AddComponent<ConfirmPopup>();
    AddLabel(body, "Message", 32, MessageColour, MessageWidth).GetTransform().SetLocalPosition({0, 56, 0});
    AddButton(body, "OkButton", InfoButtonSprite, 0, ButtonRow, "PopupOK", false, [&popup] { popup.btnOk(); });
}

void text(Engine::GameObject& root)
{
    Engine::GameObject& body = MakeFrame(root, 720, 400);
    auto& popup = root.AddComponent<TextPopup>();
    AddLabel(body, "TextLabel", 32, MessageColour, MessageWidth).GetTransform().SetLocalPosition({0, 56, 0});
    // Its captions are fixed texts, set when it wakes.
    AddButton(body, "OKButton", ConfirmButtonSprite, -ButtonSpread, ButtonRow, "", true, [&popup] { popup.ClosePopup(); });
    AddButton(body, "CancelButton", CancelButtonSprite, ButtonSpread, ButtonRow, "", true,
        [&popup] { popup.ClosePopup(); });
}

} // namespace

void Register()
{
    using PopupEnums::PopupPath;
    using PopupEnums::PopupType;
    registerOnce(PopupPath(PopupType::YesOrNoPopup), yesOrNo);
    registerOnce(PopupPath(PopupType::YesOrNoTopPopup), yesOrNo);
    registerOnce(PopupPath(PopupType::ConfirmPopup), confirm);
    registerOnce(TextPopupPath, text);
}

Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name)
{
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    return object;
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

UI::Label& AddLabel(Engine::GameObject& parent, const std::string& name, int fontSize, const UI::Colour& colour, int width)
{
    Engine::GameObject& object = Child(parent, name);
    auto& label = object.AddComponent<UI::Label>();
    label.SetFontName(TitleFont);
    label.SetFontSize(fontSize);
    label.SetColour(colour);
    label.SetOverflow(UI::Label::Overflow::ResizeHeight);
    label.SetDimensions(width, fontSize);
    label.SetDepth(3);
    object.AddComponent<View::DynamicFontHelper>();
    return label;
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
