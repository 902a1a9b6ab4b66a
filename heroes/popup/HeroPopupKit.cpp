#include "heroes/popup/HeroPopupKit.h"

#include <algorithm>

#include "data/CommonStatus.h"
#include "data/view/Translator.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/sound/SoundManager.h"
#include "shell/view/WidgetKit.h"

namespace View::HeroPopupKit {
namespace {

// The large parchment carries a margin of 20 on each side for its shadow, as the small one does.
constexpr int FrameMargin = 40;
constexpr int LargeSheetWidth = 1000;

} // namespace

std::string Portrait(std::int32_t type)
{
    return "ui_hero_portrait_" + std::to_string(type);
}

std::string TierRing(int tier)
{
    return "ui_portrait_ring_" + std::to_string(std::clamp(tier, 0, 2));
}

void RegisterTemplate(PopupEnums::PopupType type, std::function<void(Engine::GameObject&)> build)
{
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(type), std::move(build));
}

Engine::GameObject& MakeSheet(Engine::GameObject& root, int width, int height, const std::string& titleKey)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, width, height);
    // Small sheets keep the question popups' frame, drawn for their size.
    Engine::GameObject* frame = width >= LargeSheetWidth ? PopupPrefabs::FindChild(body, "Frame") : nullptr;
    if (frame != nullptr) {
        auto* sprite = frame->GetComponent<UI::Sprite>();
        sprite->SetSpriteName(LargeFrameSprite);
        sprite->SetDimensions(width + FrameMargin, height + FrameMargin);
    }
    if (!titleKey.empty()) {
        AddKeyText(body, "Title", titleKey, 40, Ink, 0, height / 2.0f - 42, width - 240);
    }
    return body;
}

void AddCloseButton(Engine::GameObject& body, int width, int height, std::function<void()> onClose)
{
    AddButton(body, "CloseButton", CloseButton, width / 2.0f - 34, height / 2.0f - 34, 76, 76, std::move(onClose));
}

void RegisterCell(const std::string& cellPath, std::function<void(Engine::GameObject&)> build)
{
    WidgetKit::RegisterOnce(cellPath, std::move(build));
}

UI::Sprite& AddSprite(Engine::GameObject& parent, const std::string& name, const std::string& sprite, float x, float y,
    int width, int height, int depth)
{
    Engine::GameObject& object = PopupPrefabs::Child(parent, name);
    object.GetTransform().SetLocalPosition({x, y, 0});
    auto& picture = object.AddComponent<UI::Sprite>();
    picture.SetSpriteName(sprite);
    picture.SetDimensions(width, height);
    picture.SetDepth(depth);
    return picture;
}

UI::Label& AddText(Engine::GameObject& parent, const std::string& name, int fontSize, const UI::Colour& colour, float x,
    float y, int width, UI::Label::Alignment align, bool wrap)
{
    UI::Label& label = PopupPrefabs::AddLabel(parent, name, fontSize, colour, width);
    label.SetOverflow(wrap ? UI::Label::Overflow::ResizeHeight : UI::Label::Overflow::ClampContent);
    label.SetDimensions(width, wrap ? fontSize : fontSize + 8);
    label.SetAlignment(align);
    label.SetDepth(6);
    label.GetTransform().SetLocalPosition({x, y, 0});
    return label;
}

UI::Label& AddKeyText(Engine::GameObject& parent, const std::string& name, const std::string& key, int fontSize,
    const UI::Colour& colour, float x, float y, int width)
{
    UI::Label& label = AddText(parent, name, fontSize, colour, x, y, width);
    label.Owner().AddComponent<View::Translator>().TextKey = key;
    return label;
}

QMViewController::QMButton& AddButton(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
    float x, float y, int width, int height, std::function<void()> onClick, const std::string& icon)
{
    Engine::GameObject& object = PopupPrefabs::Child(parent, name);
    object.GetTransform().SetLocalPosition({x, y, 0});
    auto& picture = object.AddComponent<UI::Sprite>();
    picture.SetSpriteName(sprite);
    picture.SetDimensions(width, height);
    picture.SetDepth(4);
    auto& button = object.AddComponent<QMViewController::QMButton>();
    if (onClick) {
        button.AddOnClick(std::move(onClick));
    }
    const int iconSize = height * 5 / 8;
    const float textShift = icon.empty() ? 0.0f : iconSize / 2.0f;
    UI::Label& caption = AddText(object, "Caption", std::max(18, height * 2 / 5), Caption, textShift, 2,
        width - 24 - static_cast<int>(textShift * 2));
    caption.SetDepth(7);
    if (!icon.empty()) {
        AddSprite(object, "Icon", icon, -width / 2.0f + iconSize / 2.0f + 14, 2, iconSize, iconSize, 6);
    }
    return button;
}

UI::Label& CaptionOf(QMViewController::QMButton& button)
{
    return *PopupPrefabs::FindLabel(button.Owner(), "Caption");
}

void Bar::SetRatio(float ratio) const
{
    Fill->SetFillAmount(ratio);
}

float Bar::Ratio() const
{
    return Fill->FillAmount();
}

void Bar::SetVisible(bool shown) const
{
    SetShown(&Fill->Owner(), shown);
}

float BarRatio(std::int64_t held, std::int64_t price)
{
    if (price <= 0) {
        return 1.0f;
    }
    return static_cast<float>(std::clamp(static_cast<double>(held) / static_cast<double>(price), 0.0, 1.0));
}

void SetText(UI::Label* label, const std::string& text)
{
    if (label != nullptr && label->Text() != text) {
        label->SetText(text);
    }
}

void SetShown(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

void SetShown(const UI::Label* label, bool shown)
{
    if (label != nullptr) {
        SetShown(&label->Owner(), shown);
    }
}

int TutorialState()
{
    return Model::CommonStatus::Instance().TutorialState();
}

bool InTutorial()
{
    return TutorialState() < Model::CommonStatus::TutorialFinishedState;
}

void PlaySound(SoundType sound, float volume)
{
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlaySound(sound, volume, false);
    }
}

void PlayEffect(int effect, Engine::GameObject* at)
{
    if (at != nullptr) {
        HeroPopupEffectsLink->PlayEffect(effect, *at);
    }
}

} // namespace View::HeroPopupKit
