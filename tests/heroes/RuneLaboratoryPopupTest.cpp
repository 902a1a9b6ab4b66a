/*
 * Drives the rune sheet, the coin research sheet and the laboratory popup that leads to them. The
 * tests fill the wallet, tap a button and step frames, then compare the model, the labels, the
 * sounds and the effects recorded by a fake link. An upgrade or research changes the model and
 * wallet first and shows its outcome about a second later, with a touch block over the popup in
 * between. The checks are therefore placed on both sides of that second.
 */
#include <string>
#include <vector>

#include "data/CommonStatus.h"
#include "data/StoreStatus.h"
#include "data/tables/RuneDataFile.h"
#include "engine/Find.h"
#include "engine/ui/Label.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/RuneModel.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "heroes/popup/CoinResearchPopup.h"
#include "heroes/popup/CoinResearchPopupCell.h"
#include "heroes/popup/LaboratoryPopup.h"
#include "heroes/popup/RuneManageCell.h"
#include "heroes/popup/RuneManageCellData.h"
#include "heroes/popup/RuneManagePopup.h"
#include "shell/popup/PopupManager.h"
#include "tests/heroes/HeroLinkFakes.h"
#include "tests/heroes/HeroPopupFixture.h"
#include "tests/support/FakeShellLinks.h"

namespace {

using namespace HeroesTest;
using Model::Rune;
using Model::StoreType;
using View::IHeroPopupEffectsLink;

class RuneLaboratoryPopupTest : public HeroPopupFixture {
protected:
    // Gathers the grid's cells of one type in the order the grid walks them. Cells without data or
    // switched off are left out, so the size of the result is the number of rows in use.
    template <typename Cell> std::vector<Cell*> cells(QMViewController::UIReuseGrid& grid)
    {
        std::vector<Cell*> shown;
        grid.IterateAction([&](QMViewController::UIReuseScrollViewCell& cell) {
            if (auto* typed = dynamic_cast<Cell*>(&cell);
                typed != nullptr && cell.Data() != nullptr && cell.Owner().ActiveSelf()) {
                shown.push_back(typed);
            }
        });
        return shown;
    }
    static Model::CommonStatus& wallet() { return Model::CommonStatus::Instance(); }
    // Frames of 1/64 s that make up real seconds.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 64) + 1); }

