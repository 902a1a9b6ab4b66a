#include "heroes/popup/RuneManagePopup.h"

#include "data/CommonStatus.h"
#include "data/Land.h"
#include "data/LandStatus.h"
#include "data/view/Translator.h"
#include "engine/ui/Label.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/link/IHeroTutorialLink.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/RuneManageCell.h"
#include "heroes/popup/RuneManageCellData.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

constexpr int Width = 1240;
constexpr int Height = 660;
constexpr const char* CellPath = "Prefab/Popup/RuneManageCell";

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    Engine::GameObject& body = MakeSheet(root, Width, Height, "RuneManageTitle");
    auto& popup = root.AddComponent<RuneManagePopup>();
    AddCloseButton(body, Width, Height, [&popup] { popup.ClosePopup(); });
    AddAmountPlate(body, "RemainRune", RuneStoneIcon, Width, Height, 26, 200);
    for (int i = 0; i < RuneManageCell::RuneCount; ++i) {
        const std::string key = Format("RuneName{0}", {i});
        UI::Label& name
            = AddText(body, key, 16, Muted, -262 + 92 * i, Height / 2.0f - 86, 94, UI::Label::Alignment::Center, true);
        name.SetPivot({0.5f, 1.0f});
        name.Owner().AddComponent<View::Translator>().TextKey = key;
    }
    AddList(body, CellPath, 0, Height / 2.0f - 124, 1190, 510, 1180, 104);
    // Swallows every touch while a rune is being revealed.
    AddTouchBlock(root);
}

} // namespace

void RuneManagePopup::RegisterTemplate()
{
    HeroPopupKit::RegisterCell(CellPath, RuneManageCell::Build);
    HeroPopupKit::RegisterTemplate(Type::RuneManagePopup, build);
}

RuneManagePopup* RuneManagePopup::Open()
{
    return HeroPopupKit::Create<RuneManagePopup>(Type::RuneManagePopup);
}

void RuneManagePopup::TouchBlock(bool block)
{
    if (m_instance != nullptr) {
        HeroPopupKit::SetShown(m_instance->m_touchBlock, block);
    }
}

void RuneManagePopup::InitializePopup()
{
    StandardSetup();
    Grid = PopupPrefabs::FindChild(Owner(), "Grid")->GetComponent<QMViewController::UIReuseGrid>();
    RemainRune = PopupPrefabs::FindLabel(Owner(), "RemainRune");
    m_touchBlock = PopupPrefabs::FindChild(Owner(), "TouchBlock");
}

void RuneManagePopup::StartPopup()
{
    if (Model::CommonStatus::Instance().IsNeedAdditionalTutorial(RuneManagementTutorial)) {
        HeroTutorialLink->ShowAdditionalTutorial(RuneManagementTutorial);
    }
    Model::LandStatus& lands = Model::LandStatus::Instance();
    for (int i = 0; i < lands.Count(); ++i) {
        if (lands.getLandState(i) > Model::Land::State::UnderContruction) {
            auto row = std::make_shared<RuneManageCellData>(lands.getStoreType(i));
            m_dataList.push_back(row);
            Grid->AddItem(row, true);
        }
    }
    Grid->UpdateAllCellData();
    m_instance = this;
    UpdateRemainRune();
    Model::TownPromotionLink->ShowBanner(true);
}

void RuneManagePopup::UpdateRemainRune()
{
    HeroPopupKit::SetText(RemainRune, Format(":{0,22:0}  ", {Model::CommonStatus::Instance().Rune.Value()}));
}

void RuneManagePopup::ClosePopup()
{
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    Model::TownPromotionLink->ShowBanner(false);
}

void RuneManagePopup::OnDestroy()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
