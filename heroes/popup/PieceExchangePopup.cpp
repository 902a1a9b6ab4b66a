#include "heroes/popup/PieceExchangePopup.h"

#include <memory>

#include "data/StoreType.h"
#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/PieceExchangePopupCellData.h"
#include "heroes/StoredMultiple.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/PieceExchangePopupCell.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

constexpr int Width = 1240;
constexpr int Height = 660;
constexpr int StoreClasses = 22;
constexpr const char* CellPath = "Prefab/Popup/PieceExchangePopupCell";

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    Engine::GameObject& body = MakeSheet(root, Width, Height, "PieceExchangeTitle");
    auto& popup = root.AddComponent<PieceExchangePopup>();
    AddCloseButton(body, Width, Height, [&popup] { popup.ClosePopup(); });
    auto& multiple = AddButton(body, "MultipleButton", BlueButton, -Width / 2.0f + 150, Height / 2.0f - 44, 220, 60,
        [&popup] { popup.SetMultiple(); });
    CaptionOf(multiple).Owner().SetName("MultipleLabel");
    AddKeyText(body, "SameHeader", "PieceExchangeSame", 24, Muted, 105, Height / 2.0f - 104, 320);
    AddKeyText(body, "HigherHeader", "PieceExchangeHigher", 24, Muted, 420, Height / 2.0f - 104, 320);
    AddList(body, CellPath, 0, Height / 2.0f - 124, 1190, 510, 1180, 102);
}

} // namespace

void PieceExchangePopup::RegisterTemplate()
{
    HeroPopupKit::RegisterCell(CellPath, PieceExchangePopupCell::Build);
    HeroPopupKit::RegisterTemplate(Type::PieceExchangePopup, build);
}

PieceExchangePopup* PieceExchangePopup::Open()
{
    return HeroPopupKit::Create<PieceExchangePopup>(Type::PieceExchangePopup);
}

void PieceExchangePopup::InitializePopup()
{
    StandardSetup();
    Grid = PopupPrefabs::FindChild(Owner(), "Grid")->GetComponent<QMViewController::UIReuseGrid>();
    MultipleLabel = PopupPrefabs::FindLabel(Owner(), "MultipleLabel");
}

void PieceExchangePopup::StartPopup()
{
    m_inst = this;
    multiple = Model::StoredMultiple::PieceExchange().Read();
    Model::PieceExchangePopupCellData::ExchangeRate = multiple;
    showMultiple();
    StartRoutine(prepareScroll());
    Model::TownPromotionLink->ShowBanner(true);
}

Engine::Routine PieceExchangePopup::prepareScroll()
{
    co_await Engine::NextFrame();
    for (int type = 0; type < StoreClasses; ++type) {
        auto row = std::make_shared<Model::PieceExchangePopupCellData>(static_cast<Model::StoreType>(type));
        row->SetIndex(type);
        Grid->AddItem(row, true);
    }
    Grid->UpdateAllCellData();
}

void PieceExchangePopup::showMultiple()
{
    HeroPopupKit::SetText(MultipleLabel, Format("X {0}", {multiple}));
}

void PieceExchangePopup::SetMultiple()
{
    multiple = Model::StoredMultiple::PieceExchange().Next(multiple);
    Model::PieceExchangePopupCellData::ExchangeRate = multiple;
    showMultiple();
    Grid->UpdateAllCellData();
}

void PieceExchangePopup::ClosePopup()
{
    if (IsClosing()) {
        return;
    }
    m_inst = nullptr;
    PopupBase::ClosePopup();
    Model::TownPromotionLink->ShowBanner(false);
}

void PieceExchangePopup::OnDestroy()
{
    if (m_inst == this) {
        m_inst = nullptr;
    }
}

} // namespace View
