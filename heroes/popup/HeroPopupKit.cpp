#include "heroes/popup/HeroPopupKit.h"

#include <algorithm>

#include "data/CommonStatus.h"
#include "data/view/Translator.h"
#include "engine/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "platform/display/DesignSize.h"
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

QMViewController::UIReuseGrid& AddList(Engine::GameObject& parent, const std::string& cellPath, float x, float top,
    int width, int height, int cellWidth, int cellHeight)
{
    Engine::GameObject& list = PopupPrefabs::Child(parent, "ScrollView");
    list.GetTransform().SetLocalPosition({x, top - height / 2.0f, 0});
    auto& panel = list.AddComponent<UI::Panel>();
    // Just above the popup's own panel.
    panel.SetDepth(1);
    const Engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    panel.SetClipping({0, 0}, size);
    list.AddComponent<UI::Widget>().SetDimensions(width, height);
    list.AddComponent<UI::BoxCollider>().SetSize(size);
    auto& view = list.AddComponent<QMViewController::UIReuseScrollView>();
    view.movement = QMViewController::UIReuseScrollView::Movement::Vertical;

    Engine::GameObject& holder = PopupPrefabs::Child(list, "Grid");
    holder.GetTransform().SetLocalPosition({0, height / 2.0f, 0});
    // Set up before it wakes, so that it makes its cells from the template.
    holder.SetActive(false);
    auto& grid = holder.AddComponent<QMViewController::UIReuseGrid>();
    grid.m_ReuseScrollView = &view;
    grid.m_ScrollViewPrefab = Engine::Resources::LoadPrefab(cellPath);
    grid.m_cellWidth = cellWidth;
    grid.m_cellHeight = cellHeight;
    grid.m_InitCreateData = true;
    holder.SetActive(true);
    return grid;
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

UI::Label& AddAmountPlate(Engine::GameObject& body, const std::string& name, const std::string& icon, int sheetWidth,
    int sheetHeight, int fontSize, int labelWidth)
{
    const float left = -sheetWidth / 2.0f;
    const float y = sheetHeight / 2.0f - 44;
    AddSprite(body, name + "Plate", "ui_level_badge", left + 170, y, 260, 56, 3);
    AddSprite(body, name + "Icon", icon, left + 66, y, 44, 44, 5);
    UI::Label& amount = AddText(body, name, fontSize, Caption, left + 190, y, labelWidth, UI::Label::Alignment::Right);
    amount.SetDepth(7);
    return amount;
}

Engine::GameObject& AddTouchBlock(Engine::GameObject& root)
{
    Engine::GameObject& block = PopupPrefabs::Child(root, "TouchBlock");
    block.AddComponent<UI::Panel>().SetDepth(20);
    block.AddComponent<UI::Widget>().SetDimensions(Engine::DesignWidth, Engine::DesignHeight);
    block.AddComponent<UI::BoxCollider>().SetSize(
        {static_cast<float>(Engine::DesignWidth), static_cast<float>(Engine::DesignHeight)});
    block.SetActive(false);
    return block;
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

Bar AddBar(Engine::GameObject& parent, const std::string& name, float x, float y, int width, int height)
{
    Bar bar;
    bar.Frame = &AddSprite(parent, name + "Frame", BarFrameSprite, x, y, width, height, 4);
    // The fill sits inside the frame's rim of 3 on each side.
    bar.Fill = &AddSprite(bar.Frame->Owner(), name, BarFillSprite, 0, 0, width - 6, height - 6, 5);
    bar.Fill->SetFill(UI::Sprite::FillDirection::Horizontal);
    return bar;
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
