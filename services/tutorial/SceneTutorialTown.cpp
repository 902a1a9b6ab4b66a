/*
 * Gives the town tutorial its hold on the game: it asks models and popups how far the player has
 * come, locks the town's controls, and points a hand at the next thing to touch. Panels, popups
 * and the monster are looked up at each call, because they come and go, and a missing one is
 * passed over. The hand is the main state kept between calls: PointHand turns a target into a
 * placement, setHandPoint keeps or replaces the hand there, and HideHand removes it.
 */
#include "services/tutorial/SceneTutorialTown.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/LocaleManager.h"
#include "dungeon/EffectManager.h"
#include "dungeon/MonsterModel.h"
#include "dungeon/purchase/PurchaseDecorationItemPopup.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/MonsterViewController.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SetActiveIfAny.h"
#include "engine/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "heroes/HeroModel.h"
#include "heroes/popup/StoreUpgradePopup.h"
#include "heroes/purchase/PurchaseStorePopup.h"
#include "shell/Director.h"
#include "shell/ResolutionHelper.h"
#include "shell/popup/PopupFigure.h"
#include "shell/popup/PopupManager.h"
#include "town/AutoRewardsModel.h"
#include "town/BuildingTouchPopup.h"
#include "town/DecorationModel.h"
#include "town/IDecorationLane.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/InGamePanel.h"

