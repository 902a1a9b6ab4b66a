/*
 * Plays the S-class hero popup from a closed class through opening, levelling and the last level,
 * and checks the card that appears when a condition is not met. A press on the purchase button
 * weighs the soul stones in the wallet and the unique marks of three material classes, then either
 * pays and redraws the popup or opens the condition card on top. The tests set those two inputs
 * first and read the labels, figures and status afterwards. The class on show is kept in a static
 * that survives the popup.
 */
#include <string>

#include "data/CommonStatus.h"
#include "data/SSClassHeroStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/SSClassHeroModel.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"
#include "heroes/popup/SSClassHeroConditionPopup.h"
#include "heroes/popup/SSClassHeroPopupItemCell.h"
#include "shell/popup/PopupFigure.h"
#include "shell/popup/PopupManager.h"
#include "tests/heroes/HeroPopupFixture.h"

namespace {

namespace HeroClass = Model::HeroClass;

using namespace HeroesTest;
using View::SClassHeroUpgradePopup;
using View::SSClassHeroConditionPopup;

class SClassHeroPopupTest : public HeroPopupFixture {
protected:
    // The chosen class is static and one test leaves it at 24, so every test starts again from the
    // Shield Bearer.
    SClassHeroPopupTest() { SClassHeroUpgradePopup::CurrentEnabledType = HeroClass::ShieldBearer; }

