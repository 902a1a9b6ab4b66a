#include "dungeon/view/DungeonClearPopup.h"

#include <string>

#include "data/CommonHeader.h"
#include "data/view/Translator.h"
#include "dungeon/EffectManager.h"
#include "dungeon/view/FieldArt.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

// In front of the popup's own parts, as the fireworks burst over the title.
constexpr float FireworksDepth = 3600;

void build(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 640, 520);
    auto& popup = root.AddComponent<DungeonClearPopup>();
    Engine::GameObject& title = FieldArt::Child(body, "PopupTitle", 0, 170);
    FieldArt::AddSprite(title, "Trophy", "ui_dungeon_clear_trophy", 0, 0, 4);
    popup.PopupTitle = &title;
    UI::Label& heading = PopupPrefabs::AddLabel(body, "Title", 36, FieldArt::Ink, 560);
    heading.GetTransform().SetLocalPosition({0, 62, 0});
    heading.Owner().AddComponent<Translator>().TextKey = "DungeonClearTitle";
    UI::Label& message = PopupPrefabs::AddLabel(body, "Message", 26, FieldArt::Ink, 560);
    // Grows downwards from under the title, however many lines the language needs.
    message.SetPivot({0.5f, 1});
    message.GetTransform().SetLocalPosition({0, 30, 0});
    message.Owner().AddComponent<Translator>().TextKey = "DungeonClearDesc";
    Engine::GameObject& reward = FieldArt::Child(body, "Reward", 0, -126);
    FieldArt::AddSprite(reward, "Gem", "ui_main_5", -60, 0, 4, FieldArt::UIAtlas);
    popup.RewardAmount = &FieldArt::AddText(reward, "RewardAmount", 40, FieldArt::Ink, 20, 0, 4);
    PopupPrefabs::AddButton(body, "OkButton", PopupPrefabs::ConfirmButtonSprite, 0, -200, "PopupOK", false,
        [&popup] { popup.ClosePopup(); });
}

} // namespace

void DungeonClearPopup::RegisterPrefab()
{
    const std::string path = PopupEnums::PopupPath(PopupEnums::PopupType::DungeonClearPopup);
    if (Engine::Resources::LoadPrefab(path) == nullptr) {
        Engine::Resources::RegisterPrefab(path, build);
    }
}

DungeonClearPopup* DungeonClearPopup::Show()
{
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::DungeonClearPopup, PopupEnums::PopupAddType::Overlap);
    return made != nullptr ? made->GetComponent<DungeonClearPopup>() : nullptr;
}

void DungeonClearPopup::StartPopup()
{
    RewardAmount->SetText(std::to_string(Model::CommonHeader::Instance().DungeonClearRewardAmount.Value()));
    EffectManager::MakeEffect(Model::EffectType::Fireworks, 0, 0, FireworksDepth, &PopupTitle->GetTransform());
}

} // namespace View
