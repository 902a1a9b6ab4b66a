/*
 * Drives the captain's upgrade popup and compares its labels, buttons and figure with the models
 * behind it. The popup takes its multiple from a stored preference, so tests that depend on the
 * multiple write that preference before opening. Once the popup is open, a test either calls a
 * button's handler directly or taps the widget, then reads both the model and the labels. A model
 * changed from outside the popup reaches the widgets only with a later frame, so such a change is
 * followed by one frame before anything is read.
 */
#include <algorithm>
#include <string>

#include "data/CommonStatus.h"
#include "data/SuperHero.h"
#include "data/SuperHeroStatus.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "framework/view/QMButton.h"
#include "heroes/SuperHeroModel.h"
#include "heroes/popup/SuperheroUpgrade.h"
#include "platform/prefs/Preferences.h"
#include "tests/heroes/HeroPopupFixture.h"

namespace {

using namespace HeroesTest;
using Model::CaptainCostume;
using View::SuperheroUpgrade;

class SuperheroUpgradeTest : public HeroPopupFixture {
protected:
    SuperheroUpgrade& open()
    {
        SuperheroUpgrade* popup = SuperheroUpgrade::Open();
        EXPECT_NE(popup, nullptr);
        Settle();
        return *popup;
    }
    static Model::SuperHero& captain() { return Model::SuperHeroStatus::Instance().Get(); }
    static Model::SuperHeroModel& model() { return Model::SuperHeroModel::Instance(); }
    static Model::CommonStatus& wallet() { return Model::CommonStatus::Instance(); }
};

TEST_F(SuperheroUpgradeTest, FameBuysTheMultipleOrNothing)
{
    Platform::Preferences::Instance().SetInt("CaptainUpgradeMult", 10);
    // The argument is the multiple less one, so 9 prices ten levels. The wallet then starts one
    // fame short of that sum.
    const std::int64_t ten = model().CurDamagePrice(9);
    wallet().Fame.SetValue(ten - 1);
    SuperheroUpgrade& popup = open();
    EXPECT_EQ(popup.multiple, 10);
    EXPECT_EQ(popup.MultipleLabel->PlainText(), "Upgrade x10");
    EXPECT_FALSE(popup.Weapon.Button->IsButtonEnabled());
    // Calling the handler directly skips the disabled button, so the handler itself has to refuse
    // the purchase. Nine affordable levels are not bought instead: the stored level stays 0, which
    // the label shows as "Lv 1".
    popup.WeaponButton();
    EXPECT_EQ(captain().ATTLevel.Value(), 0);
    EXPECT_EQ(popup.Weapon.Level->PlainText(), "Lv 1");

    // Fame earned elsewhere enables the button at the next late frame.
    wallet().Fame.SetValue(ten);
    Frames(1);
    ASSERT_TRUE(popup.Weapon.Button->IsButtonEnabled());
    // Worked out before the purchase, while the level is still 0, so that ten levels ahead is the
    // figure the row must show afterwards. The boss bonus is taken off because the text is
    // searched for the damage without it.
    const std::string after = std::to_string(model().Damage(10)->Value() - model().CurDamageBossBonus(10));
    // Earlier sounds are dropped so that the count of one below belongs to this tap alone.
    Audio().ClearEvents();
    Tap(popup.Weapon.Button->Owner());
    EXPECT_EQ(captain().ATTLevel.Value(), 10);
    EXPECT_EQ(wallet().Fame.Value(), 0);
    EXPECT_EQ(popup.Weapon.Level->PlainText(), "Lv 11");
    EXPECT_NE(popup.Weapon.Effect->PlainText().find(after), std::string::npos) << popup.Weapon.Effect->PlainText();
    EXPECT_EQ(Played(View::SoundType::Upgrade), 1);
    EXPECT_FALSE(popup.Weapon.Button->IsButtonEnabled());
}

TEST_F(SuperheroUpgradeTest, TheMultiplierCyclesAndIsStored)
{
    Platform::Preferences::Instance().SetInt("CaptainUpgradeMult", 1);
    SuperheroUpgrade& popup = open();
    // Starting from 1, the third press wraps from 100 back to 1. The fallback of 0 used in the
    // preference check is none of these values, so a multiplier that was not stored fails the
    // test.
    for (const int expected : {10, 100, 1}) {
        popup.MultipleButton();
        EXPECT_EQ(popup.multiple, expected);
        EXPECT_EQ(Platform::Preferences::Instance().GetInt("CaptainUpgradeMult", 0), expected);
        EXPECT_EQ(popup.Armor.Price->PlainText(),
            Platform::StringFormat::Format("{0:#,##0}", {model().CurHPPrice(expected - 1)}));
    }
}

TEST_F(SuperheroUpgradeTest, TheGradeStopsAtItsLimit)
{
    // Enough fame that the price is not what disables the button; only the grade limit decides the
    // cases below.
    wallet().Fame.SetValue(4'000'000'000'000'000);
    struct Case {
        int grade;
        int multiple;
        bool max;
        int after;
    };
    // The limit is 200. From 199 one level just fits; from 195 ten levels would reach 205, so the
    // whole purchase is refused and the grade stays at 195 rather than being filled up to 200.
    for (const Case& c : {Case{199, 1, false, 200}, Case{200, 1, true, 200}, Case{195, 10, true, 195}}) {
        SCOPED_TRACE(c.grade);
        captain().GradeLevel.SetValue(c.grade);
        Platform::Preferences::Instance().SetInt("CaptainUpgradeMult", c.multiple);
        SuperheroUpgrade& popup = open();
        EXPECT_EQ(popup.Grade.Price->PlainText() == "Max", c.max);
        EXPECT_EQ(popup.Grade.Button->IsButtonEnabled(), !c.max);
        // Called even where the button is disabled, so the limit has to hold in the handler as
        // well as in the button's state.
        popup.GradeButton();
        EXPECT_EQ(captain().GradeLevel.Value(), c.after);
        if (c.after == 200) {
            EXPECT_EQ(popup.Grade.Price->PlainText(), "Max");
            EXPECT_FALSE(popup.Grade.Button->IsButtonEnabled());
        }
        // Closed and settled so that the next case opens the popup anew with its own grade and
        // multiple.
        popup.ClosePopup();
        Settle();
    }
}

TEST_F(SuperheroUpgradeTest, TheCaptainAndTheRowsFollowTheCostumes)
{
    SuperheroUpgrade& popup = open();
    ExpectStanding(popup.Anim, "Heros/SuperHero", "6");
    // Kept to compare by address later: a costume change must keep this figure, not build another.
    const Skeletal::SkeletonAnimation* captainFigure = popup.Anim.Figure();
    const std::string effects = popup.CostumeEffectsLeft->PlainText();
    // Four line breaks make five lines of costume effects.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), '\n'), 4);
    const std::string damage = popup.Weapon.Effect->PlainText();
    EXPECT_NE(popup.CostumeEffectsLeft->Runs().at(2).colour, popup.CostumeEffectsLeft->Runs().at(0).colour)
        << "a costume not owned is greyed";

    // Owning the costume is enough to change the damage; it is not worn until it is selected
    // below.
    captain().OpenCostume(CaptainCostume::Red);
    Frames(1);
    EXPECT_NE(popup.Weapon.Effect->PlainText(), damage) << "the crimson armour raises the captain's damage";
    ASSERT_TRUE(model().trySelectCostume(CaptainCostume::Red));
    Frames(1);
    ExpectStanding(popup.Anim, "Heros/SuperHero", "1");
    EXPECT_EQ(popup.Anim.Figure(), captainFigure) << "the same captain changes clothes";
    EXPECT_EQ(popup.CostumeEffectsLeft->Runs().at(2).colour, popup.CostumeEffectsLeft->Runs().at(0).colour);

    captain().BossRewardBonusHP.SetValue(10);
    Frames(1);
    // The first 16 characters are exactly "Boss bonus +10% ", so whatever follows the percentage
    // is left unchecked.
    EXPECT_EQ(popup.Armor.BossBonus->PlainText().substr(0, 16), "Boss bonus +10% ");
}

} // namespace
