/*
 * Shows one row per store class and a button that steps the exchange multiplier. The multiplier
 * lives in the popup and is copied to the static ExchangeRate of the row data, so both must change
 * together before the grid is redrawn. StartPopup publishes the popup through m_inst, by which a
 * row's cell finds the grid to refresh after an exchange. The rows themselves are added by a
 * routine one frame later.
 */
#include "heroes/popup/PieceExchangePopup.h"

#include <memory>

#include "data/StoreType.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/PieceExchangePopupCellData.h"
#include "heroes/StoredMultiple.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/PieceExchangePopupCell.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

// Store types 0 to 21 get a row; the loop casts the index straight to StoreType.
constexpr int StoreClasses = 22;
constexpr const char* CellPath = "Prefab/Popup/PieceExchangePopupCell";

} // namespace

void PieceExchangePopup::RegisterTemplate()
{
    PieceExchangePopupCell::RegisterTemplate(CellPath);
    Layout::Register(PopupEnums::PopupPath(Type::PieceExchangePopup),
        [](Engine::GameObject& root) { root.AddComponent<PieceExchangePopup>(); });
}

PieceExchangePopup* PieceExchangePopup::Open()
{
    return HeroPopupKit::Create<PieceExchangePopup>(Type::PieceExchangePopup);
}

void PieceExchangePopup::InitializePopup()
{
    StandardSetup();
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    Bind<QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Bind<QMButton>(*this, "Body/MultipleButton").AddOnClick([this] { SetMultiple(); });
    MultipleLabel = &Bind<UI::Label>(*this, "Body/MultipleButton/Caption");
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
}

void PieceExchangePopup::StartPopup()
{
    m_inst = this;
    multiple = Model::StoredMultiple::PieceExchange().Read();
    // Set before the routine builds the rows, so that their first draw uses the stored rate.
    Model::PieceExchangePopupCellData::ExchangeRate = multiple;
    showMultiple();
    StartRoutine(prepareScroll());
    Model::TownPromotionLink->ShowBanner(true);
}

Engine::Routine PieceExchangePopup::prepareScroll()
{
    // The grid has no rows until the next frame; code that runs straight after StartPopup must not
    // count on them.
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
    // Cleared before the base close, so an exchange made from now on finds no popup and leaves the
    // grid alone.
    m_inst = nullptr;
    PopupBase::ClosePopup();
    Model::TownPromotionLink->ShowBanner(false);
}

void PieceExchangePopup::OnDestroy()
{
    // Covers destruction without ClosePopup. The check keeps an old popup from wiping the pointer
    // of a newer one that has already started.
    if (m_inst == this) {
        m_inst = nullptr;
    }
}

} // namespace View
