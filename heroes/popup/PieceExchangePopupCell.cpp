/*
 * Draws one class's row from its PieceExchangePopupCellData and turns presses on its two buttons
 * into exchanges. The grid hands over the data through UpdateData, which fills the labels, sprites
 * and button states. Both buttons lead to exchange, which limits the press rate, lets the data do
 * the trade, shows the message and redraws the popup's rows.
 */
#include "heroes/popup/PieceExchangePopupCell.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/PieceExchangePopupCellData.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/PieceExchangePopup.h"
#include "heroes/popup/PieceExchangeResult.h"
#include "heroes/popup/StoreGradeColour.h"

namespace View {
namespace {

using HeroPopupKit::Format;

} // namespace

void PieceExchangePopupCell::RegisterTemplate(const std::string& path)
{
    Layout::Register(path, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<PieceExchangePopupCell>();
    });
}

// Finds the widgets by their layout paths. UpdateData uses the buttons and sprites without null
// checks, so this must have run first.
void PieceExchangePopupCell::Awake()
{
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    Portrait = &Bind<UI::Sprite>(*this, "Row/Portrait");
    GradeBadge = &Bind<UI::Sprite>(*this, "Row/GradeBadge");
    Name = &Bind<UI::Label>(*this, "Row/Name");
    Pieces = &Bind<UI::Label>(*this, "Row/Pieces");
    SameGradeButton = &Bind<QMButton>(*this, "Row/SameGradeButton");
    SameGradeButton->AddOnClick([this] { ExchangeSame(); });
    SameGradeButtonLabel = &Bind<UI::Label>(*this, "Row/SameGradeButton/Caption");
    HigherGradeButton = &Bind<QMButton>(*this, "Row/HigherGradeButton");
    HigherGradeButton->AddOnClick([this] { ExchangeHigher(); });
    HigherGradeButtonLabel = &Bind<UI::Label>(*this, "Row/HigherGradeButton/Caption");
}

QMViewController::IReuseCellData* PieceExchangePopupCell::Data() const
{
    return m_data.get();
}

void PieceExchangePopupCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Data of another type becomes null here, and the redraw below then leaves the row as it was.
    m_data = std::dynamic_pointer_cast<Model::PieceExchangePopupCellData>(data);
    UpdateData();
}

void PieceExchangePopupCell::UpdateData()
{
    if (m_data == nullptr) {
        return;
    }
    HeroPopupKit::SetText(SameGradeButtonLabel, m_data->SameGradeButtonTitle());
    HeroPopupKit::SetText(HigherGradeButtonLabel, m_data->HigherGradeButtonTitle());
    // The data decides whether each trade is possible; this is read again on every redraw, so the
    // buttons follow the current amounts and rate.
    SameGradeButton->SetEnable(m_data->CanExchangeSameGrade());
    HigherGradeButton->SetEnable(m_data->CanExchangeHigherGrade());
    HeroPopupKit::SetText(Name, m_data->Name());
    const auto grade = static_cast<std::int32_t>(m_data->Grade());
    Name->SetColour(StoreGradeColour(grade));
    HeroPopupKit::SetText(Pieces, Format("{0:#,##0}", {m_data->Amount()}));
    const auto type = static_cast<std::int32_t>(m_data->m_type);
    Portrait->SetSpriteName(HeroPopupKit::Portrait(type));
    GradeBadge->SetSpriteName(Model::HeroModel::Instance().HeroGradeImage(type, 0));
}

// Makes one trade, for the next grade when isHigher is set and for the same grade otherwise.
void PieceExchangePopupCell::exchange(bool isHigher)
{
    const float now = Engine::Time::RealtimeSinceStartup();
    // The time is shared by all rows, so quick presses on two rows also count as one. With presses
    // at 10.00, 10.15 and 10.25 seconds, the first passes, the second is dropped, and the third
    // passes because it is 0.25 after the first.
    if (m_data == nullptr || now - lastExchangedTime < PressSpacing) {
        return;
    }
    // Noted before the trade, so an attempt that yields nothing also starts the wait. Dropped
    // presses don't move it.
    lastExchangedTime = now;
    const std::optional<std::string> result = m_data->DoExchange(isHigher);
    // No result means no message and no redraw.
    if (!result) {
        return;
    }
    PieceExchangeResult::Show(*result);
    if (PieceExchangePopup* popup = PieceExchangePopup::Instance()) {
        // The pieces gained belong to another class, so redrawing this row alone would leave that
        // row's amount out of date.
        popup->Grid->UpdateAllCellData();
    }
}

} // namespace View