    SClassHeroUpgradePopup& open()
    {
        SClassHeroUpgradePopup* popup = SClassHeroUpgradePopup::Open();
        EXPECT_NE(popup, nullptr);
        Settle();
        return *popup;
    }
    Model::SSClassMaterial& material()
    {
        return Model::SSClassHeroModel::Instance().GetMaterialHolder(HeroClass::ShieldBearer);
    }
    // Every material class of the Shield Bearer with its unique hero at that mark.
    void materialsAt(int mark)
    {
        for (int slot = 0; slot < 3; ++slot) {
            // Marks count from 1 and the stored level from 0, so mark 10 is stored as 9.
            Model::StoreStatus& store = Store(material().Material(slot));
            store.uniqueLevel.SetValue(mark - 1);
        }
    }
    static Model::SSClassHeroStatus& status()
    {
        return *Model::ZadaradeveStatus::Instance().getSSClassStatus(HeroClass::ShieldBearer);
    }
    static Model::CommonStatus& wallet() { return Model::CommonStatus::Instance(); }
    // Null when no popup is on top or the top one is of another type, which lets a test ask
    // whether the card is showing.
    SSClassHeroConditionPopup* condition() const
    {
        return dynamic_cast<SSClassHeroConditionPopup*>(View::PopupManager::instance().TopPopup());
    }
};

TEST_F(SClassHeroPopupTest, AClosedClassShowsWhatItNeedsInsteadOfOpening)
{
    // 100 stones are exactly the price of opening, so only the marks of 9 can hold the class back.
    wallet().SoulStone.SetValue(100);
    materialsAt(9);
    SClassHeroUpgradePopup& popup = open();
    EXPECT_EQ(popup.SSClassLevel->PlainText(), "Lv 0");
    EXPECT_EQ(popup.PurchaseButtonLabel->PlainText(), "Buy");
    EXPECT_TRUE(popup.UnknownImage->ActiveSelf());
    EXPECT_FALSE(popup.OpenedPanel->ActiveSelf());
    EXPECT_EQ(popup.ButtonProgress->PlainText(), "100/100");

    Tap(Find(popup.Owner(), "PurchaseButton"));
    Settle();
    ASSERT_NE(condition(), nullptr) << "a unique mark of 9 does not meet 10";
    EXPECT_FALSE(status().IsOpened());
    // A refused press takes no stones.
    EXPECT_EQ(wallet().SoulStone.Value(), 100);
    SSClassHeroConditionPopup& card = *condition();
    EXPECT_EQ(card.TopNeed->PlainText(), "100");
    EXPECT_EQ(card.TopRightPanel->SpriteName(), "ui_popup_2") << "the soul stones are there";
    for (int i = 0; i < 3; ++i) {
        // The marks fall short while the stones suffice, so these panels look disabled and the top
        // one does not: each condition is drawn for itself.
        EXPECT_EQ(card.RightPanels[static_cast<std::size_t>(i)]->SpriteName(), "ui_s_hero_middle_panel_disabled");
        EXPECT_EQ(card.Quantities[static_cast<std::size_t>(i)]->PlainText(), "Now 9/10");
        // The picture's name ends in the number of the material class.
        EXPECT_EQ(card.HeroImages[static_cast<std::size_t>(i)]->SpriteName(),
            "ui_unique_herocostume_" + std::to_string(static_cast<int>(material().Material(i))));
    }
    EXPECT_EQ(popup.SSClassAnim.Figure(), nullptr) << "a closed class shows none of its heroes";
    for (const View::PopupFigure& hero : popup.MaterialAnims) {
        EXPECT_EQ(hero.Figure(), nullptr);
    }
}

TEST_F(SClassHeroPopupTest, SoulStonesOpenAndLevelAClassWhoseMaterialsAreFarEnough)
{
    // Covers both payments to come: 130 - 100 = 30 after opening, then 30 - 30 = 0 after the first
    // level.
    wallet().SoulStone.SetValue(130);
    materialsAt(10);
    SClassHeroUpgradePopup& popup = open();
    popup.UpgradeButton();
    ASSERT_TRUE(status().IsOpened());
    EXPECT_EQ(wallet().SoulStone.Value(), 30);
    // The label is one above the stored level: an opened class is stored as 0 and shown as Lv 1.
    EXPECT_EQ(popup.SSClassLevel->PlainText(), "Lv 1");
    EXPECT_EQ(popup.PurchaseButtonLabel->PlainText(), "Upgrade");
    EXPECT_TRUE(popup.Toggle->Value());
    // Each shown level is worth 50% damage and 100% HP, and the text gives the present value and
    // the next. At Lv 2 that makes 100% → 150% and 200% → 300%.
    EXPECT_EQ(popup.LevelUpEffect->PlainText(), "Damage +50% → 100%\nHP +100% → 200%");
    // Opened, the class stands with the plain heroes it is made of.
    ExpectStanding(popup.SSClassAnim, "Heros/SSClass/ShieldBearer");
    const char* materials[] = {"Heros/Warrior", "Heros/Knight", "Heros/Paladin"};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        ExpectStanding(popup.MaterialAnims[slot], materials[slot], "normal");
    }

    // The first level needs mark 12; at 10 the press shows the card, and the heroes step aside for it.
    Settle();
    popup.UpgradeButton();
    Settle();
    ASSERT_NE(condition(), nullptr);
    EXPECT_FALSE(popup.SSClassAnim.IsShown());
    EXPECT_FALSE(popup.MaterialAnims[0].IsShown());
    // Closing the card must bring the figures back, which is checked before the next press.
    condition()->ClosePopup();
    Settle();
    EXPECT_TRUE(popup.SSClassAnim.IsShown());
    EXPECT_TRUE(popup.MaterialAnims[2].IsShown());
    // The 30 stones left were enough all along; the marks were what was missing.
    materialsAt(12);
    popup.UpgradeButton();
    EXPECT_EQ(status().Level.Value(), 1);
    EXPECT_EQ(wallet().SoulStone.Value(), 0);
    EXPECT_EQ(popup.SSClassLevel->PlainText(), "Lv 2");
    EXPECT_EQ(popup.LevelUpEffect->PlainText(), "Damage +100% → 150%\nHP +200% → 300%");

