#include "town/BuildingTouchPopup.h"

#include "data/CommonHeader.h"
#include "data/LandStatus.h"
#include "data/StoreStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/sound/SoundManager.h"
#include "town/StoreBrakerModel.h"
#include "town/TownHooks.h"

namespace View {
namespace {

using PopupPrefabs::Child;

constexpr UI::Colour InkColour{0.29f, 0.2f, 0.06f, 1};
constexpr int Width = 720;
constexpr int Height = 460;
// A scaffold stands in for the store's picture until the store cells draw it.
constexpr const char* ScaffoldSprite = "ui_construction_1_2";

void playSound(SoundType type, float volume)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type, volume, false);
    }
}

} // namespace

void BuildingTouchPopup::Build(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, Width, Height);
    auto& popup = root.AddComponent<BuildingTouchPopup>();
    // Taps anywhere hurry the builders: on the screen around the popup and on the popup itself.
    PopupPrefabs::FindChild(root, "BackgroundPanel")->AddComponent<QMViewController::QMButton>().AddOnClick([&popup] {
        popup.Touch();
    });
    Engine::GameObject& area = Child(body, "TouchArea");
    area.AddComponent<UI::Widget>().SetDimensions(Width, Height);
    area.AddComponent<QMViewController::QMButton>().AddOnClick([&popup] { popup.Touch(); });

    Engine::GameObject& image = Child(body, "StoreImage");
    image.GetTransform().SetLocalPosition({0, 45, 0});
    auto& scaffold = image.AddComponent<UI::Sprite>();
    scaffold.SetSpriteName(ScaffoldSprite);
    scaffold.SetDimensions(200, 250);
    scaffold.SetDepth(3);
    Child(body, "EffectPosition").GetTransform().SetLocalPosition({0, 45, 0});

    UI::Label& remain = PopupPrefabs::AddLabel(body, "RemainTime", 30, InkColour, 620);
    remain.GetTransform().SetLocalPosition({0, -150, 0});

    Engine::GameObject& close = Child(body, "CloseButton");
    close.GetTransform().SetLocalPosition({Width / 2.0f - 30, Height / 2.0f - 30, 0});
    auto& cross = close.AddComponent<UI::Sprite>();
    cross.SetSpriteName("ui_popup_close");
    cross.SetDimensions(80, 80);
    cross.SetDepth(6);
    close.AddComponent<QMViewController::QMButton>().AddOnClick([&popup] { popup.ClosePopup(); });
}

bool BuildingTouchPopup::Open(int storeType)
{
    StoreType = storeType;
    return PopupManager::instance().CreatePopup(
               PopupEnums::PopupType::BuildingTouchPopup, PopupEnums::PopupAddType::Overlap)
        != nullptr;
}

void BuildingTouchPopup::InitializePopup()
{
    StandardSetup();
    ePopupType = PopupEnums::PopupType::BuildingTouchPopup;
    RemainTime = PopupPrefabs::FindLabel(Owner(), "RemainTime");
    m_storeImage = PopupPrefabs::FindChild(Owner(), "StoreImage");
    EffectPosition = PopupPrefabs::FindChild(Owner(), "EffectPosition");
    CloseButton = PopupPrefabs::FindChild(Owner(), "CloseButton");
}

void BuildingTouchPopup::StartPopup()
{
    const Model::StoreStatus& store = Model::ZadaradeveStatus::Instance().getStatus(StoreType);
    if (ShowStoreImage && m_storeImage != nullptr) {
        ShowStoreImage(*m_storeImage, StoreType, store.GetGrade(), store.GetLevel());
    }
    m_curLand = Model::LandStatus::Instance().FindStoreIndex(StoreType);
    const Model::Land* building = land();
    m_remainSecond = building != nullptr ? building->RemainSecond() : 0;
    showRemainTime();
    m_instance = Engine::WeakRef<BuildingTouchPopup>(this);
}

Model::Land* BuildingTouchPopup::land() const
{
    Model::LandStatus& lands = Model::LandStatus::Instance();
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
    if (building != nullptr && building->RemainSecond() != m_remainSecond) {
        m_remainSecond = building->RemainSecond();
        showRemainTime();
    }
}

void BuildingTouchPopup::Touch()
{
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    if (PlayTouchEffect && BackgroundObject != nullptr && !touches.empty()) {
        PlayTouchEffect(*BackgroundObject, touches.front().position);
    }
    playSound(SoundType::TouchBuild, TouchVolume);
    Model::Land* building = land();
    if (building == nullptr || building->getState() != Model::Land::State::UnderContruction) {
        return;
    }
    if (building->doConstruction(Model::CommonHeader::Instance().ContructionTimeTouchBonus.Value())) {
        m_remainSecond = building->RemainSecond();
        showRemainTime();
        if (PlayFireworks && EffectPosition != nullptr) {
            PlayFireworks(*EffectPosition, FireworksAt);
        }
        playSound(SoundType::TowerFloorOpen, CompleteVolume);
    }
    Model::StoreBrakerModel::Instance().ResetTiming();
}

void BuildingTouchPopup::ClosePopup()
{
    const Model::Land* building = land();
    const bool standing = building != nullptr && building->getState() == Model::Land::State::Store;
    // The tutorial goes on only once the store stands.
    if (Model::TownHooks::IsTutorial() && !standing) {
        return;
    }
    if (m_instance.Get() == this) {
        m_instance = {};
    }
    PopupBase::ClosePopup();
}

void BuildingTouchPopup::OnDestroy()
{
    if (m_instance.Get() == this) {
        m_instance = {};
    }
}

} // namespace View
