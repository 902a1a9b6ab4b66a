/*
 * Shows the rewards for a beaten boss in a popup and pays the one the player picks. Show makes the
 * view from its template, Awake binds the slots and their buttons, and Start fetches the rewards,
 * fills the slots and plays the opening tweens. A press on a slot runs choose, which pays that
 * reward, plays the tweens backwards and destroys the view when the fade ends. m_curReward links
 * the two halves: what Start showed is what choose pays.
 */
#include "dungeon/view/BossRewardsView.h"

#include <stdexcept>
#include <string>

#include "data/text/LanguageFreeText.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/view/MonsterArt.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"

namespace View {
namespace {

constexpr float ImageScale = 0.9f;

} // namespace

// The small, medium and large sizes of a reward share one look, and only the quantity tells them
// apart. Values that are not a reward throw, so Start cannot fill a slot that holds None.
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
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<BossRewardsView>(); });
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

void BossRewardsView::Awake()
{
    using UI::Layout::Bind;
    m_Panel = &Bind<UI::Panel>(*this, "View");
    // The fade is on View and the scale on its child Body, so only Body grows and shrinks.
    TweenA = &Bind<UI::TweenAlpha>(*this, "View");
    Tween = &Bind<UI::TweenScale>(*this, "View/Body");
    Title = &Bind<UI::Label>(*this, "View/Body/Title");
    for (std::size_t i = 0; i < SlotCount; ++i) {
        const std::string at = "View/Body/Slot" + std::to_string(i);
        Slot& slot = m_slots[i];
        slot.ItemImage = &Bind<UI::Sprite>(*this, at + "/ItemImage");
        slot.Name = &Bind<UI::Label>(*this, at + "/Name");
        slot.Quantity = &Bind<UI::Label>(*this, at + "/Quantity");
        // The index is captured by value, so each button keeps its own slot number after the loop
        // ends.
        Bind<UI::BoxCollider>(*this, at).Owner().AddComponent<UI::Button>().AddOnClick([this, i] { choose(i); });
    }
}

void BossRewardsView::Start()
{
    Title->SetText(Model::LanguageFreeText("BossCleard").Get());
    // Takes the current depth, then raises it by a step; choose lowers it by the same step, which
    // keeps the two in balance.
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
    // choose never clears m_bRewarding, so a view pays once and presses during the closing tweens
    // do nothing.
    if (m_bRewarding || slot >= SlotCount) {
        return;
    }
    m_bRewarding = true;
    // Paid at once, so the reward does not depend on the closing animation running to its end.
    Model::BossMonsterModel::Instance().Apply(m_curReward.Rewards[slot]);
    m_bIsClosing = true;
    m_panelDepth -= PanelDepthStep;
    Engine::GameObject& root = Owner();
    // Set only now, so the end of the opening fade does not destroy the view. The fade alone
    // decides when the view goes, not the scale tween.
    TweenA->SetOnFinished([this, &root] {
        if (m_bIsClosing) {
            root.Destroy();
        }
    });
    Tween->PlayReverse();
    TweenA->PlayReverse();
}

} // namespace View
