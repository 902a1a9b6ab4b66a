/*
 * Plays the piece exchange popup through its rows, buttons and labels and checks the piece
 * balances, texts and results that follow. The stored multiplier and the balances are set before
 * the popup opens, and rows are then looked up by class among the cells of the reuse grid. Time
 * moves only in counted frames, so the pause between presses and the life of a result are both
 * measured in them.
 */
#include <string>
#include <vector>

#include "data/tables/ValorkeepDataRow.h"
#include "engine/Find.h"
#include "engine/ui/Label.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "heroes/HeroModel.h"
#include "heroes/PieceExchangePopupCellData.h"
#include "heroes/popup/PieceExchangePopup.h"
#include "heroes/popup/PieceExchangePopupCell.h"
#include "heroes/popup/PieceExchangeResult.h"
#include "platform/prefs/Preferences.h"
#include "tests/heroes/HeroPopupFixture.h"

namespace {

using namespace HeroesTest;
using Model::StoreType;
using View::PieceExchangePopup;
using View::PieceExchangePopupCell;

class PieceExchangePopupTest : public HeroPopupFixture {
protected:
    PieceExchangePopup& open()
    {
        PieceExchangePopup* popup = PieceExchangePopup::Open();
        EXPECT_NE(popup, nullptr);
        Settle();
        return *popup;
    }
    // Matches a cell by the class in its data and also asks that it be active, because the grid's
    // walk can pass inactive cells. A class scrolled out of view may therefore not be found.
    PieceExchangePopupCell& row(PieceExchangePopup& popup, StoreType type)
    {
        PieceExchangePopupCell* found = nullptr;
        popup.Grid->IterateAction([&](QMViewController::UIReuseScrollViewCell& cell) {
            auto* data = dynamic_cast<Model::PieceExchangePopupCellData*>(cell.Data());
            if (data != nullptr && data->m_type == type && cell.Owner().ActiveSelf()) {
                found = dynamic_cast<PieceExchangePopupCell*>(&cell);
            }
        });
        if (found == nullptr) {
            // A reference cannot stand for "not found", so the exception ends the test here.
            throw std::runtime_error("no row");
        }
        return *found;
    }
    // Pieces of every class but the one given, summed.
    static std::int64_t othersPieces(StoreType except)
    {
        std::int64_t sum = 0;
        for (int type = 0; type < 22; ++type) {
            if (type != static_cast<int>(except)) {
                sum += Store(static_cast<StoreType>(type)).Piece.Value();
            }
        }
        return sum;
    }
    static int results() { return static_cast<int>(Engine::FindObjectsOfType<View::PieceExchangeResult>().size()); }
};

TEST_F(PieceExchangePopupTest, AnExchangeTradesAtTheMultiplierOncePerPress)
{
    Platform::Preferences::Instance().SetInt("PieceExchangeMultiple", 10);
    Store(StoreType::Warrior).Piece.SetValue(120);
    PieceExchangePopup& popup = open();
    EXPECT_EQ(popup.MultipleLabel->PlainText(), "X 10");
    PieceExchangePopupCell& warrior = row(popup, StoreType::Warrior);
    // A trade costs 5 pieces per unit of the multiplier within the grade and 10 for the next one:
    // 5 x 10 = 50 and 10 x 10 = 100, with 10 received either way.
    EXPECT_EQ(warrior.SameGradeButtonLabel->PlainText(), "50 pieces → 10");
    EXPECT_EQ(warrior.HigherGradeButtonLabel->PlainText(), "100 pieces → 10");
    EXPECT_TRUE(warrior.SameGradeButton->IsButtonEnabled());
    EXPECT_TRUE(warrior.HigherGradeButton->IsButtonEnabled());

    // Two presses within 0.2 s make one exchange.
    warrior.ExchangeSame();
    warrior.ExchangeSame();
    // 120 - 50 = 70; a second trade would have left 20.
    EXPECT_EQ(Store(StoreType::Warrior).Piece.Value(), 70);
    EXPECT_EQ(othersPieces(StoreType::Warrior), 10);
    EXPECT_EQ(warrior.Pieces->PlainText(), "70");
    EXPECT_EQ(results(), 1);
    EXPECT_FALSE(warrior.HigherGradeButton->IsButtonEnabled()) << "70 pieces do not pay 100";

    // 20 frames of 1/64 s are about 0.31 s, longer than the 0.2 s in which presses count as one.
    Frames(20);
    Tap(warrior.SameGradeButton->Owner());
    EXPECT_EQ(Store(StoreType::Warrior).Piece.Value(), 20);
    EXPECT_EQ(othersPieces(StoreType::Warrior), 20);
    EXPECT_EQ(results(), 2) << "several results may show at once";
    EXPECT_FALSE(warrior.SameGradeButton->IsButtonEnabled());

    // Each result rises, fades and goes.
    Frames(64 * 2);
    EXPECT_EQ(results(), 0);
}

TEST_F(PieceExchangePopupTest, AGradeAClassHasNoHigherGradeAndTheMultiplierWraps)
{
    StoreType gradeA = StoreType::Warrior;
    for (int type = 0; type < 22; ++type) {
        // Without a break the last match wins, which is the class the scroll to the end relies on.
        if (Model::HeroModel::Instance().getDefaultData(type).iHeroGrade == 2) {
            gradeA = static_cast<StoreType>(type);
        }
    }
    Store(gradeA).Piece.SetValue(1'000'000);
    Platform::Preferences::Instance().SetInt("PieceExchangeMultiple", 1000);
    PieceExchangePopup& popup = open();
    // The last grade-A class lies at the end of the list.
    popup.Grid->m_ReuseScrollView->SetDragAmount(0, 1);
    // The grid gets two frames to follow the drag, since row() finds active cells only.
    Frames(2);
    EXPECT_TRUE(row(popup, gradeA).SameGradeButton->IsButtonEnabled());
    EXPECT_FALSE(row(popup, gradeA).HigherGradeButton->IsButtonEnabled());
    // The cycle goes on from the stored 1000 to 10000, wraps to 1 and climbs to 10. Each press
    // must change the popup, the shared rate and the stored preference together.
    for (const int expected : {10000, 1, 10}) {
        popup.SetMultiple();
        EXPECT_EQ(popup.multiple, expected);
        EXPECT_EQ(Model::PieceExchangePopupCellData::ExchangeRate, expected);
        EXPECT_EQ(Platform::Preferences::Instance().GetInt("PieceExchangeMultiple", 0), expected);
    }
    EXPECT_EQ(row(popup, gradeA).SameGradeButtonLabel->PlainText(), "50 pieces → 10");
}

} // namespace