    FakePopupEffects played;
    // A reference into the fake above, which must be declared first so that it exists when this is
    // bound.
    std::vector<int>& effects = played.effects;
};

TEST_F(RuneLaboratoryPopupTest, RuneBonusesReadAsTheSheetShowsThem)
{
    // Stored bonuses are scaled by rune: the critical rate is divided by 1000 (1500 reads 1.5%),
    // move speed is multiplied by 10 (3 reads 30) and attack speed is divided by 10 (50 reads 5).
    // HP and gold profit are shown as they are, as percentages.
    const std::vector<std::tuple<Rune, int, std::string>> cases{{Rune::CriticalRate, 1500, "+ 1.5%"},
        {Rune::MoveSpeed, 3, "+ 30"}, {Rune::AttackSpeed, 50, "+ 5"}, {Rune::HP, 7, "+ 7%"},
        {Rune::GoldProfit, 15, "+ 15%"}};
    for (const auto& [rune, value, text] : cases) {
        EXPECT_EQ(View::RuneManageCell::EffectText(rune, value), text) << value;
    }
}

TEST_F(RuneLaboratoryPopupTest, ARuneUpgradePaysThenRevealsItsRuneAfterASecond)
{
    // One store gives the sheet exactly one row, which the size check below counts on.
    AddStore(StoreType::Warrior);
    const Model::RuneData& price = *Model::RuneModel::Instance().GetRuneData(0, 0);
    wallet().Gold.SetValue(price.NeedGold.Value());
    wallet().Rune.SetValue(price.NeedRunes.Value() - 1);
    View::RuneManagePopup* popup = View::RuneManagePopup::Open();
    ASSERT_NE(popup, nullptr);
    Settle();
    std::vector<View::RuneManageCell*> rows = cells<View::RuneManageCell>(*popup->Grid);
    ASSERT_EQ(rows.size(), 1u);
    View::RuneManageCell& row = *rows.front();
    EXPECT_FALSE(row.UpgradeButton->IsButtonEnabled()) << "one rune stone short";
    // Called directly, past the disabled button, to show that the upgrade itself also refuses when
    // a stone is missing.
    row.Upgrade();
    EXPECT_EQ(Store(StoreType::Warrior).GetTotalRuneLevel(), 0);

    // Rune stones alone do not wake the row; gold does, at the next late frame.
    wallet().Rune.SetValue(price.NeedRunes.Value());
    Frames(1);
    EXPECT_FALSE(row.UpgradeButton->IsButtonEnabled());
    // The extra coin is there to change the gold, and it is what remains once the price is paid.
    wallet().Gold.Add(1);
    Frames(1);
    ASSERT_TRUE(row.UpgradeButton->IsButtonEnabled());

    // Clears earlier sounds so that the counts at the end cover this upgrade alone.
    Audio().ClearEvents();
    Tap(row.UpgradeButton->Owner());
    EXPECT_EQ(Store(StoreType::Warrior).GetTotalRuneLevel(), 1);
    EXPECT_EQ(wallet().Gold.Value(), 1);
    EXPECT_EQ(wallet().Rune.Value(), 0);
    EXPECT_EQ(row.TotalLevel->PlainText(), "Lv. 1");
    EXPECT_EQ(popup->RemainRune->Text(), ":" + std::string(21, ' ') + "0  ");
    EXPECT_TRUE(Find(popup->Owner(), "TouchBlock").ActiveSelf());
    // One effect for the rune that rose and six fake ones for the others make seven, so the
    // effects alone do not tell which rune it was until the reveal.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), IHeroPopupEffectsLink::EffectRuneUpgrade), 1);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), IHeroPopupEffectsLink::EffectRuneUpgradeFake), 6);
    // The rune is drawn at random, so the test looks for the one whose level became 1.
    // NumberOfRunes marks that none was found.
    Rune raised = Rune::NumberOfRunes;
    for (int i = 0; i < 7; ++i) {
        if (Store(StoreType::Warrior).GetRuneLevel(static_cast<Rune>(i)) == 1) {
            raised = static_cast<Rune>(i);
        }
    }
    ASSERT_NE(raised, Rune::NumberOfRunes);
    // The model already holds the new level here, but the label must keep its old text until the
    // reveal.
    const std::string before = row.Effects[static_cast<std::size_t>(raised)]->PlainText();
    Seconds(0.5f);
    EXPECT_EQ(row.Effects[static_cast<std::size_t>(raised)]->PlainText(), before) << "still hidden";
    // 33 frames and then 39 make 72, or 1.125 s, which is just past the one-second reveal.
    Seconds(0.6f);
    EXPECT_FALSE(Find(popup->Owner(), "TouchBlock").ActiveSelf());
    EXPECT_EQ(row.Effects[static_cast<std::size_t>(raised)]->PlainText(),
        View::RuneManageCell::EffectText(raised, Model::RuneModel::Instance().GetRuneBonus(0, raised)));
    EXPECT_EQ(Played(View::SoundType::RuneUpgrade), 2);
    EXPECT_EQ(Played(View::SoundType::Upgrade), 1);
}

TEST_F(RuneLaboratoryPopupTest, TheLaboratoryDoorLeadsToEitherSheet)
{
    TestSupport::FakeShellRankings rankings;
    // The badge shows until the laboratory hides it.
    const auto ranking = [&rankings] { return rankings.badge.empty() || rankings.badge.back(); };
    for (const char* door : {"RuneButton", "CoinButton"}) {
        SCOPED_TRACE(door);
        View::LaboratoryPopup* lab = View::LaboratoryPopup::Open();
        ASSERT_NE(lab, nullptr);
        Settle();
        EXPECT_FALSE(ranking());
        Tap(Find(lab->Owner(), door));
        // The second tap on the same door must not open a second sheet; one open popup is expected
        // below.
        Tap(Find(lab->Owner(), door));
        Settle();
        EXPECT_TRUE(ranking());
        EXPECT_EQ(OpenPopups(), 1);
        View::PopupBase* top = View::PopupManager::instance().TopPopup();
        EXPECT_TRUE(std::string(door) == "RuneButton" ? dynamic_cast<View::RuneManagePopup*>(top) != nullptr
                                                      : dynamic_cast<View::CoinResearchPopup*>(top) != nullptr);
        // Closes the sheet so that the second door starts from no open popup and the count of 1
        // holds again.
        View::PopupManager::instance().CloseAllPopup();
        Settle();
    }
}

TEST_F(RuneLaboratoryPopupTest, ResearchPaysFirstThenSucceedsOrFailsOnItsRoll)
{
    Model::CoinResearchModel& lab = Model::CoinResearchModel::Instance();
    const auto item = Model::CoinResearch::Dungeon;
    View::CoinResearchPopup* popup = View::CoinResearchPopup::Open();
    ASSERT_NE(popup, nullptr);
    Settle();
    std::vector<View::CoinResearchPopupCell*> rows = cells<View::CoinResearchPopupCell>(*popup->Grid);
    ASSERT_FALSE(rows.empty());
    View::CoinResearchPopupCell& row = *rows.front();
    ASSERT_EQ(static_cast<const View::CoinResearchPopupCellData*>(row.Data())->m_type, item);
    EXPECT_FALSE(row.UpgradeButton->IsButtonEnabled());
    EXPECT_EQ(row.Level->PlainText(), "Lv. 0");
    EXPECT_EQ(row.Probability->PlainText(), std::to_string(lab.UpgradeProbability(item)) + "%");

    // Money arriving enables the row at the next physics step.
    int levels = 0;
    int failures = 0;
    for (int attempt = 0; attempt < 12; ++attempt) {
        // The price is asked for again on each attempt because a success may change it. Giving
        // exactly that much lets the wallet end at 0 after one payment.
        wallet().Gold.SetValue(lab.NeedGold(item));
        wallet().Coin.SetValue(lab.NeedCoin(item));
        Frames(2);
        ASSERT_TRUE(row.UpgradeButton->IsButtonEnabled());
        effects.clear();
        Audio().ClearEvents();
        const int before = lab.Level(item);
        Tap(row.UpgradeButton->Owner());
        // Falls into the reveal of the first tap and must have no effect of its own.
        Tap(row.UpgradeButton->Owner());
        EXPECT_TRUE(Find(popup->Owner(), "TouchBlock").ActiveSelf());
        // 68 frames, about 1.06 s, carry the row past its reveal.
        Seconds(1.05f);
        EXPECT_FALSE(Find(popup->Owner(), "TouchBlock").ActiveSelf());
        EXPECT_EQ(wallet().Gold.Value(), 0) << "paid once, whatever the roll";
        EXPECT_EQ(wallet().Coin.Value(), 0);
        const bool won = lab.Level(item) == before + 1;
        // Fails if the level rises by more than one or drops, since either would count as not won
        // and yet differ from 0.
        EXPECT_EQ(lab.Level(item) - before, won ? 1 : 0);
        EXPECT_EQ(
            std::count(effects.begin(), effects.end(), IHeroPopupEffectsLink::EffectCoinResearchSuccess), won ? 1 : 0);
        EXPECT_EQ(Played(View::SoundType::CoinResearchFail), won ? 0 : 1);
        EXPECT_EQ(row.Level->PlainText(), "Lv. " + std::to_string(lab.Level(item)));
        levels += won ? 1 : 0;
        failures += won ? 0 : 1;
    }
    // Each attempt is a roll, so only one success in the twelve is asked for.
    EXPECT_GT(levels, 0);
}

} // namespace