    // The switch pauses the collection.
    Tap(popup.Toggle->Owner());
    // The toggle and the lock are opposites: on means unlocked, so the first tap off locks the
    // class.
    EXPECT_TRUE(wallet().SSClassLockState(HeroClass::ShieldBearer));
    Tap(popup.Toggle->Owner());
    EXPECT_FALSE(wallet().SSClassLockState(HeroClass::ShieldBearer));

    // At the last level the button shows the maximum, and a press opens nothing.
    status().Level.SetValue(105);
    // The level was written straight into the status, so the popup is asked to draw the class
    // again.
    popup.Show(HeroClass::ShieldBearer);
    EXPECT_TRUE(popup.ButtonPanelMax->ActiveSelf());
    EXPECT_FALSE(popup.ButtonPanelNotMax->ActiveSelf());
    // Counted before the press, so the comparison does not depend on how many popups are already
    // open.
    const int open = OpenPopups();
    popup.UpgradeButton();
    Settle();
    EXPECT_EQ(OpenPopups(), open);
}

TEST_F(SClassHeroPopupTest, MaterialCountsFollowTheCollection)
{
    // Opened before the popup is, so that it comes up with the material bars of an open class.
    status().Open();
    SClassHeroUpgradePopup& popup = open();
    EXPECT_FALSE(popup.ProgressBar[0].Fill->Owner().ActiveSelf()) << "a count of 0 shows no bar";
    EXPECT_EQ(popup.ProgressText[0]->PlainText(), "0/" + std::to_string(material().Needs(0)));
    ASSERT_TRUE(material().Stock(material().Material(0)));
    // The popup picks up the new count at the next frame, without being opened again.
    Frames(1);
    EXPECT_TRUE(popup.ProgressBar[0].Fill->Owner().ActiveSelf());
    EXPECT_EQ(popup.ProgressText[0]->PlainText(), "1/" + std::to_string(material().Needs(0)));
}

TEST_F(SClassHeroPopupTest, PressingARowChoosesItsClassForTheRun)
{
    status().Open();
    // 24 is the class of the row with index 1, the one pressed below; it is opened here so that
    // its heroes can stand.
    Model::ZadaradeveStatus::Instance().getSSClassStatus(24)->Open();
    SClassHeroUpgradePopup& popup = open();
    View::SSClassHeroPopupItemCell* second = nullptr;
    View::SSClassHeroPopupItemCell* soon = nullptr;
    popup.Grid->IterateAction([&](QMViewController::UIReuseScrollViewCell& cell) {
        auto* row = dynamic_cast<View::SSClassHeroPopupItemCell*>(&cell);
        if (row != nullptr && row->Data() != nullptr && row->Owner().ActiveSelf()) {
            // Rows are told apart by the index in their data, not by their place in the walk. The
            // coming-soon row has a special index of its own.
            if (row->Data()->Index() == 1) {
                second = row;
            } else if (row->Data()->Index() == View::SSClassHeroPopupItemCellData::ComingSoon) {
                soon = row;
            }
        }
    });
    ASSERT_NE(second, nullptr);
    ASSERT_NE(soon, nullptr);
    EXPECT_TRUE(soon->CommingSoon->ActiveSelf());
    EXPECT_FALSE(soon->Button->IsButtonEnabled());
    Tap(second->Button->Owner());
    // The press changes the static choice and the class on show together.
    EXPECT_EQ(SClassHeroUpgradePopup::CurrentEnabledType, 24);
    EXPECT_EQ(popup.ShownType(), 24);
    EXPECT_EQ(popup.SSClassName->PlainText(), "Artillerist");
    EXPECT_FALSE(second->Button->IsButtonEnabled()) << "the chosen row";
    ExpectStanding(popup.SSClassAnim, "Heros/SSClass/Artillery");
    ExpectStanding(popup.MaterialAnims[0], "Heros/Gunner", "normal");
    // The popup is closed and opened anew, so the class can only come from the static choice.
    popup.ClosePopup();
    Settle();
    EXPECT_EQ(open().ShownType(), 24) << "kept for the next opening";
}

} // namespace
