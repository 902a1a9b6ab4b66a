/*
 * Shows the game's settings and carries out the actions of the settings menu. InitializePopup
 * binds the widgets, StartPopup copies the stored settings into them, and from then on a change of
 * a toggle goes through ToggleChanged back to CommonStatus, the music setting also to the
 * preferences. The menu buttons open further popups or call the cloud save, store page and restart
 * code. The dungeon ranking badge is hidden on start and shown again by ClosePopup.
 */
#include "shell/settings/PreferencePopup.h"

#include <utility>

#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/text/TextManager.h"
#include "engine/Find.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/model/CloudSaveManager.h"
#include "framework/view/QMButton.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/text/StringFormat.h"
#include "shell/Director.h"
#include "shell/link/IShellRankingsLink.h"
#include "shell/link/IShellReviewLink.h"
#include "shell/link/IShellShopTabLink.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/YesOrNoPopup.h"
#include "shell/sound/SoundManager.h"

namespace View {
namespace {

using PopupEnums::PopupAddType;
using PopupEnums::PopupType;

// Where the review follow-up lives once it has been added somewhere.
constexpr const char* ReviewViewControllerName = "ReviewViewController";

void openPopup(PopupType type)
{
    PopupManager::instance().CreatePopup(type, PopupAddType::Overlap);
}

} // namespace

PreferencePopup* PreferencePopup::Open()
{
    Engine::GameObject* object
        = PopupManager::instance().CreatePopup(PopupType::PreferencePopup, PopupAddType::Overlap);
    return object != nullptr ? object->GetComponent<PreferencePopup>() : nullptr;
}

void PreferencePopup::InitializePopup()
{
    StandardSetup();
    BGM = &UI::Layout::Bind<UI::Toggle>(*this, "Body/BGMCard/BGM");
    Effect = &UI::Layout::Bind<UI::Toggle>(*this, "Body/EffectCard/Effect");
    Optimize = &UI::Layout::Bind<UI::Toggle>(*this, "Body/OptimizeCard/Optimize");
    UUID = &UI::Layout::Bind<UI::Label>(*this, "Body/UUID");
    CloudUUID = &UI::Layout::Bind<UI::Label>(*this, "Body/CloudUUID");
    // The table pairs each button's path with its member function. ClosePopup is virtual, so the
    // call through its pointer still reaches the override of the actual object.
    const std::pair<const char*, void (PreferencePopup::*)()> menu[] = {{"Body/Store", &PreferencePopup::Store},
        {"Body/Review", &PreferencePopup::Review}, {"Body/Coupon", &PreferencePopup::Coupon},
        {"Body/btnLanguage", &PreferencePopup::btnLanguage}, {"Body/SaveButton", &PreferencePopup::Save},
        {"Body/LoadButton", &PreferencePopup::Load}, {"Body/VOC", &PreferencePopup::VOC},
        {"Body/btnResetGame", &PreferencePopup::btnResetGame}, {"Body/CloseButton", &PreferencePopup::ClosePopup}};
    for (const auto& [path, action] : menu) {
        // The handler outlives this loop and the table, so it captures its own copy of the member
        // pointer.
        const auto press = action;
        UI::Layout::Bind<QMViewController::QMButton>(*this, path).AddOnClick([this, press] { (this->*press)(); });
    }
    for (UI::Toggle* toggle : {BGM, Effect, Optimize}) {
        // One handler serves the three toggles and ignores which one changed, because
        // ToggleChanged reads them all.
        toggle->AddOnChange([this](bool) {
            if (!m_settingUp) {
                ToggleChanged();
            }
        });
    }
}

void PreferencePopup::StartPopup()
{
    const Model::CommonStatus& status = Model::CommonStatus::Instance();
    // Holds back ToggleChanged while the toggles are being filled. Without it, a change reported
    // by BGM would store Effect and Optimize before they have received their saved values: a saved
    // effect setting of 1 would become 0 if that toggle still stood at off.
    m_settingUp = true;
    BGM->SetValue(status.PlayBGM.Value() == 1);
    Effect->SetValue(status.PlayEffect.Value() == 1);
    Optimize->SetValue(Model::CommonStatus::OptimizeMode());
    m_settingUp = false;
    // Brings the preference in line with the stored setting even when no toggle is touched.
    Platform::Preferences::Instance().SetInt(MusicPreference, status.PlayBGM.Value());
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(false);
    UUID->SetText(Platform::StringFormat::Format("ID : {0}", {status.GetUUID()}));
    CloudUUID->SetText(Platform::StringFormat::Format("CloudID : {0}", {QMModel::CloudSaveManager::GetAccessId()}));
}

void PreferencePopup::ToggleChanged()
{
    Model::CommonStatus& status = Model::CommonStatus::Instance();
    // Taken before the write, so that a change of Effect or Optimize alone neither restarts nor
    // stops the music. Switching BGM off gives 1 before and 0 after, which stops the tune;
    // switching Effect off gives 1 and 1, which leaves it playing.
    const int musicBefore = status.PlayBGM.Value();
    status.PlayBGM.SetValue(BGM->Value() ? 1 : 0);
    status.PlayEffect.SetValue(Effect->Value() ? 1 : 0);
    Model::CommonStatus::SetOptimizeMode(Optimize->Value());
    const int music = status.PlayBGM.Value();
    if (music != musicBefore) {
        // Only the town's tune: a tower or raid tune plays on until the next change of music.
        if (SoundManager* sound = SoundManager::Instance()) {
            if (music == 1) {
                sound->PlaySound(SoundType::GameBGM1, MusicVolume, true);
            } else {
                sound->StopSound(SoundType::GameBGM1);
            }
        }
    }
    Platform::Preferences::Instance().SetInt(MusicPreference, music);
}

void PreferencePopup::Store()
{
    // The tab is set first because the shop popup is created by the next call.
    Shell::ShellShopTabLink->SetShopInitialTab(ShopFirstTab);
    openPopup(PopupType::ShopPopup);
}

void PreferencePopup::Review()
{
    Model::CommonStatus& status = Model::CommonStatus::Instance();
    // Once the state is ReviewDone it is not set back and no follow-up is added, but the store
    // page still opens.
    if (status.ReviewInduce.Value() != ReviewDone) {
        status.ReviewInduce.SetValue(ReviewStorePageOpened);
        // A follow-up object that already exists is kept, so repeated presses do not add a second
        // one.
        if (Engine::FindObjectByName(ReviewViewControllerName) == nullptr) {
            Shell::ShellReviewLink->AddReviewFollowUp(Owner());
        }
    }
    Platform::Device::Instance().OpenStoreLink(Platform::Settings::Instance().GetString(StorePageSetting));
}

void PreferencePopup::Coupon()
{
    openPopup(PopupType::CouponInputPopup);
}

void PreferencePopup::Save()
{
    // The data manager is looked up when yes is pressed, not when the question is asked, so no
    // pointer is held while the popup waits. The null cancel handler makes no and the back key
    // just close the question.
    YesOrNoPopup::Show(
        Model::TextManager::Instance().Get("CloudSaveAsk"),
        [] {
            if (Model::DataManager* manager = Model::DataManager::Instance()) {
                manager->CloudSave(true);
            }
        },
        nullptr);
}

void PreferencePopup::Load()
{
    // Without a data manager the press does nothing.
    if (Model::DataManager* manager = Model::DataManager::Instance()) {
        manager->CloudLoad();
    }
}

void PreferencePopup::btnResetGame()
{
    if (Director* director = Director::Find()) {
        // The popup manager outlives the scenes: what the old game showed goes at once, before the reset stops
        // the time its closing animations run on, so that nothing of it stays over the next title.
        PopupManager& popups = PopupManager::instance();
        // OpenPopups returns a separate vector, so taking popups off the stack does not disturb
        // the loop. This popup is normally among them, which is why the code after the loop uses
        // only the locals `popups` and `director` and no member.
        for (PopupBase* popup : popups.OpenPopups()) {
            Engine::GameObject& object = popup->Owner();
            popups.DeletePopup(&object);
            object.Destroy();
        }
        // Runs after the loop, once the popups have left the stack, and before the restart.
        popups.PopupReset();
        director->ResetGame();
    } else {
        Platform::Log::Error("PreferencePopup : no Director to restart the game");
    }
}

void PreferencePopup::btnLanguage()
{
    openPopup(PopupType::LanguageChangePopup);
}

void PreferencePopup::VOC()
{
    openPopup(PopupType::VOCPopup);
}

void PreferencePopup::ClosePopup()
{
    // A second press or back key during the closing animation ends here, so the badge is switched
    // back on once per close.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(true);
}

} // namespace View