namespace View {
namespace {

namespace HeroClass = Model::HeroClass;

// The tolerance is larger than the step, so the strip cannot swing back and forth about its
// target: a gap of 32 is moved by 30 and the remaining 2 counts as home.
constexpr float HomeStep = 30;
constexpr float HomeNear = 31;
constexpr float SecondStoreRaise = 200;
// The placements' scales suit a hand this many times the size of the hand picture, which points down: no
// placement turns it.
constexpr float HandPictureScale = 3;
// Over the monster's head, and over the battle field's backdrop, drawn down to depth 65.
constexpr float MonsterHandHeight = 100;
constexpr int FieldHandDepth = 70;
constexpr float DecorationHandHeight = 70;

// Switches the button and leaves the object's look alone. A null object, or one without a button,
// is passed over, so callers need not check first.
void enable(Engine::GameObject* object, bool enabled)
{
    if (object == nullptr) {
        return;
    }
    if (auto* button = object->GetComponent<QMViewController::QMButton>()) {
        button->SetEnable(enabled);
    }
}

// A control button: shown and pressable, or see-through and dead.
void lockButton(Engine::GameObject* object, bool locked)
{
    if (object == nullptr) {
        return;
    }
    // Hidden by alpha while the object stays active; the press is switched off separately below.
    if (auto* widget = object->GetComponent<UI::Widget>()) {
        widget->SetAlpha(locked ? 0 : 1);
    }
    enable(object, !locked);
}

// The loaded objects of that name holding a button (the village front's captain's house, the gacha store).
void enableNamedButtons(std::string_view name, bool enabled)
{
    // Every loaded object of the name is treated, not just the first; when none is loaded, nothing
    // happens.
    for (Engine::GameObject* object : Engine::SceneManager::LoadedObjects()) {
        if (object->Name() == name) {
            enable(object, enabled);
        }
    }
}

// Keeps null as null, so a missing button can be passed straight to enable or to a placement.
Engine::GameObject* buttonObject(QMViewController::QMButton* button)
{
    return button != nullptr ? &button->Owner() : nullptr;
}

QMViewController::UIReuseScrollView* strip()
{
    InGamePanel* panel = InGamePanel::Instance();
    return panel != nullptr ? panel->GameScrollView : nullptr;
}

// Null both when there is no hero object and when it is of another type.
SuperHeroObject* captain()
{
    return dynamic_cast<SuperHeroObject*>(Model::ObjectsStatus::Instance().SuperHero);
}

} // namespace

bool SceneTutorialTown::CaptainExists()
{
    return Model::ObjectsStatus::Instance().SuperHero != nullptr;
}

void SceneTutorialTown::SetCaptainTutorialMode(bool on)
{
    if (auto* hero = captain()) {
        hero->SetTutorialMode(on);
    }
}

void SceneTutorialTown::BlockNoviceGeneration(bool blocked)
{
    Model::HeroModel::Instance().SetBlockNoviceGeneration(blocked);
}

// Acts on the monster present at the call; with none there, the request is not remembered.
void SceneTutorialTown::BlockMonsterClock(bool blocked)
{
    if (MonsterObject* monster = MonsterObject::Instance()) {
        monster->SetBlockTimeSpend(blocked);
    }
}

void SceneTutorialTown::SetMonsterTutorialMode()
{
    if (MonsterObject* monster = MonsterObject::Instance()) {
        monster->SetTutorialMode();
    }
}

// Locks or frees the town as a whole, and the same list is walked both ways, so whatever is locked
// here is freed by a call with false. Each part is looked up separately: a missing control panel
// does not keep the houses, the strip or the boss object from being set.
void SceneTutorialTown::LockTown(bool locked)
{
    if (ControllPanel* panel = ControllPanel::Instance()) {
        for (Engine::GameObject* button :
            {panel->DecoButton, panel->EditButton, panel->AchieveButton, panel->ManagingButton, panel->StoreButton,
                panel->RuneButton, panel->BattleTowerButton, panel->WorldRaidButton}) {
            lockButton(button, locked);
        }
        for (Engine::GameObject* button : panel->TopControlButtons) {
            lockButton(button, locked);
        }
        // Done on locking and unlocking alike, so that freeing the town does not bring this button
        // back in a language other than Korean.
        if (Model::LocaleManager::CurrentLanguage() != Model::SupportedLanguages::Korean) {
            Engine::SetActiveIfAny(panel->CafeButton, false);
        }
        // Stays visible while locked, unlike the buttons above, and merely stops taking presses.
        enable(panel->FlipButton, !locked);
    }
    // These two belong to the town's buildings and not to the panel, so they are found by name.
    enableNamedButtons("CaptainHouse", !locked);
    enableNamedButtons("GachaStore", !locked);
    if (InGamePanel* panel = InGamePanel::Instance()) {
        if (panel->ScrollLockLabel != nullptr && panel->ScrollLockLabel->GetTransform().Parent() != nullptr) {
            // The lock's toggle, whose label says whether it is on.
            panel->ScrollLockLabel->GetTransform().Parent()->Owner().SetActive(!locked);
        }
        if (panel->GameScrollView != nullptr) {
            // Written outright, without keeping the earlier value: after unlocking, the strip
            // scrolls freely whatever it was set to before.
            panel->GameScrollView->ScrollLock = locked;
        }
    }
    if (MonsterViewController* monsters = MonsterViewController::Instance()) {
        Engine::SetActiveIfAny(monsters->BossDisabled, !locked);
    }
}

void SceneTutorialTown::BlockQuitQuestion(bool blocked)
{
    if (Director* director = Director::Find()) {
        director->BlockTerminateDialog(blocked);
    }
}

bool SceneTutorialTown::CanScrollToEnd()
{
    auto* view = strip();
    return view != nullptr && view->CanForceMoveToEnd();
}

void SceneTutorialTown::ScrollToEnd()
{
    InGamePanel* panel = InGamePanel::Instance();
    // The panel is tested as well, because the answer of CanScrollToEnd concerns the strip and the
    // scroll is asked of the panel.
    if (panel != nullptr && CanScrollToEnd()) {
        panel->ScrollToEnd();
    }
}

// Moves the strip one step towards the captain's house and answers whether it has arrived, so the
// caller repeats it until true. With a gap of -100, three moves leave -70, -40 and -10, and the
// fourth call answers true.
bool SceneTutorialTown::ScrollHomeStep()
{
    auto* view = strip();
    if (view == nullptr) {
        // No strip counts as arrived, so a caller waiting for true is not held up for ever.
        return true;
    }
    // Half the house's width past the entry space is the middle of the house; the sign is negative
    // because the strip moves left to bring it into view.
    const float target
        = -static_cast<float>(ResolutionHelper::VillageEntrySpace + ResolutionHelper::SuperHeroHouseWidth / 2);
    const float gap = target - view->GetTransform().LocalPosition().x;
    if (std::abs(gap) <= HomeNear) {
        return true;
    }
    // Moved as a drag moves it, so that its clipping follows.
    view->MoveRelative({gap > 0 ? HomeStep : -HomeStep, 0, 0});
    return false;
}

float SceneTutorialTown::GoldPerTouch()
{
    return Model::MonsterModel::Instance().GoldPerTouch();
}

int SceneTutorialTown::NormalFloor()
{
    return Model::CommonStatus::Instance().Level.Value();
}

// Says for each target which object the hand goes by, its offset, depth and scale, and whether it
// needs a panel of its own. When the popup or panel is absent the object is null, which
// setHandPoint takes as nothing to do.
SceneTutorialTown::Placement SceneTutorialTown::placement(HandTarget target) const
{
    // Popup buttons share one placement: no offset, depth 20 and scale 0.3.
    const auto popupButton = [](Engine::GameObject* button, bool overList = false) {
        return Placement{button, 0, 0, 20, 0.3f, overList};
    };
    StoreUpgradePopup* upgrade = StoreUpgradePopup::Instance();
    switch (target) {
    case HandTarget::Monster: {
        MonsterObject* monster = MonsterObject::Instance();
        return {monster != nullptr ? &monster->Owner() : nullptr, 0, MonsterHandHeight, FieldHandDepth, 0.5f};
    }
    case HandTarget::LandFlag: {
        ControllPanel* panel = ControllPanel::Instance();
        return {panel != nullptr ? buttonObject(panel->LandBuyButton) : nullptr, 0, 0, 7, 0.3f};
    }
    case HandTarget::DecorationButton: {
        ControllPanel* panel = ControllPanel::Instance();
        return {panel != nullptr ? panel->DecoButton : nullptr, 0, DecorationHandHeight, 1, 0.3f};
    }
    case HandTarget::Store0:
    case HandTarget::Store1: {
        InGamePanel* panel = InGamePanel::Instance();
        HeroViewController* heroes = HeroViewController::Instance();
        if (panel == nullptr || panel->Grid == nullptr || heroes == nullptr) {
            return {};
        }
        // The grid is the target and the door is the offset, so the hand hangs beside the grid, at
        // the grid's place plus the door's. For a door at y 50, land 0 adds 50 and land 1 adds
        // 250.
        const int land = target == HandTarget::Store0 ? 0 : 1;
        const Engine::Vector3 door = heroes->getStorePositionByIndex(land);
        return {&panel->Grid->Owner(), door.x, door.y + (land == 1 ? SecondStoreRaise : 0), 20, 0.3f};
    }
    case HandTarget::StorePurchaseClose: {
        PurchaseStorePopup* popup = PurchaseStorePopup::Instance();
        // The one target whose hand must be lifted over a list in its popup.
        return popupButton(popup != nullptr ? popup->CloseButton : nullptr, true);
    }
    case HandTarget::BuildingClose: {
        BuildingTouchPopup* popup = BuildingTouchPopup::Instance();
        return popupButton(popup != nullptr ? popup->CloseButton : nullptr);
    }
    case HandTarget::UpgradeWeapon:
        return popupButton(upgrade != nullptr ? buttonObject(upgrade->WeaponUpButton) : nullptr);
    case HandTarget::UpgradeArmor:
        return popupButton(upgrade != nullptr ? buttonObject(upgrade->ArmorUpButton) : nullptr);
    case HandTarget::UpgradeCraftmanship:
        return popupButton(upgrade != nullptr ? buttonObject(upgrade->CraftmanUpButton) : nullptr);
    case HandTarget::UpgradeClose:
        return popupButton(upgrade != nullptr ? upgrade->CloseButton : nullptr);
    }
    return {};
}

// The target is recorded even if it could not be found and the hand was left as it was.
void SceneTutorialTown::PointHand(HandTarget target)
{
    setHandPoint(placement(target));
    m_handTarget = target;
}

void SceneTutorialTown::setHandPoint(const Placement& at)
{
    // The hand becomes a sibling of the target and shares its coordinates, so a target without a
    // parent cannot be pointed at. Returning here leaves any earlier hand in place.
    if (at.target == nullptr || at.target->GetTransform().Parent() == nullptr) {
        return;
    }
    Engine::Transform* parent = at.target->GetTransform().Parent();
    Engine::GameObject* hand = m_hand.Get();
    const Engine::Vector3 place = at.target->GetTransform().LocalPosition();
    // A plain hand already at the wanted x and y under the same parent is kept, so repeated calls
    // do not remake it. A target that has moved, or a different parent, leads to a new hand.
    if (hand != nullptr && m_handParent == parent) {
        const Engine::Vector3 wanted{place.x + at.x, place.y + at.y, place.z};
        const Engine::Vector3 now = hand->GetTransform().LocalPosition();
        if (now.x == wanted.x && now.y == wanted.y) {
            return;
        }
    }
    // The old hand goes before the new one is made, so that two never point at once.
    HideHand();
    Engine::Transform* under = parent;
    if (at.overList) {
        // A panel of its own, one render order above the popup's list, so the list does not cover the hand.
        Engine::GameObject& holder = parent->Owner().GetScene().CreateObject("TutorialHandPanel");
        holder.GetTransform().SetParent(parent);
        auto& panel = holder.AddComponent<UI::Panel>();
        int order = 0;
        // Finds the highest render order among the parent's direct children. The holder is already
        // one of them and must be left out. Lists at 5 and 8 give the holder 9; with no other
        // panel it gets 1.
        for (Engine::Transform* child : parent->Children()) {
            if (const auto* list = child->Owner().GetComponent<UI::Panel>();
                list != nullptr && &holder != &child->Owner()) {
                order = std::max(order, list->RenderOrder());
            }
        }
        panel.SetRenderOrder(order + 1);
        panel.SetDepth(at.depth);
        under = &holder.GetTransform();
    }
    Engine::GameObject* made = EffectManager::MakeEffect(
        Model::EffectType::HandPointingEffect, place.x + at.x, place.y + at.y, place.z, under);
    if (made == nullptr) {
        return;
    }
    // z stays 1: the canvas divides by it when it places points in the hand's space.
    made->GetTransform().SetLocalScale({at.scale * HandPictureScale, at.scale * HandPictureScale, 1});
    made->SetActive(true);
    // The pictures are on the effect's children, so depth is set there; over a list they also need
    // the popup figures' sorting layer.
    for (Engine::Transform* child : made->GetTransform().Children()) {
        if (auto* sprite = child->Owner().GetComponent<UI::Sprite>()) {
            sprite->SetDepth(at.depth);
            if (at.overList) {
                sprite->SetSortingLayer(PopupFigure::SkeletonLayer);
            }
        }
    }
    // With a panel of its own, the panel is what is remembered, so HideHand removes it together
    // with the hand inside it.
    m_hand = Engine::WeakRef<Engine::GameObject>(at.overList ? &under->Owner() : made);
    m_handParent = parent;
}

// May be called with no hand there. Clearing the parent as well makes the next setHandPoint start
// afresh; a hand already destroyed with its popup reads as null and is not destroyed twice.
void SceneTutorialTown::HideHand()
{
    if (Engine::GameObject* hand = m_hand.Get()) {
        hand->Destroy();
    }
    m_hand = {};
    m_handParent = nullptr;
}

bool SceneTutorialTown::StorePurchaseOpen()
{
    return PurchaseStorePopup::Instance() != nullptr;
}

void SceneTutorialTown::SetStorePurchaseTutorial(bool on)
{
    if (PurchaseStorePopup* popup = PurchaseStorePopup::Instance()) {
        popup->SetTutorial(on);
    }
}

int SceneTutorialTown::Lands()
{
    return Model::LandStatus::Instance().Count();
}

bool SceneTutorialTown::DecorationPopupOpen()
{
    return PurchaseDecorationItemPopup::Instance() != nullptr;
}

void SceneTutorialTown::SetDecorationPopupTutorial()
{
    if (PurchaseDecorationItemPopup* popup = PurchaseDecorationItemPopup::Instance()) {
        popup->SetTutorial(true);
    }
}

// Held by the class and not by an open popup, so it can be set before one exists.
void SceneTutorialTown::SetDecorationTab(int tab)
{
    PurchaseDecorationItemPopup::InitialTab = tab;
}

// Frees or locks this one button in the way LockTown does. To leave it alone usable in a locked
// town, call it after LockTown(true), which locks it too.
void SceneTutorialTown::EnableDecorationButton(bool enabled)
{
    if (ControllPanel* panel = ControllPanel::Instance()) {
        lockButton(panel->DecoButton, !enabled);
    }
}

bool SceneTutorialTown::DecorationPlacing()
{
    return Model::DecorationModel::Instance().IsPlacing();
}

int SceneTutorialTown::PlaneScore(int plane)
{
    const Model::IDecorationLane* lane = Model::DecorationModel::Instance().GetDecorationPlane(plane);
    // A plane without a lane scores 0.
    return lane != nullptr ? lane->DecorationScore() : 0;
}

bool SceneTutorialTown::BuildingPopupOpen()
{
    return BuildingTouchPopup::Instance() != nullptr;
}

// The count is tested first, so land 1 is not asked for when there are fewer than two. Owning the
// land is not enough: its state must be Store.
bool SceneTutorialTown::SecondStoreStands()
{
    Model::LandStatus& lands = Model::LandStatus::Instance();
    return lands.Count() > 1 && lands.getLand(1).getState() == Model::Land::State::Store;
}

bool SceneTutorialTown::UpgradePopupOpen()
{
    return StoreUpgradePopup::Instance() != nullptr;
}

// Sets all three buttons at each call, so an upgrade passed as false is switched off even if an
// earlier call had enabled it.
void SceneTutorialTown::EnableUpgradeButtons(bool weapon, bool armor, bool craftmanship)
{
    if (StoreUpgradePopup* popup = StoreUpgradePopup::Instance()) {
        enable(buttonObject(popup->WeaponUpButton), weapon);
        enable(buttonObject(popup->ArmorUpButton), armor);
        enable(buttonObject(popup->CraftmanUpButton), craftmanship);
    }
}

void SceneTutorialTown::RefreshUpgradePopup()
{
    if (StoreUpgradePopup* popup = StoreUpgradePopup::Instance()) {
        popup->updateAll();
    }
}

// Either one is enough, and both are asked for the warrior, the same class that the craftmanship
// check and price use.
bool SceneTutorialTown::CanUpgradeWeaponOrArmor()
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    return heroes.canUpgradeWeapon(HeroClass::Warrior, 1) || heroes.canUpgradeArmor(HeroClass::Warrior, 1);
}

