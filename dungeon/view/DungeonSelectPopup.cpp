/*
 * Lets the player pick a dungeon difficulty and applies the choice to the battle and its scenery.
 * Show creates the popup, InitializePopup wires the three items to their layout nodes, and
 * StartPopup fills them from the saved floor counters. A press on an item goes to Select, which
 * asks the battle model to change, refreshes the gate, top bar and background if it agreed, and
 * closes the popup. A weak reference shared by the static methods tracks the open popup, and it is
 * what makes Show act as a toggle.
 */
#include "dungeon/view/DungeonSelectPopup.h"

#include <iterator>
#include <string>

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/BattleFieldBGImageManager.h"
#include "dungeon/view/BattleFieldTopBar.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"

namespace View {
namespace {

// Weak, so a popup destroyed by someone else reads as closed here instead of leaving a dangling
// pointer.
Engine::WeakRef<DungeonSelectPopup> m_instance;

// The name and desc are text keys to look up, while emblem is a sprite name used as it is.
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
    // Normal shares this branch with unexpected values, so an unknown mode still gets valid keys.
    default:
        return {"DungeonDiffNormal", "DungeonDiffNormalDesc", "ui_dungeon_mode_normal"};
    }
}

// The counter is zero-based: SetType adds 1 for display, so a counter of 49999 is shown as floor
// 50000.
std::int32_t floorCounter(Model::DungeonMode mode)
{
    return Model::CommonStatus::DungeonFloor(static_cast<int>(mode))->Value();
}

} // namespace

bool DungeonSelectPopupItem::IsLocked(Model::DungeonMode mode)
{
    const std::int32_t normal = floorCounter(Model::DungeonMode::Normal);
    switch (mode) {
    case Model::DungeonMode::Hard:
        return normal < 49999;
    case Model::DungeonMode::Hell:
        // Both conditions must be met: normal at 99999 with hard at 9998 still leaves hell locked.
        return normal < 99999 || floorCounter(Model::DungeonMode::Hard) < 9999;
    default:
        return false;
    }
}

// Reads the lock, the counter and the current mode once. Nothing here follows later changes, so it
// has to be called again to refresh the item.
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

// The scenery is touched only after the model has accepted the change. A locked item or a refused
// change leaves the field as it was and goes straight to closing.
void DungeonSelectPopupItem::Select()
{
    // The cover keeps touches off a locked item; this keeps any other caller off it too.
    if (!IsLocked(m_mode) && Model::BattleModel::Instance().ChangeDungeonDifficulty(m_mode)) {
        BattleFieldBGImageManager::SetDungeonGate(m_mode);
        if (BattleFieldTopBar* bar = BattleFieldTopBar::Instance()) {
            bar->SetDifficultyLabel();
        }
        // Each mode has its own floor counter, so the new mode may be cleared where the old one
        // was not, and the background has to be chosen again.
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
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::DungeonSelectPopup),
        [](Engine::GameObject& root) { root.AddComponent<DungeonSelectPopup>(); });
}

// Expects the layout to hold Body/Item0 to Body/Item2 in the order normal, hard, hell. Each item's
// component is built here, and its pointers must all be set before StartPopup calls SetType.
void DungeonSelectPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    // Addresses of the member pointers, so that the loop can fill Normal, Hard and Hell by index.
    DungeonSelectPopupItem** items[] = {&Normal, &Hard, &Hell};
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const std::string at = "Body/Item" + std::to_string(i) + "/";
        auto& panel = Bind<UI::Sprite>(*this, at + "PanelBG");
        // The item's root is reached as the parent of its PanelBG, and the component goes there,
        // not on the panel.
        auto& item = panel.Owner().GetTransform().Parent()->Owner().AddComponent<DungeonSelectPopupItem>();
        item.Popup = this;
        item.PanelBG = &panel;
        item.Emblem = &Bind<UI::Sprite>(*this, at + "Emblem");
        item.Desc = &Bind<UI::Label>(*this, at + "Desc");
        item.On = &Bind<UI::Sprite>(*this, at + "On").Owner();
        item.Off = &Bind<UI::Sprite>(*this, at + "Off").Owner();
        item.Disabled = &Bind<UI::Sprite>(*this, at + "Disabled").Owner();
        // The lambda captures the component itself, not a loop variable that would be gone when
        // the press comes.
        panel.Owner().AddComponent<QMViewController::QMButton>().AddOnClick([&item] { item.Select(); });
        *items[i] = &item;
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
    // Set again here so that a popup started without going through Show is tracked as well.
    m_instance = Engine::WeakRef<DungeonSelectPopup>(this);
    Normal->SetType(Model::DungeonMode::Normal);
    Hard->SetType(Model::DungeonMode::Hard);
    Hell->SetType(Model::DungeonMode::Hell);
}

void DungeonSelectPopup::ClosePopup()
{
    PopupBase::ClosePopup();
    // Forgetting the popup at once means the next Show builds a new one instead of closing this
    // one twice. The comparison keeps an older popup from erasing the reference to a newer one.
    if (m_instance.Get() == this) {
        m_instance = {};
    }
}

// Covers a popup that is destroyed without ClosePopup having run.
void DungeonSelectPopup::OnDestroy()
{
    if (m_instance.Get() == this) {
        m_instance = {};
    }
}

} // namespace View
