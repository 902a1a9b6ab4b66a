/*
 * Fills and opens the popup for a cleared dungeon. InitializePopup binds the title, amount label
 * and OK button, and StartPopup then uses those pointers to write the reward and launch the
 * fireworks, so the binding has to come first. Show gives the caller the popup component, or null
 * when no popup was made.
 */
#include "dungeon/view/DungeonClearPopup.h"

#include <string>

#include "data/CommonHeader.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/EffectManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

// In front of the popup's own parts, as the fireworks burst over the title.
constexpr float FireworksDepth = 3600;

} // namespace

void DungeonClearPopup::RegisterPrefab()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::DungeonClearPopup),
        [](Engine::GameObject& root) { root.AddComponent<DungeonClearPopup>(); });
}

void DungeonClearPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    PopupTitle = &Bind<UI::Sprite>(*this, "Body/PopupTitle").Owner();
    RewardAmount = &Bind<UI::Label>(*this, "Body/Reward/RewardAmount");
    Bind<QMViewController::QMButton>(*this, "Body/OkButton").AddOnClick([this] { ClosePopup(); });
}

DungeonClearPopup* DungeonClearPopup::Show()
{
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::DungeonClearPopup, PopupEnums::PopupAddType::Overlap);
    return made != nullptr ? made->GetComponent<DungeonClearPopup>() : nullptr;
}

void DungeonClearPopup::StartPopup()
{
    // Read as the popup starts, from the shared settings; this only displays the amount.
    RewardAmount->SetText(std::to_string(Model::CommonHeader::Instance().DungeonClearRewardAmount.Value()));
    // The title's transform goes in as the anchor with zero offsets, so the burst is tied to the
    // title rather than to the popup's root.
    EffectManager::MakeEffect(Model::EffectType::Fireworks, 0, 0, FireworksDepth, &PopupTitle->GetTransform());
}

} // namespace View
