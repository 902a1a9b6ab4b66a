#include "heroes/popup/CoinResearchPopup.h"

#include <memory>

#include "data/CommonStatus.h"
#include "engine/ui/Label.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/popup/CoinResearchPopupCell.h"
#include "heroes/popup/HeroPopupKit.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"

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
    AddAmountPlate(body, "CurrentCoin", CoinIcon, Width, Height, 28, 180);
    AddList(body, CellPath, 0, Height / 2.0f - 96, 1190, 540, 1180, 102);
    // Covers the list while an item is being researched.
    AddTouchBlock(root);
}

} // namespace

void CoinResearchPopup::RegisterTemplate()
{
    HeroPopupKit::RegisterCell(CellPath, CoinResearchPopupCell::Build);
    HeroPopupKit::RegisterTemplate(Type::CoinLaboratoryPopup, build);
}

CoinResearchPopup* CoinResearchPopup::Open()
{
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
    Model::TownPromotionLink->ShowBanner(true);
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
    Model::TownPromotionLink->ShowBanner(false);
}

void CoinResearchPopup::OnDestroy()
{
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

} // namespace View
