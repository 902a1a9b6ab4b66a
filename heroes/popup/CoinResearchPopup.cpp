#include "heroes/popup/CoinResearchPopup.h"

#include <memory>

#include "data/CommonStatus.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/popup/CoinResearchPopupCell.h"
#include "heroes/popup/HeroPopupHooks.h"
#include "heroes/popup/HeroPopupKit.h"
#include "platform/display/DesignSize.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

constexpr int Width = 1240;
constexpr int Height = 660;
constexpr const char* CellPath = "Prefab/Popup/CoinResearchPopupCell";

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    Engine::GameObject& body = MakeSheet(root, Width, Height, "CoinLabTitle");
    auto& popup = root.AddComponent<CoinResearchPopup>();
    AddCloseButton(body, Width, Height, [&popup] { popup.ClosePopup(); });
    AddSprite(body, "CoinPlate", "ui_level_badge", -Width / 2.0f + 170, Height / 2.0f - 44, 260, 56, 3);
    AddSprite(body, "CoinIcon", CoinIcon, -Width / 2.0f + 66, Height / 2.0f - 44, 44, 44, 5);
    AddText(body, "CurrentCoin", 28, Caption, -Width / 2.0f + 190, Height / 2.0f - 44, 180, UI::Label::Alignment::Right)
        .SetDepth(7);
    AddList(body, CellPath, 0, Height / 2.0f - 96, 1190, 540, 1180, 102);

    // Covers the list while an item is being researched.
    Engine::GameObject& block = PopupPrefabs::Child(root, "TouchBlock");
    block.AddComponent<UI::Panel>().SetDepth(20);
    block.AddComponent<UI::Widget>().SetDimensions(Engine::DesignWidth, Engine::DesignHeight);
    block.AddComponent<UI::BoxCollider>().SetSize(
        {static_cast<float>(Engine::DesignWidth), static_cast<float>(Engine::DesignHeight)});
    block.SetActive(false);
}

} // namespace

void CoinResearchPopup::RegisterTemplate()
{
    HeroPopupKit::RegisterCell(CellPath, CoinResearchPopupCell::Build);
    HeroPopupKit::RegisterTemplate(Type::CoinLaboratoryPopup, build);
}

CoinResearchPopup* CoinResearchPopup::Open()
{
    RegisterTemplate();
    return HeroPopupKit::Create<CoinResearchPopup>(Type::CoinLaboratoryPopup);
}

void CoinResearchPopup::TouchBlock(bool block)
{
    if (sInstance != nullptr) {
        HeroPopupKit::SetShown(sInstance->m_touchBlock, block);
    }
}

void CoinResearchPopup::InitializePopup()
{
    StandardSetup();
    CurrentCoin = PopupPrefabs::FindLabel(Owner(), "CurrentCoin");
    Grid = PopupPrefabs::FindChild(Owner(), "Grid")->GetComponent<QMViewController::UIReuseGrid>();
    m_touchBlock = PopupPrefabs::FindChild(Owner(), "TouchBlock");
}

void CoinResearchPopup::StartPopup()
{
    sInstance = this;
    UpdateCoin();
    HeroPopupHooks::Banner(true);
    StartRoutine(prepareScroll());
}

Engine::Routine CoinResearchPopup::prepareScroll()
{
    // The list is filled once the popup has been laid out.
    co_await Engine::NextFrame();
    for (int i = 0; i < Model::CoinResearchModel::NumberOfItems; ++i) {
        Grid->AddItem(std::make_shared<CoinResearchPopupCellData>(static_cast<Model::CoinResearch>(i)), true);
    }
    Grid->UpdateAllCellData();
}

void CoinResearchPopup::UpdateCoin()
{
    HeroPopupKit::SetText(CurrentCoin, Format("{0:#,##0}", {Model::CommonStatus::Instance().Coin.Value()}));
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
}

void CoinResearchPopup::ClosePopup()
{
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    sInstance = nullptr;
    HeroPopupHooks::Banner(false);
}

void CoinResearchPopup::OnDestroy()
{
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

} // namespace View
