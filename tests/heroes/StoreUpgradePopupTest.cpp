/*
 * Drives the store upgrade popup of one Warrior store through its three pages: normal, enhanced
 * and unique hero. A test sets the store's levels and the wallet directly, opens a page, presses a
 * button or calls its handler, answers the question if one comes, and then compares status, money
 * and labels. Fakes of the hero and town shops record which shop a refused purchase leads to.
 * Changes made behind the popup's back show only after a redraw call or some frames, so the order
 * of setting, redrawing and reading matters.
 */
#include <string>
#include <vector>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/StoreType.h"
#include "data/tables/ValorkeepDataRow.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/model/SecValueIntLevelTuner.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroStat.h"
#include "heroes/popup/EnhancedHeroUpgradeButton.h"
#include "heroes/popup/EquipmentUpgradePopup.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/StoreUpgradePopup.h"
#include "heroes/popup/UniqueheroUpgradeButton.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/YesOrNoPopup.h"
#include "tests/heroes/HeroLinkFakes.h"
#include "tests/heroes/HeroPopupFixture.h"
#include "tests/town/TownLinkFakes.h"

namespace {

namespace HeroClass = Model::HeroClass;

using namespace HeroesTest;
using Model::StoreType;
using View::StoreUpgradePopup;
using Row = Model::ValorkeepDataRow;

// The base fixture supplies the taps, frames and sounds; one Warrior store is added here, and the
// popups open on that class.
class StoreUpgradePopupTest : public HeroPopupFixture {
protected:
    StoreUpgradePopupTest() { AddStore(StoreType::Warrior); }

    StoreUpgradePopup& open(int page, bool overShop = false)
    {
        // Page 0 is the normal hero, 1 the enhanced and 2 the unique one. With overShop the popup
        // is opened as if above the shop, which changes its figures' layer and drops the offers to
        // go shopping.
        StoreUpgradePopup* popup = StoreUpgradePopup::Show(HeroClass::Warrior, page, overShop);
        EXPECT_NE(popup, nullptr);
        Settle();
        return *popup;
    }
    // The open question, answered yes or no; false when none was asked.
    bool answer(bool yes)
    {
        auto* question = dynamic_cast<View::YesOrNoPopup*>(View::PopupManager::instance().TopPopup());
        if (question == nullptr) {
            return false;
        }
        yes ? question->Confirm() : question->Cancel();
        Settle();
        return true;
    }
    // Looks only at the top popup and leaves the question standing, unlike answer().
    bool asking() const
    {
        return dynamic_cast<View::YesOrNoPopup*>(View::PopupManager::instance().TopPopup()) != nullptr;
    }
    static Model::CommonStatus& wallet() { return Model::CommonStatus::Instance(); }
    static std::int64_t piecePrice()
    {
        Model::HeroModel& heroes = Model::HeroModel::Instance();
        // The pieces needed at craftsmanship level 1, the level at which the store starts in these
        // tests.
        return heroes.getAccumulatedValue(Row::CraftmanshipPiece, heroes.getDefaultData(HeroClass::Warrior), 1);
    }

