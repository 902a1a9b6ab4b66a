#include "dungeon/view/DungeonSelectPopup.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/Translator.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/BattleFieldBGImageManager.h"
#include "dungeon/view/BattleFieldTopBar.h"
#include "dungeon/view/FieldArt.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/WeakRef.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

Engine::WeakRef<DungeonSelectPopup> m_instance;

constexpr int ItemWidth = 620;
constexpr int ItemHeight = 130;

struct ModeText {
    const char* name;
    const char* desc;
    const char* emblem;
};

ModeText textOf(Model::DungeonMode mode)
{
    switch (mode) {
    case Model::DungeonMode::Hard:
        return {"DungeonDiffHard", "DungeonDiffHardDesc", "ui_dungeon_mode_hard"};
    case Model::DungeonMode::Hell:
        return {"DungeonDiffHell", "DungeonDiffHellDesc", "ui_dungeon_mode_hell"};
    default:
        return {"DungeonDiffNormal", "DungeonDiffNormalDesc", "ui_dungeon_mode_normal"};
    }
}

std::int32_t floorCounter(Model::DungeonMode mode)
{
    return Model::CommonStatus::DungeonFloor(static_cast<int>(mode))->Value();
}

DungeonSelectPopupItem& buildItem(Engine::GameObject& body, DungeonSelectPopup& popup, const char* name, float y)
{
    Engine::GameObject& root = FieldArt::Child(body, name, 0, y);
    auto& item = root.AddComponent<DungeonSelectPopupItem>();
    item.Popup = &popup;
    item.PanelBG = &FieldArt::AddSprite(root, "PanelBG", "ui_dungeon_item_bg", 0, 0, 4);
    item.PanelBG->Owner().AddComponent<QMViewController::QMButton>().AddOnClick([&item] { item.Select(); });
    item.Emblem = &FieldArt::AddSprite(root, "Emblem", "ui_dungeon_mode_normal", -245, 0, 5);
    item.Desc = &PopupPrefabs::AddLabel(root, "Desc", 24, FieldArt::Ink, 380);
    item.Desc->SetAlignment(UI::Label::Alignment::Left);
    item.Desc->SetDepth(6);
    item.Desc->GetTransform().SetLocalPosition({0, 0, 0});
    item.On = &FieldArt::AddSprite(root, "On", "ui_dungeon_on", 255, 0, 6).Owner();
    item.Off = &FieldArt::AddSprite(root, "Off", "ui_dungeon_off", 255, 0, 6).Owner();
    // Drawn over the item and holding a collider of its own, the cover takes every touch meant for a locked item.
    UI::Sprite& cover = FieldArt::AddSprite(root, "Disabled", "ui_dungeon_disabled", 0, 0, 8);
    cover.Owner().AddComponent<UI::BoxCollider>().SetSize({ItemWidth, ItemHeight});
    FieldArt::AddSprite(cover.Owner(), "Lock", "ui_dungeon_lock", 255, 0, 9);
    item.Disabled = &cover.Owner();
    return item;
}

void build(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 700, 600);
    auto& popup = root.AddComponent<DungeonSelectPopup>();
    UI::Label& title = PopupPrefabs::AddLabel(body, "Title", 34, FieldArt::Ink, 600);
    title.GetTransform().SetLocalPosition({0, 252, 0});
    title.Owner().AddComponent<Translator>().TextKey = "DungeonSelectTitle";
    popup.Normal = &buildItem(body, popup, "Normal", 150);
    popup.Hard = &buildItem(body, popup, "Hard", 10);
    popup.Hell = &buildItem(body, popup, "Hell", -130);
    QMViewController::QMButton& close = PopupPrefabs::AddButton(body, "CloseButton", PopupPrefabs::CancelButtonSprite,
        0, -242, "PopupClose", false, [&popup] { popup.ClosePopup(); });
    close.Owner().GetComponent<UI::Sprite>()->SetDimensions(200, 70);
}

} // namespace

bool DungeonSelectPopupItem::IsLocked(Model::DungeonMode mode)
{
    const std::int32_t normal = floorCounter(Model::DungeonMode::Normal);
    switch (mode) {
    case Model::DungeonMode::Hard:
        return normal < 49999;
    case Model::DungeonMode::Hell:
        return normal < 99999 || floorCounter(Model::DungeonMode::Hard) < 9999;
    default:
        return false;
    }
}

void DungeonSelectPopupItem::SetType(Model::DungeonMode mode)
{
    m_mode = mode;
    const ModeText text = textOf(mode);
    Model::TextManager& texts = Model::TextManager::Instance();
    Emblem->SetSpriteName(text.emblem);
    Desc->SetText(texts.Get(text.name) + " " + texts.Get("DungeonTopFloor", floorCounter(mode) + 1) + "\n"
        + texts.Get(text.desc));
    Disabled->SetActive(IsLocked(mode));
    const bool current = static_cast<int>(mode) == Model::CommonStatus::Instance().CurrentDungeonMode();
    On->SetActive(current);
    Off->SetActive(!current);
    PanelBG->SetSpriteName(current ? "ui_dungeon_selected_bg" : "ui_dungeon_item_bg");
}

void DungeonSelectPopupItem::Select()
{
    // The cover keeps touches off a locked item; this keeps any other caller off it too.
    if (!IsLocked(m_mode) && Model::BattleModel::Instance().ChangeDungeonDifficulty(m_mode)) {
        BattleFieldBGImageManager::SetDungeonGate(m_mode);
        if (BattleFieldTopBar* bar = BattleFieldTopBar::Instance()) {
            bar->SetDifficultyLabel();
        }
        if (BattleFieldTopBar::IsCleared(floorCounter(m_mode))) {
            BattleFieldBGImageManager::Clear();
        } else {
            BattleFieldBGImageManager::Normal();
        }
    }
    if (Popup != nullptr) {
        Popup->ClosePopup();
    }
}

void DungeonSelectPopup::RegisterPrefab()
{
    const std::string path = PopupEnums::PopupPath(PopupEnums::PopupType::DungeonSelectPopup);
    if (Engine::Resources::LoadPrefab(path) == nullptr) {
        Engine::Resources::RegisterPrefab(path, build);
    }
}

DungeonSelectPopup* DungeonSelectPopup::Open()
{
    return m_instance.Get();
}

void DungeonSelectPopup::Show()
{
    if (DungeonSelectPopup* open = Open()) {
        open->ClosePopup();
        return;
    }
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::DungeonSelectPopup, PopupEnums::PopupAddType::Overlap);
    // Held from the moment it is made, so that a second press before it starts closes it instead of stacking one.
    if (made != nullptr) {
        m_instance = Engine::WeakRef<DungeonSelectPopup>(made->GetComponent<DungeonSelectPopup>());
    }
}

void DungeonSelectPopup::StartPopup()
{
    m_instance = Engine::WeakRef<DungeonSelectPopup>(this);
    Normal->SetType(Model::DungeonMode::Normal);
    Hard->SetType(Model::DungeonMode::Hard);
    Hell->SetType(Model::DungeonMode::Hell);
}

void DungeonSelectPopup::ClosePopup()
{
    PopupBase::ClosePopup();
    if (m_instance.Get() == this) {
        m_instance = {};
    }
}

void DungeonSelectPopup::OnDestroy()
{
    if (m_instance.Get() == this) {
        m_instance = {};
    }
}

} // namespace View
