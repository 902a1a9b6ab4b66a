#include "dungeon/view/BossRewardsView.h"

#include <stdexcept>
#include <string>

#include "data/text/LanguageFreeText.h"
#include "dungeon/view/MonsterArt.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

constexpr float OpenSeconds = 0.25f;
constexpr float SlotSpacing = 250;
constexpr float ImageScale = 0.9f;

Engine::GameObject& part(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at)
{
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    object.GetTransform().SetLocalPosition(at);
    return object;
}

UI::Sprite& picture(Engine::GameObject& object, const std::string& atlas, const std::string& sprite, int depth)
{
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetAtlas(atlas);
    image.SetSpriteName(sprite);
    image.MakePixelPerfect();
    image.SetDepth(depth);
    return image;
}

UI::Label& text(Engine::GameObject& object, int size, const char* colour, int depth)
{
    auto& label = object.AddComponent<UI::Label>();
    label.SetFontName(PopupPrefabs::TitleFont);
    label.SetFontSize(size);
    label.SetColour(UI::Colour::FromHex(colour));
    label.SetDepth(depth);
    return label;
}

} // namespace

BossRewardsView::SlotLook BossRewardsView::LookOf(Model::BossRewardType type)
{
    using T = Model::BossRewardType;
    constexpr const char* Own = MonsterArt::Atlas;
    switch (type) {
    case T::Gold_Small:
    case T::Gold_Medium:
    case T::Gold_Large:
        return {"BossRewardGold", "{0:#,###}", Own, "ui_boss_2"};
    case T::Fame_Small:
    case T::Fame_Medium:
    case T::Fame_Large:
        return {"BossRewardFame", "{0:#,###}", Own, "ui_package_14"};
    case T::Gem_Small:
    case T::Gem_Medium:
    case T::Gem_Large:
        return {"BossRewardGem", "{0:#,###}", Own, "ui_boss_3"};
    case T::TouchGold:
        return {"BossRewardTouchGOld", "{0}", "UI", "ui_cash_11"};
    case T::Captain_Damage:
        return {"BossRewardCapAtt", "{0}%", Own, "ui_boss_1"};
    case T::Captain_HP:
        return {"BossRewardCapHP", "{0}%", Own, "ui_boss_1"};
    case T::Captain_Defence:
        return {"BossRewardCapDef", "{0}%", Own, "ui_boss_1"};
    case T::None:
        throw std::invalid_argument("Unknown Argument None");
    case T::NumberOfTypes:
        break;
    }
    throw std::invalid_argument(type == T::NumberOfTypes
            ? std::string("Unknown Argument NumberOfTypes")
            : "Unknown Argument " + std::to_string(static_cast<int>(type)));
}

void BossRewardsView::RegisterPrefab()
{
    if (Engine::Resources::LoadPrefab(PrefabPath) == nullptr) {
        Engine::Resources::RegisterPrefab(PrefabPath, &Build);
    }
}

bool BossRewardsView::Show()
{
    // Looked up each time rather than kept: the resources and the scene that held the last one may have gone.
    const Engine::Prefab* m_prefab = Engine::Resources::LoadPrefab(PrefabPath);
    if (m_prefab == nullptr) {
        Platform::Log::Error("The boss rewards view cannot be made: no template is registered for it");
        return false;
    }
    Engine::GameObject* parent = Engine::FindObjectByName(ParentName);
    Engine::GameObject& view = m_prefab->Instantiate(parent != nullptr ? &parent->GetTransform() : nullptr);
    view.GetTransform().SetLocalScale({1, 1, 1});
    view.GetTransform().SetLocalPosition({});
    return true;
}

void BossRewardsView::Build(Engine::GameObject& root)
{
    auto& panel = root.AddComponent<UI::Panel>();
    auto& view = root.AddComponent<BossRewardsView>();
    view.m_Panel = &panel;
    Engine::GameObject& shade = part(root, "Shade", {});
    UI::Sprite& black = picture(shade, "UI", PopupPrefabs::BlackSprite, 0);
    black.SetDimensions(1440, 760);
    black.SetAlpha(0.6f);
    // The shade takes the touches the view does not, so the field under it is not tapped.
    shade.AddComponent<UI::BoxCollider>().SetSize({1440, 760});

    Engine::GameObject& body = part(root, "Body", {});
    picture(body, MonsterArt::Atlas, "ui_boss_reward_frame", 1);
    view.Tween = &body.AddComponent<UI::TweenScale>();
    view.Tween->From = {0.8f, 0.8f, 1};
    view.Tween->To = {1, 1, 1};
    view.Tween->SetDuration(OpenSeconds);
    view.Tween->SetIgnoreTimeScale(true);
    view.TweenA = &root.AddComponent<UI::TweenAlpha>();
    view.TweenA->From = 0;
    view.TweenA->To = 1;
    view.TweenA->SetDuration(OpenSeconds);
    view.TweenA->SetIgnoreTimeScale(true);

    view.Title = &text(part(body, "Title", {0, 190, 0}), 40, "FFF3C4", 5);
    for (std::size_t i = 0; i < SlotCount; ++i) {
        Engine::GameObject& card
            = part(body, "Slot" + std::to_string(i + 1), {(static_cast<float>(i) - 1) * SlotSpacing, -20, 0});
        picture(card, MonsterArt::Atlas, "ui_boss_reward_slot", 2);
        card.AddComponent<UI::BoxCollider>().SetSize({220, 290});
        auto& button = card.AddComponent<UI::Button>();
        button.AddOnClick([&view, i] { view.choose(i); });
        Slot& slot = view.m_slots[i];
        slot.ItemImage = &picture(part(card, "ItemImage", {0, 30, 0}), MonsterArt::Atlas, "ui_boss_2", 3);
        slot.Name = &text(part(card, "Name", {0, -70, 0}), 24, "5A3A12", 4);
        slot.Quantity = &text(part(card, "Quantity", {0, -110, 0}), 28, "2E7D32", 4);
    }
}

void BossRewardsView::Start()
{
    Title->SetText(Model::LanguageFreeText("BossCleard").Get());
    m_Panel->SetRenderOrder(m_panelDepth);
    m_panelDepth += PanelDepthStep;
    m_curReward = Model::BossMonsterModel::Instance().GetReward();
    for (std::size_t i = 0; i < SlotCount; ++i) {
        const Model::BossRewardType reward = m_curReward.Rewards[i];
        const SlotLook look = LookOf(reward);
        Slot& slot = m_slots[i];
        slot.Name->SetText(Model::LanguageFreeText(look.nameKey).Get());
        slot.Quantity->SetText(Platform::StringFormat::Format(
            look.quantityFormat, {Model::BossMonsterModel::Instance().GetQuantity(reward)}));
        slot.ItemImage->SetAtlas(look.atlas);
        slot.ItemImage->SetSpriteName(look.sprite);
        slot.ItemImage->MakePixelPerfect();
        slot.ItemImage->GetTransform().SetLocalScale({ImageScale, ImageScale, 1});
    }
    Tween->PlayForward();
    TweenA->PlayForward();
}

void BossRewardsView::choose(std::size_t slot)
{
    if (m_bRewarding || slot >= SlotCount) {
        return;
    }
    m_bRewarding = true;
    Model::BossMonsterModel::Instance().Apply(m_curReward.Rewards[slot]);
    m_bIsClosing = true;
    m_panelDepth -= PanelDepthStep;
    Engine::GameObject& root = Owner();
    TweenA->SetOnFinished([this, &root] {
        if (m_bIsClosing) {
            root.Destroy();
        }
    });
    Tween->PlayReverse();
    TweenA->PlayReverse();
}

} // namespace View
