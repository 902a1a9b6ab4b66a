/*
 * Runs the town's button panel and keeps it in step with edits. EditStart hides the buttons and
 * stores a handler; the back key or a foreign popup then leads to EditComplete, which calls that
 * handler and brings the buttons back, while a placed decoration only brings them back. The
 * complete button's active state, not the stored handler alone, tells whether an edit runs.
 * Separately, FlipButtons folds and unfolds the buttons with tweens, following a static flag that
 * Start resets.
 */
#include "town/panel/ControllPanel.h"

#include "data/CommonStatus.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/SetActiveIfAny.h"
#include "engine/Transform.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "framework/view/QMButton.h"
#include <algorithm>

#include "shell/Director.h"
#include "shell/link/IShellRankingsLink.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/PopupManager.h"
#include "shell/settings/PreferencePopup.h"
#include "town/DecorationModel.h"
#include "town/link/ITownDailyMissionsLink.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownRaidLink.h"
#include "town/link/ITownShopLink.h"
#include "town/link/ITownTowerLink.h"
#include "town/link/ITownTutorialLink.h"

namespace View {
namespace {

using PopupEnums::PopupAddType;
using PopupEnums::PopupType;

void openPopup(PopupType type)
{
    PopupManager::instance().CreatePopup(type, PopupAddType::Overlap);
}

void showBanner()
{
    Model::TownPromotionLink->ShowInGameBannerIfNeeded();
}

template <typename Tween> Tween* findTween(Engine::GameObject* object)
{
    // Accepting null lets callers pass unset button fields or a failed search by name without
    // checking first.
    return object != nullptr ? object->GetComponent<Tween>() : nullptr;
}

} // namespace

void ControllPanel::Start()
{
    m_instance = this;
    // A new town shows its buttons, whatever an earlier scene left folded.
    m_buttonIsShown = true;
    // A placed decoration goes through EditCancel, so the buttons return without the edit's
    // handler being called.
    m_itemPlaced = Model::DecorationModel::Instance().ItemPlaced.Connect([this] { EditCancel(); });
}

void ControllPanel::OnDestroy()
{
    // Another panel may have started before this one is destroyed; its pointer must not be
    // cleared.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void ControllPanel::Update()
{
    // Checked every frame. Completing hides the complete button outside the tutorial, so the
    // condition turns false and the handler is not called again on the next frame.
    if (isEditingOrPlacing() && foreignPopupOpened()) {
        EditComplete();
    }
}

bool ControllPanel::foreignPopupOpened() const
{
    // Without a popup manager nothing can be open, so the edit goes on.
    const PopupManager* popups = PopupManager::Existing();
    if (popups == nullptr) {
        return false;
    }
    const std::vector<PopupBase*> open = popups->OpenPopups();
    // The mode begins only once the popup that chose it has closed.
    if (std::any_of(open.begin(), open.end(),
            [this](const PopupBase* popup) { return popup->PopupCreateNumber < m_editPopupMark; })) {
        return false;
    }
    return std::any_of(open.begin(), open.end(), [this](const PopupBase* popup) {
        // Text notices carry no kind and leave the edit alone.
        return popup->ePopupType != PopupType::NumberOfPopup
            && std::find(m_ownPopups.begin(), m_ownPopups.end(), popup->ePopupType) == m_ownPopups.end();
    });
}

void ControllPanel::FixedUpdate()
{
    if (DailyMissionNoti != nullptr) {
        // The badge is polled at each fixed step, so it follows the missions without a
        // notification from them.
        DailyMissionNoti->SetActive(Model::TownDailyMissionsLink->DailyMissionNotice());
    }
}

bool ControllPanel::BackKey()
{
    if (m_instance == nullptr || !m_instance->isEditingOrPlacing()) {
        return false;
    }
    m_instance->EditComplete();
    return true;
}

bool ControllPanel::hasNetworkTime()
{
    return ::Director::QMTime() != nullptr;
}

void ControllPanel::EditStart(EditingCompleteHandler handler, std::vector<PopupType> ownPopups)
{
    // This also shows the complete button outside the tutorial, and from then on, with a handler
    // set, isEditingOrPlacing() reports an edit.
    setButtonsActive(false);
    m_handler = std::move(handler);
    m_ownPopups = std::move(ownPopups);
    const PopupManager* popups = PopupManager::Existing();
    // Taken while the popup that chose the mode is still open, so that popup's number lies below
    // the mark. With no manager the mark is 0 and no popup numbered from 0 up counts as older.
    m_editPopupMark = popups != nullptr ? popups->PopupCreateTotalNumber : 0;
}

void ControllPanel::EditComplete()
{
    // The handler stays: whether an edit runs is told by the complete button.
    if (m_handler) {
        m_handler();
    }
    // Comes after the handler, so the edit still counts as running while its mode is being
    // switched off.
    setButtonsActive(true);
}

void ControllPanel::EditCancel()
{
    setButtonsActive(true);
}

bool ControllPanel::isEditingOrPlacing() const
{
    // A handler left from an earlier edit is not enough; the complete button must be showing as
    // well.
    return m_handler && CompleteButton != nullptr && CompleteButton->ActiveSelf();
}

void ControllPanel::setButtonsActive(bool active)
{
    // The flip button goes with the others, so it cannot fold the panel while an edit runs.
    for (Engine::GameObject* button : {DecoButton, EditButton, AchieveButton, ManagingButton, StoreButton, RuneButton,
             BattleTowerButton, FlipButton, WorldRaidButton}) {
        Engine::SetActiveIfAny(button, active);
    }
    for (Engine::GameObject* button : TopControlButtons) {
        Engine::SetActiveIfAny(button, active);
    }
    // The complete button is the inverse of the rest: active false shows it, true hides it. During
    // the tutorial its state is left as it was.
    if (!Model::TownTutorialLink->IsTutorial()) {
        Engine::SetActiveIfAny(CompleteButton, !active);
    }
    if (hasNetworkTime()) {
        Engine::SetActiveIfAny(DailyMissionButton, active);
    }
    // The land buy button is switched through its own enable state, not by deactivating its
    // object.
    if (LandBuyButton != nullptr) {
        LandBuyButton->SetEnable(active);
    }
}

std::vector<UI::Tweener*> ControllPanel::foldTweens() const
{
    // Collected anew at each call; buttons that are unset or have no matching tween are left out.
    std::vector<UI::Tweener*> tweens;
    for (Engine::GameObject* button : ControllButtons) {
        if (auto* tween = findTween<UI::TweenPosition>(button)) {
            tweens.push_back(tween);
        }
    }
    for (Engine::GameObject* button : TopControlButtons) {
        if (auto* tween = findTween<UI::TweenAlpha>(button)) {
            tweens.push_back(tween);
        }
    }
    if (hasNetworkTime()) {
        if (auto* tween = findTween<UI::TweenAlpha>(DailyMissionButton)) {
            tweens.push_back(tween);
        }
    }
    return tweens;
}

void ControllPanel::fold()
{
    // Prepared once, on the first fold, while the buttons are still at their resting places, so
    // From records where they must return. A button that already has its own tween keeps that
    // tween's settings.
    if (!m_preparedTween) {
        for (Engine::GameObject* button : ControllButtons) {
            if (button != nullptr && findTween<UI::TweenPosition>(button) == nullptr) {
                auto& tween = button->AddComponent<UI::TweenPosition>();
                tween.From = button->GetTransform().LocalPosition();
                tween.To = {FoldDistance, 0, 0};
                tween.SetDuration(FoldSeconds);
            }
        }
        std::vector<Engine::GameObject*> faded = TopControlButtons;
        if (hasNetworkTime()) {
            faded.push_back(DailyMissionButton);
        }
        for (Engine::GameObject* button : faded) {
            if (button != nullptr && findTween<UI::TweenAlpha>(button) == nullptr) {
                auto& tween = button->AddComponent<UI::TweenAlpha>();
                // Playing forward fades the button out and playing in reverse brings it back,
                // matching the slide of the side buttons.
                tween.From = 1;
                tween.To = 0;
                tween.SetDuration(FoldSeconds);
            }
        }
    }
    // Gathered after the preparation, so tweens just added play in this first fold too.
    for (UI::Tweener* tween : foldTweens()) {
        tween->PlayForward();
    }
    if (ButtonFlipIndicator != nullptr) {
        ButtonFlipIndicator->PlayReverse();
    }
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(false);
    m_preparedTween = true;
}

void ControllPanel::unfold()
{
    for (UI::Tweener* tween : foldTweens()) {
        // A delay set on a tween must not hold back the return. It is not restored, so later folds
        // start without it as well.
        tween->SetDelay(0);
        tween->PlayReverse();
    }
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(true);
    if (ButtonFlipIndicator != nullptr) {
        ButtonFlipIndicator->PlayForward();
    }
}

void ControllPanel::FlipButtons()
{
    if (m_buttonIsShown) {
        fold();
    } else {
        unfold();
    }
    // Changed only after the fold or unfold has been chosen; the beginners' mission tween below
    // then receives the new state.
    m_buttonIsShown = !m_buttonIsShown;
    if (UI::TweenAlpha* beginners = BeginersTween()) {
        beginners->Play(m_buttonIsShown);
    }
}

void ControllPanel::HideAll(bool hide)
{
    // The flip button is switched by itself, so it follows even where it does not sit under this
    // panel's object.
    Owner().SetActive(!hide);
    Engine::SetActiveIfAny(FlipButton, !hide);
}

UI::TweenAlpha* ControllPanel::BeginersTween()
{
    return findTween<UI::TweenAlpha>(Engine::FindObjectByName(BeginnersMissionName));
}

void ControllPanel::Decoration()
{
    showBanner();
}

void ControllPanel::Edit()
{
    showBanner();
}

void ControllPanel::Managing()
{
    showBanner();
}

void ControllPanel::Cafe()
{
    showBanner();
}

void ControllPanel::Achievement()
{
    showBanner();
    openPopup(PopupType::AchievementPopup);
}

void ControllPanel::Shop()
{
    // The promotion check comes before the popup is created, as with the other buttons that have
    // both.
    showBanner();
    openPopup(PopupType::ShopPopup);
}

void ControllPanel::Preference()
{
    showBanner();
    PreferencePopup::Open();
}

void ControllPanel::Rune()
{
    showBanner();
    openPopup(PopupType::LaboratoryPopup);
}

void ControllPanel::BattleTower()
{
    const QMModel::SecValueInt32* floor = Model::CommonStatus::DungeonFloor(0);
    // A missing floor record counts as not reached. Floor 8 does nothing, floor 9 opens the tower.
    if (floor != nullptr && floor->Value() >= BattleTowerFloor) {
        Model::TownTowerLink->ShowBattleTower();
    }
}

void ControllPanel::WorldRaid()
{
    Model::TownRaidLink->EnterWorldRaid();
}

void ControllPanel::DailyMission()
{
    openPopup(PopupType::DailyMissionPopup);
}

} // namespace View
