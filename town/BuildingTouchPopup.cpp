/*
 * Shows a store being built with its remaining seconds and lets taps shorten the wait. Open leaves
 * the store type in a static for StartPopup, which fills the picture, finds the land and registers
 * the popup as the open one. After that LateUpdatePopup follows the construction clock, Touch
 * pushes it forward and ClosePopup decides whether the popup may go. Each of them looks the land
 * up anew through land(), which can give none.
 */
#include "town/BuildingTouchPopup.h"

#include "data/CommonHeader.h"
#include "data/LandStatus.h"
#include "data/StoreStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"
#include "shell/sound/SoundManager.h"
#include "town/StoreBrakerModel.h"
#include "town/link/ITownEffectsLink.h"
#include "town/link/ITownTutorialLink.h"
#include "town/view/StoreImage.h"

namespace View {
namespace {

// Does nothing when there is no sound manager.
void playSound(SoundType type, float volume)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type, volume, false);
    }
}

} // namespace

bool BuildingTouchPopup::Open(int storeType)
{
    // Set before the popup is made, because StartPopup reads the type from here.
    StoreType = storeType;
    return PopupManager::instance().CreatePopup(
               PopupEnums::PopupType::BuildingTouchPopup, PopupEnums::PopupAddType::Overlap)
        != nullptr;
}

void BuildingTouchPopup::InitializePopup()
{
    StandardSetup();
    ePopupType = PopupEnums::PopupType::BuildingTouchPopup;
    // Taps anywhere hurry the builders: on the screen around the popup and on the popup itself.
    for (const char* area : {"BackgroundPanel", "Body/TouchArea"}) {
        UI::Layout::BindObject(*this, area).AddComponent<QMViewController::QMButton>().AddOnClick([this] { Touch(); });
    }
    RemainTime = &UI::Layout::Bind<UI::Label>(*this, "Body/RemainTime");
    m_storeImage = &StoreImage::Build(UI::Layout::BindObject(*this, "Body/StoreImage"), StoreDepth);
    EffectPosition = &UI::Layout::BindObject(*this, "Body/EffectPosition");
    CloseButton = &UI::Layout::BindObject(*this, "Body/CloseButton");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
}

void BuildingTouchPopup::StartPopup()
{
    const Model::StoreStatus& store = Model::ZadaradeveStatus::Instance().getStatus(StoreType);
    if (m_storeImage != nullptr) {
        m_storeImage->SetStoreClass(StoreType);
        m_storeImage->StoreGrade(store.GetGrade());
        m_storeImage->StoreLevel(store.GetLevel());
        m_storeImage->UpdateExterior(true);
    }
    m_curLand = Model::LandStatus::Instance().FindStoreIndex(StoreType);
    const Model::Land* building = land();
    // With no land found the seconds are 0, so the label shows the completion text.
    m_remainSecond = building != nullptr ? building->RemainSecond() : 0;
    showRemainTime();
    // Registered last, once the picture and label are filled; until here Instance() does not give
    // this popup.
    m_instance = Engine::WeakRef<BuildingTouchPopup>(this);
}

Model::Land* BuildingTouchPopup::land() const
{
    Model::LandStatus& lands = Model::LandStatus::Instance();
    // A negative index, or one past the end of a list that has since shrunk, gives null, so
    // callers test the result each time.
    return m_curLand >= 0 && m_curLand < lands.Count() ? &lands.getLand(m_curLand) : nullptr;
}

void BuildingTouchPopup::showRemainTime()
{
    if (RemainTime == nullptr) {
        return;
    }
    Model::TextManager& texts = Model::TextManager::Instance();
    RemainTime->SetText(m_remainSecond <= 0 ? texts.Get("BuildTouchComplete")
                                            : texts.Get(buildDur, "BuildTouchDuration", m_remainSecond));
}

void BuildingTouchPopup::LateUpdatePopup()
{
    const Model::Land* building = land();
    // The text is rebuilt only when the second changes, not on every frame.
    if (building != nullptr && building->RemainSecond() != m_remainSecond) {
        m_remainSecond = building->RemainSecond();
        showRemainTime();
    }
}

void BuildingTouchPopup::Touch()
{
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    // Without an entry in the touch list there is no position for the effect, but the tap still
    // counts.
    if (BackgroundObject != nullptr && !touches.empty()) {
        Model::TownEffectsLink->PlayTouchEffect(*BackgroundObject, touches.front().position);
    }
    playSound(SoundType::TouchBuild, TouchVolume);
    Model::Land* building = land();
    // Taps on a store that already stands still get their effect and sound but stop here, so
    // construction work is done only on a land under construction.
    if (building == nullptr || building->getState() != Model::Land::State::UnderContruction) {
        return;
    }
    // A true result brings the new time, fireworks and completion sound at once. Otherwise the
    // shortened time reaches the label through LateUpdatePopup.
    if (building->doConstruction(Model::CommonHeader::Instance().ContructionTimeTouchBonus.Value())) {
        m_remainSecond = building->RemainSecond();
        showRemainTime();
        if (EffectPosition != nullptr) {
            Model::TownEffectsLink->PlayFireworks(*EffectPosition, FireworksAt);
        }
        playSound(SoundType::TowerFloorOpen, CompleteVolume);
    }
    // Reached by every tap that did construction work, whether or not it completed the store.
    Model::StoreBrakerModel::Instance().ResetTiming();
}

void BuildingTouchPopup::ClosePopup()
{
    const Model::Land* building = land();
    // A missing land counts as not standing, so during the tutorial it keeps the popup open too.
    const bool standing = building != nullptr && building->getState() == Model::Land::State::Store;
    // The tutorial goes on only once the store stands.
    if (Model::TownTutorialLink->IsTutorial() && !standing) {
        return;
    }
    // Cleared only if it still points here, so closing an older popup does not unregister a newer
    // one.
    if (m_instance.Get() == this) {
        m_instance = {};
    }
    PopupBase::ClosePopup();
}

void BuildingTouchPopup::OnDestroy()
{
    // The same test again, for a popup destroyed without passing through ClosePopup.
    if (m_instance.Get() == this) {
        m_instance = {};
    }
}

} // namespace View
