#include "shell/settings/PreferencePopup.h"

#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/text/TextManager.h"
#include "engine/Find.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/model/CloudSaveManager.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/text/StringFormat.h"
#include "shell/Director.h"
#include "shell/link/IShellRankingsLink.h"
#include "shell/link/IShellReviewLink.h"
#include "shell/link/IShellShopLink.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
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

UI::Toggle* findToggle(Engine::GameObject& root, const char* name)
{
    Engine::GameObject* object = PopupPrefabs::FindChild(root, name);
    return object != nullptr ? object->GetComponent<UI::Toggle>() : nullptr;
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
    BGM = findToggle(Owner(), "BGM");
    Effect = findToggle(Owner(), "Effect");
    Optimize = findToggle(Owner(), "Optimize");
    UUID = PopupPrefabs::FindLabel(Owner(), "UUID");
    CloudUUID = PopupPrefabs::FindLabel(Owner(), "CloudUUID");
    for (UI::Toggle* toggle : {BGM, Effect, Optimize}) {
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
    m_settingUp = true;
    BGM->SetValue(status.PlayBGM.Value() == 1);
    Effect->SetValue(status.PlayEffect.Value() == 1);
    Optimize->SetValue(Model::CommonStatus::OptimizeMode());
    m_settingUp = false;
    Platform::Preferences::Instance().SetInt(MusicPreference, status.PlayBGM.Value());
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(false);
    UUID->SetText(Platform::StringFormat::Format("ID : {0}", {status.GetUUID()}));
    CloudUUID->SetText(Platform::StringFormat::Format("CloudID : {0}", {QMModel::CloudSaveManager::GetAccessId()}));
}

void PreferencePopup::ToggleChanged()
{
    Model::CommonStatus& status = Model::CommonStatus::Instance();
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
    Shell::ShellShopLink->SetShopInitialTab(ShopFirstTab);
    openPopup(PopupType::ShopPopup);
}

void PreferencePopup::Review()
{
    Model::CommonStatus& status = Model::CommonStatus::Instance();
    if (status.ReviewInduce.Value() != ReviewDone) {
        status.ReviewInduce.SetValue(ReviewStorePageOpened);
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
        for (PopupBase* popup : popups.OpenPopups()) {
            Engine::GameObject& object = popup->Owner();
            popups.DeletePopup(&object);
            object.Destroy();
        }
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
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(true);
}

} // namespace View