    // Records the shops asked for: tab 0 when gems are short, tab 1 when gold or soul stones are,
    // and a separate count for chests.
    FakeHeroShop shop;
    TownTests::FakeTownShop townShop;
    // These two are references into the fake, so clearing them in a test clears the fake's own
    // record. They stand after it because members are initialised in order.
    std::vector<int>& shops = shop.tabs;
    int& chests = shop.chests;
};

TEST_F(StoreUpgradePopupTest, PagesWrapBothWaysButStandStillDuringTheTutorial)
{
    StoreUpgradePopup& popup = open(0);
    Tap(Find(popup.Owner(), "LeftButton"));
    EXPECT_EQ(popup.curPage, 2);
    EXPECT_EQ(popup.Title->PlainText(), "Unique Warrior Store");
    Tap(Find(popup.Owner(), "RightButton"));
    EXPECT_EQ(popup.curPage, 0);
    EXPECT_EQ(popup.Title->PlainText(), "Warrior Store");
    // Three steps to the right pass pages 1 and 2 and come back to 0.
    popup.RightButton();
    popup.RightButton();
    popup.RightButton();
    EXPECT_EQ(popup.curPage, 0);

    wallet().SetTutorialState(5);
    popup.RightButton();
    popup.LeftButton();
    EXPECT_EQ(popup.curPage, 0);
}

TEST_F(StoreUpgradePopupTest, GoldUpgradesPayAndRedrawOrDoNothing)
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    // The weapon price at level 1, which is the level each case sets before it opens the popup.
    const std::int64_t price
        = heroes.getAccumulatedValue(Row::WeaponPrice, heroes.getDefaultData(HeroClass::Warrior), 1);
    struct Case {
        const char* name;
        std::int64_t gold;
        int tutorial;
        int level;
    };
    const Case cases[] = {
        {"enough gold", price, 21, 2},
        {"too little gold", price - 1, 21, 1},
        {"the tutorial's piece step", price, View::HeroPopupKit::TutorialPieceUpgrade, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(StoreType::Warrior).WeaponLV.SetValue(1);
        wallet().Gold.SetValue(c.gold);
        StoreUpgradePopup& popup = open(0);
        // The button follows the gold alone, so it is on in the tutorial case too. There the
        // refusal comes from the tutorial state, which is set only after the popup has opened.
        EXPECT_EQ(popup.WeaponUpButton->IsButtonEnabled(), c.gold >= price);
        const std::string damage = popup.WeaponEffect->PlainText();
        const std::string next = popup.WeaponEffectNext->PlainText();
        wallet().SetTutorialState(c.tutorial);
        Audio().ClearEvents();
        popup.UpgradeWeapon();
        EXPECT_EQ(Store(StoreType::Warrior).WeaponLV.Value(), c.level);
        EXPECT_EQ(popup.WeaponLv->PlainText(), "Lv " + std::to_string(c.level));
        // Level 2 expects one upgrade sound and level 1 expects none, so the level less one serves
        // as the count.
        EXPECT_EQ(Played(View::SoundType::Upgrade), c.level - 1);
        if (c.level == 2) {
            // The effect now shown must be the one announced before the upgrade. The arrow and its
            // space are cut off by their length in bytes, because the arrow takes more than one.
            EXPECT_EQ("Damage : " + next.substr(std::string("→ ").size()), popup.WeaponEffect->PlainText());
            EXPECT_EQ(wallet().Gold.Value(), 0);
        } else {
            EXPECT_EQ(popup.WeaponEffect->PlainText(), damage);
        }
        // Back to 21 before closing, since the tutorial can keep the popup open and it would then
        // stay for the next case.
        wallet().SetTutorialState(21);
        popup.ClosePopup();
        Settle();
    }
}

TEST_F(StoreUpgradePopupTest, ShortCraftsmanshipAsksWhereToGetMoreUnlessOverTheShop)
{
    struct Case {
        const char* name;
        std::int64_t pieces;
        bool overShop;
        int chests;
        std::vector<int> shops;
    };
    // The wallet is the same in all four cases and short of gold. Without pieces the chests are
    // offered, so pieces are looked at before gold; with enough pieces the offer is the shop's tab
    // 1.
    const Case cases[] = {
        {"pieces short", 0, false, 1, {}},
        {"gold short", piecePrice(), false, 0, {1}},
        {"pieces short over the shop", 0, true, 0, {}},
        {"gold short over the shop", piecePrice(), true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through all the cases, so the record of one must not count for the
        // next.
        chests = 0;
        shops.clear();
        Store(StoreType::Warrior).Piece.SetValue(c.pieces);
        StoreUpgradePopup& popup = open(0, c.overShop);
        EXPECT_EQ(Find(popup.Owner(), "BlackPanel").ActiveSelf(), c.overShop);
        popup.UpgradeCraftmanship();
        Settle();
        EXPECT_EQ(asking(), !c.overShop);
        if (asking()) {
            answer(true);
        }
        EXPECT_EQ(chests, c.chests);
        EXPECT_EQ(shops, c.shops);
        EXPECT_EQ(Store(StoreType::Warrior).CraftmanshipLV.Value(), 1);
        View::PopupManager::instance().CloseAllPopup();
        Settle();
    }
}

TEST_F(StoreUpgradePopupTest, CraftsmanshipAtItsTopIsClosedOnEveryPage)
{
    // 300 is the top level. Gold and pieces are plentiful, so that nothing but the level can close
    // the button.
    Store(StoreType::Warrior).CraftmanshipLV.SetValue(300);
    wallet().Gold.SetValue(4'000'000'000'000'000);
    Store(StoreType::Warrior).Piece.SetValue(1'000'000);
    StoreUpgradePopup& popup = open(0);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(popup.LevelPrice->PlainText(), "Max");
        EXPECT_FALSE(popup.CraftmanUpButton->IsButtonEnabled());
        popup.RightButton();
    }
    // Calls the handler past the disabled button: it has to stop at the top by itself.
    popup.UpgradeCraftmanship();
    EXPECT_EQ(Store(StoreType::Warrior).CraftmanshipLV.Value(), 300);
}

TEST_F(StoreUpgradePopupTest, ThePieceBarHidesAtNoneAndFillsAtEnough)
{
    // No pieces hide the bar instead of drawing it empty. Three times the price still fills it to
    // 1 and not to 3.
    for (const auto& [pieces, shown, ratio] :
        std::vector<std::tuple<std::int64_t, bool, float>>{{0, false, 0}, {piecePrice() * 3, true, 1}}) {
        Store(StoreType::Warrior).Piece.SetValue(pieces);
        StoreUpgradePopup& popup = open(0);
        EXPECT_EQ(popup.ProgressBar->Owner().ActiveSelf(), shown);
        if (shown) {
            EXPECT_FLOAT_EQ(popup.ProgressBar->FillAmount(), ratio);
        }
        popup.ClosePopup();
        Settle();
    }
    // Nothing left to pay for draws full.
    EXPECT_FLOAT_EQ(View::HeroPopupKit::BarRatio(5, 0), 1.0f);
    EXPECT_FLOAT_EQ(View::HeroPopupKit::BarRatio(5, -3), 1.0f);
}

TEST_F(StoreUpgradePopupTest, TheUniqueLevelPanelShowsNoBonusBeforeTheFirstLevel)
{
    // Opening the unique hero leaves its level at 0, which the panel shows as "Lv 1".
    Store(StoreType::Warrior).UniqueOpen();
    StoreUpgradePopup& popup = open(2);
    const auto& tuner = Model::CommonHeader::Instance().UniqueHeroBalances.at(0);
    ASSERT_NE(tuner.GetEffect(0), 0) << "the table's first effect would otherwise show";
    // At level 0 the present bonus must read +0% even though the table has a nonzero effect for 0.
    // The value after the arrow is the effect of level 1.
    EXPECT_EQ(popup.LevelEffect->PlainText(),
        "Damage +0% → +" + std::to_string(tuner.GetEffect(1)) + "%\nHP +0% → +" + std::to_string(tuner.GetEffect(1))
            + "%");
    EXPECT_EQ(popup.LevelLv->PlainText(), "Lv 1");
}

TEST_F(StoreUpgradePopupTest, TheTutorialKeepsThePopupOpenWhileAnUpgradeIsAffordable)
{
    StoreUpgradePopup& popup = open(0);
    wallet().SetTutorialState(18);
    // Enough gold for an upgrade, so in state 18 the back key must not close the popup.
    wallet().Gold.SetValue(1'000'000);
    View::PopupManager::instance().AndroidBackKeyPopupCheck();
    Settle();
    EXPECT_EQ(StoreUpgradePopup::Instance(), &popup);
    // Without gold the tutorial's upgrade cannot be paid, and a popup that still refused to close
    // would leave the player stuck in it.
    wallet().Gold.SetValue(0);
    popup.ClosePopup();
    Settle();
    EXPECT_EQ(StoreUpgradePopup::Instance(), nullptr);
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(StoreUpgradePopupTest, TheEnhancedHeroIsBoughtAfterAQuestionThenLevelledForGems)
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    // The build price of the Warrior's row for store level 1 is what the enhanced hero costs.
    const std::int64_t price = heroes.getDataLevel(HeroClass::Warrior, 0, 1).BuildPrice.Value();
    StoreUpgradePopup& popup = open(1);
    View::EnhancedHeroUpgradeButton& button = *popup.EnhandedUpgradeButton;
    EXPECT_TRUE(Find(popup.Owner(), "UnknownUniqueHero").ActiveSelf());

    // Too few gems: the gem shop is offered.
    wallet().MagicStone.SetValue(price - 1);
    // The wallet was changed directly, so Show redraws the button before its label is read.
    button.Show(HeroClass::Warrior);
    EXPECT_EQ(button.Progress->PlainText(), std::to_string(price - 1) + "/" + std::to_string(price));
    Tap(button.Owner());
    Settle();
    ASSERT_TRUE(answer(true));
    // Yes leads to tab 0 of the shop and buys nothing, so the store level stays 0.
    EXPECT_EQ(shops, std::vector<int>{0});
    EXPECT_EQ(Store(StoreType::Warrior).GetLevel(), 0);

    // Enough: asked first, and a double tap asks once.
    wallet().MagicStone.SetValue(price + 1000);
    button.Show(HeroClass::Warrior);
    Tap(button.Owner());
    Tap(button.Owner());
    Settle();
    // The two are the store upgrade popup and a single question, although the button was tapped
    // twice.
    EXPECT_EQ(OpenPopups(), 2);
    ASSERT_TRUE(answer(true));
    // The popup picks up the new store level in its frames, not within the answer.
    Frames(2);
    EXPECT_EQ(Store(StoreType::Warrior).GetLevel(), 1);
    EXPECT_EQ(wallet().MagicStone.Value(), 1000);
    EXPECT_FALSE(Find(popup.Owner(), "UnknownUniqueHero").ActiveSelf());
    EXPECT_TRUE(popup.m_animations[1].IsShown());
    EXPECT_TRUE(popup.EnhancedUpgradeLevel->Owner().GetTransform().Parent()->Owner().ActiveSelf());
    EXPECT_EQ(popup.EnhancedUpgradeLevel->PlainText(), "Lv 1");

    // Then gem levels, straight away.
    const int gemPrice = heroes.GemLevelupPrice(HeroClass::Warrior);
    // The price is read before the tap, as the tap itself raises the level. No question comes
    // between, so level and wallet have changed as soon as the tap returns. GemUpgrade counts from
    // 0 and is shown one higher: 1 reads "Lv 2".
    Tap(button.Owner());
    EXPECT_EQ(Store(StoreType::Warrior).GemUpgrade.Value(), 1);
    EXPECT_EQ(wallet().MagicStone.Value(), 1000 - gemPrice);
    Frames(1);
    EXPECT_EQ(popup.EnhancedUpgradeLevel->PlainText(), "Lv 2");

    // At the last gem level the button reads MAX and does nothing.
    Store(StoreType::Warrior).GemUpgrade.SetValue(1000);
    button.Show(HeroClass::Warrior);
    EXPECT_EQ(button.UpgradeEffect->PlainText(), "MAX");
    EXPECT_FALSE(button.Bar.Frame->Owner().ActiveSelf());
    const std::int64_t gems = wallet().MagicStone.Value();
    // The gems left over must stay as they are, since at the last level there is nothing to buy.
    button.TouchButton();
    EXPECT_EQ(wallet().MagicStone.Value(), gems);
}

TEST_F(StoreUpgradePopupTest, EachPageShowsItsHeroStandingOnceTheStoreHasIt)
{
    StoreUpgradePopup& popup = open(0);
    ExpectStanding(popup.m_animations[0], "Heros/Warrior", "normal");
    EXPECT_EQ(popup.m_animations[0].Figure()->SortingLayer(), "Skeleton");
    EXPECT_FALSE(popup.m_animations[1].IsShown());
    EXPECT_FALSE(popup.m_animations[2].IsShown());

    // Tiers not owned yet stand in as the unknown hero, until the store has them.
    popup.RightButton();
    EXPECT_FALSE(popup.m_animations[0].IsShown());
    EXPECT_FALSE(popup.m_animations[1].IsShown());
    EXPECT_TRUE(popup.UnknownUniqueHero->ActiveSelf());
    // The popup notices the new store level by itself within a frame and swaps the unknown hero
    // for the enhanced one.
    Store(StoreType::Warrior).SetStoreLV(1);
    Frames(1);
    EXPECT_FALSE(popup.UnknownUniqueHero->ActiveSelf());
    ExpectStanding(popup.m_animations[1], "Heros/Warrior", "enhanced");
    popup.RightButton();
    EXPECT_TRUE(popup.UnknownUniqueHero->ActiveSelf());
    Store(StoreType::Warrior).UniqueOpen();
    // For the unique tier the test asks for the redraw itself and reads the figure without running
    // a frame.
    popup.updateAll();
    ExpectStanding(popup.m_animations[2], "Heros/Unique/UniqueWarrior");
}

TEST_F(StoreUpgradePopupTest, AnEpicStoresHeroWearsItsGradeAndOverTheShopStandsAboveIt)
{
    Store(StoreType::Warrior).SetStoreGrade(1);
    StoreUpgradePopup& popup = open(0, true);
    ExpectStanding(popup.m_animations[0], "Heros/Warrior", "epic");
    // All three figures move to the "Character" layer, the hidden ones too, so turning a page over
    // the shop cannot bring one up on the usual "Skeleton" layer.
    for (const View::PopupFigure& hero : popup.m_animations) {
        EXPECT_EQ(hero.Figure()->SortingLayer(), "Character");
        EXPECT_EQ(hero.Figure()->SortingOrder(), 1);
    }
}

TEST_F(StoreUpgradePopupTest, WithTheShopOpenTheEnhancedHeroIsBoughtWithoutAQuestion)
{
    // The town's shop reports itself open. That is what skips the question here, so a single press
    // pays and raises the store to level 1.
    townShop.open = true;
    wallet().MagicStone.SetValue(100'000);
    StoreUpgradePopup& popup = open(1, true);
    popup.EnhandedUpgradeButton->TouchButton();
    EXPECT_FALSE(asking());
    EXPECT_EQ(Store(StoreType::Warrior).GetLevel(), 1);
}

TEST_F(StoreUpgradePopupTest, TheUniqueHeroNeedsItsConditionThenSoulStones)
{
    StoreUpgradePopup& popup = open(2);
    View::UniqueheroUpgradeButton& button = *popup.UniqueUpgradeButton;
    EXPECT_TRUE(button.NeedShowCondition());
    EXPECT_TRUE(button.ConditionPanel->ActiveSelf());
    EXPECT_FALSE(popup.EquipWeaponUpButton->ActiveSelf()) << "no equipment grades before the condition is met";

    // Pressed ten times within two seconds with the condition unmet: one toast.
    const std::size_t toasts = View::ToastMessage::PendingMessages().size();
    for (int i = 0; i < 10; ++i) {
        Tap(button.Owner());
        Frames(10);
    }
    EXPECT_EQ(View::ToastMessage::PendingMessages().size(), toasts + 1);
    EXPECT_EQ(View::ToastMessage::PendingMessages().back(), "Raise weapon, armour and craftsmanship first!");

    Model::StoreStatus& warrior = Store(StoreType::Warrior);
    // These three levels meet the condition. 159 soul stones are one below the price of 160, so
    // the refusal that follows can only come from the stones.
    warrior.WeaponLV.SetValue(200);
    warrior.ArmorLV.SetValue(200);
    warrior.CraftmanshipLV.SetValue(20);
    wallet().SoulStone.SetValue(159);
    // The levels were set behind the popup's back; the redraw hides the condition panel and brings
    // up the equipment button.
    popup.updateAll();
    EXPECT_FALSE(button.ConditionPanel->ActiveSelf());
    EXPECT_TRUE(popup.EquipWeaponUpButton->ActiveSelf());
    button.ButtonClick();
    Settle();
    ASSERT_TRUE(answer(true)) << "short of soul stones, the shop is offered";
    EXPECT_EQ(shops, std::vector<int>{1});
    EXPECT_FALSE(warrior.IsUniqueOpened());

    // 160 are paid and 5 remain. With enough stones the hero opens at the press, without a
    // question, and the label then counts the 5 towards the first level's price.
    wallet().SoulStone.SetValue(160 + 5);
    button.ButtonClick();
    EXPECT_TRUE(warrior.IsUniqueOpened());
    EXPECT_EQ(wallet().SoulStone.Value(), 5);
    EXPECT_TRUE(popup.m_animations[2].IsShown());
    const auto& tuner = Model::CommonHeader::Instance().UniqueHeroBalances.at(0);
    EXPECT_EQ(button.OnButtonLabel->PlainText(), "+" + std::to_string(tuner.GetEffect(1)) + "%");
    EXPECT_EQ(button.ProgressLabel->PlainText(), "5/" + std::to_string(tuner.GetPrice(0)));

    // Soul stones earned elsewhere move the bar at the next physics step.
    wallet().SoulStone.SetValue(tuner.GetPrice(0));
    // Show is not called here: the frames alone must bring the bar to the new amount. The wallet
    // equals the price, so the ratio is 1.
    Frames(2);
    EXPECT_FLOAT_EQ(button.Bar.Ratio(), 1.0f);
    button.ButtonClick();
    EXPECT_EQ(warrior.UniqueLevel(), 1);
    EXPECT_EQ(popup.LevelLv->PlainText(), "Lv 2");

    // MaxLevel is the last level that exists. The label reads MAX there, and a press must not go
    // beyond it.
    warrior.uniqueLevel.SetValue(tuner.MaxLevel());
    button.Show(HeroClass::Warrior);
    EXPECT_EQ(button.OnButtonLabel->PlainText(), "MAX");
    button.ButtonClick();
    EXPECT_EQ(warrior.UniqueLevel(), tuner.MaxLevel());
}

TEST_F(StoreUpgradePopupTest, EquipmentGradesAreBoughtWithSoulStonesAfterOneQuestion)
{
    StoreUpgradePopup& popup = open(0);
    // Prices are read from the level tuner of the popup's own first stat, the weapon, so the test
    // follows the table.
    const auto& tuner = *popup.m_statPairs[0].first->Stat().EquipmentLevelTuner();
    popup.EquipmentWeaponUpgrade();
    Settle();
    auto* equipment = dynamic_cast<View::EquipmentUpgradePopup*>(View::PopupManager::instance().TopPopup());
    ASSERT_NE(equipment, nullptr);
    // At grade 0 there is no present grade to show, so the left side is hidden and the right side
    // names the grade on offer.
    EXPECT_FALSE(equipment->LeftGrade->Owner().ActiveSelf());
    EXPECT_EQ(equipment->RightGrade->PlainText(), "+1");
    EXPECT_EQ(
        equipment->Price->PlainText(), Platform::StringFormat::Format("{0:#,##0}", {std::int64_t{tuner.GetPrice(0)}}));

    // Short: nothing, not even a question.
    wallet().SoulStone.SetValue(tuner.GetPrice(0) - 1);
    // Unlike the store upgrade popup, this one makes no offer to visit the shop.
    equipment->Upgrade();
    Settle();
    EXPECT_FALSE(asking());

    // Enough: one question for a double tap; no keeps everything.
    wallet().SoulStone.SetValue(tuner.GetPrice(0));
    Tap(Find(equipment->Owner(), "UpgradeButton"));
    Tap(Find(equipment->Owner(), "UpgradeButton"));
    Settle();
    // The three are the store upgrade popup, the equipment popup and one question for both taps.
    EXPECT_EQ(OpenPopups(), 3);
    ASSERT_TRUE(answer(false));
    EXPECT_EQ(Store(StoreType::Warrior).WeaponGradeForNormalHero().Value(), 0);
    // Soul stones spent while the question stands: yes buys nothing.
    equipment->Upgrade();
    Settle();
    // One stone is missing when the yes arrives. The price has to be checked again at the answer,
    // so grade and wallet stay as they were.
    wallet().SoulStone.SetValue(tuner.GetPrice(0) - 1);
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(Store(StoreType::Warrior).WeaponGradeForNormalHero().Value(), 0);
    EXPECT_EQ(wallet().SoulStone.Value(), tuner.GetPrice(0) - 1);
    wallet().SoulStone.SetValue(tuner.GetPrice(0));
    equipment->Upgrade();
    Settle();
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(Store(StoreType::Warrior).WeaponGradeForNormalHero().Value(), 1);
    EXPECT_EQ(wallet().SoulStone.Value(), 0);
    EXPECT_EQ(equipment->LeftGrade->PlainText(), "+1");
    EXPECT_EQ(equipment->RightGrade->PlainText(), "+2");
    EXPECT_EQ(popup.WeaponGrade->PlainText(), "+1") << "the store upgrade popup redrew its weapon";

    // The last step: both sides show the top grade and the price MAX; further presses do nothing.
    const int top = tuner.MaxLevel();
    // GetPrice(n) is the price of going from grade n to n + 1. The stones for top - 1 therefore
    // pay exactly the last step, and updateInfo redraws the popup for the grade set here.
    Store(StoreType::Warrior).WeaponGradeForNormalHero().SetValue(top - 1);
    wallet().SoulStone.SetValue(tuner.GetPrice(top - 1));
    equipment->updateInfo();
    EXPECT_EQ(equipment->RightGrade->PlainText(), "+" + std::to_string(top));
    equipment->Upgrade();
    Settle();
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(equipment->LeftGrade->PlainText(), "+" + std::to_string(top));
    EXPECT_EQ(equipment->RightGrade->PlainText(), "+" + std::to_string(top));
    EXPECT_EQ(equipment->Price->PlainText(), "MAX");
    equipment->Upgrade();
    Settle();
    EXPECT_FALSE(asking());
    EXPECT_EQ(popup.EquipWeaponUpButtonLabel->PlainText(), "MAX");

    // At the top grade the store upgrade popup's button opens nothing.
    equipment->ClosePopup();
    Settle();
    // The count is taken after the equipment popup has closed, so an equal count means that the
    // press opened nothing.
    const int open = OpenPopups();
    popup.EquipmentWeaponUpgrade();
    Settle();
    EXPECT_EQ(OpenPopups(), open);
}

} // namespace
