#include "heroes/popup/PieceExchangePopupCell.h"

#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/PieceExchangePopupCellData.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/PieceExchangePopup.h"
#include "heroes/popup/PieceExchangeResult.h"
#include "heroes/popup/StoreGradeColour.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

using HeroPopupKit::Format;

constexpr int Width = 1180;
constexpr int Height = 100;

} // namespace

void PieceExchangePopupCell::Build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    auto& area = root.AddComponent<UI::Widget>();
    area.SetDimensions(Width, Height + 2);
    area.SetPivot({0.5f, 1.0f});
    root.AddComponent<QMViewController::UIReuseDragScrollView>();
    auto& cell = root.AddComponent<PieceExchangePopupCell>();
    Engine::GameObject& row = PopupPrefabs::Child(root, "Row");
    row.GetTransform().SetLocalPosition({0, -(Height + 2) / 2.0f, 0});
    AddSprite(row, "Background", RowSprite, 0, 0, Width, Height, 2);
    cell.Portrait = &AddSprite(row, "Portrait", HeroPopupKit::Portrait(0), -540, 0, 80, 80, 4);
    cell.GradeBadge = &AddSprite(row, "GradeBadge", "ui_build_grade_c", -470, 26, 48, 35, 6);
    cell.Name = &AddText(row, "Name", 28, Ink, -330, 18, 220);
    AddSprite(row, "PieceIcon", PieceIcon, -400, -20, 32, 32, 4);
    cell.Pieces = &AddText(row, "Pieces", 24, Ink, -290, -20, 180, UI::Label::Alignment::Left);
    cell.SameGradeButton
        = &AddButton(row, "SameGradeButton", GreenButton, 105, 0, 300, 70, [&cell] { cell.ExchangeSame(); }, PieceIcon);
    cell.SameGradeButtonLabel = &CaptionOf(*cell.SameGradeButton);
    cell.HigherGradeButton = &AddButton(
        row, "HigherGradeButton", BlueButton, 420, 0, 300, 70, [&cell] { cell.ExchangeHigher(); }, PieceIcon);
    cell.HigherGradeButtonLabel = &CaptionOf(*cell.HigherGradeButton);
}

QMViewController::IReuseCellData* PieceExchangePopupCell::Data() const
{
    return m_data.get();
}

void PieceExchangePopupCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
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

void PieceExchangePopupCell::exchange(bool isHigher)
{
    const float now = Engine::Time::RealtimeSinceStartup();
    if (m_data == nullptr || now - lastExchangedTime < PressSpacing) {
        return;
    }
    lastExchangedTime = now;
    const std::optional<std::string> result = m_data->DoExchange(isHigher);
    if (!result) {
        return;
    }
    PieceExchangeResult::Show(*result);
    if (PieceExchangePopup* popup = PieceExchangePopup::Instance()) {
        popup->Grid->UpdateAllCellData();
    }
}

} // namespace View