bool SceneTutorialTown::CanUpgradeCraftmanship()
{
    return Model::HeroModel::Instance().canUpgradeCraftmanship(HeroClass::Warrior, 1);
}

// The price of the plane's first row, in the order the model keeps them. An empty plane gives 0,
// since front() on an empty container is undefined.
std::int64_t SceneTutorialTown::FirstDecorationPrice(int plane)
{
    const auto& rows = Model::DecorationModel::Instance().GetPlaneData(plane);
    return rows.empty() ? 0 : rows.front()->Price.Value();
}

// Taken from the magician's default data, so the answer does not depend on which lands are owned.
std::int64_t SceneTutorialTown::SecondStorePrice()
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    return heroes.getDefaultData(HeroClass::Magician).BuildPrice.Value();
}

std::int64_t SceneTutorialTown::CraftmanshipPrice()
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    return heroes.getAccumulatedValue(
        Model::ValorkeepDataRow::CraftmanshipGold, heroes.getDefaultData(HeroClass::Warrior), 1);
}

// Added to the warrior store's pieces, on top of what is already there.
void SceneTutorialTown::AddPieces(std::int64_t pieces)
{
    Model::ZadaradeveStatus::Instance().getStatus(Model::StoreType::Warrior).Piece.Add(pieces);
}

void SceneTutorialTown::OpenGoodsInfo()
{
    PopupManager::instance().CreatePopup(PopupEnums::PopupType::GoodsInfoPopup, PopupEnums::PopupAddType::Overlap);
}

void SceneTutorialTown::CheckAutoReward()
{
    Model::AutoRewardsModel::Instance().CheckAutoReward();
}

} // namespace View
