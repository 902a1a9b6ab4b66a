// The battle field's bars, background and popups: the bar's widths and buff times, the difficulty locks and
// choice, the one-time clear bonus and the damage panel.
#include <string>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/BattleFieldBGImageManager.h"
#include "dungeon/view/BattleFieldTopBar.h"
#include "dungeon/view/CaptainEffectIndicator.h"
#include "dungeon/view/DungeonSelectPopup.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchRouter.h"
#include "heroes/SuperHeroModel.h"
#include "shell/popup/PopupManager.h"
#include "tests/dungeon/FieldViewFixture.h"
#include "town/view/CitizenCage.h"

namespace DungeonTest {
namespace {

using Model::DungeonMode;
using View::BattleFieldTopBar;
using View::DungeonSelectPopup;
using View::DungeonSelectPopupItem;

TEST(BattleFieldTopBar, WidensAsTheFloorGainsDigits)
{
    // The counter is one behind the floor: 9998 is floor 9999 with four digits, while 9999 is
    // floor 10000 and widens the bar to 600. At 99999, floor 100000, it becomes 630 and grows no
    // further, as 1234567 shows.
    for (const auto& [counter, width] :
        {std::pair<std::int64_t, int>{0, 540}, {9998, 540}, {9999, 600}, {99998, 600}, {99999, 630}, {1234567, 630}}) {
        EXPECT_EQ(BattleFieldTopBar::BarWidth(counter), width) << counter;
    }
}

TEST(BattleFieldTopBar, ShowsABuffsTimeAsMinutesAndSeconds)
{
    // Minutes are not turned into hours: 3600 gives 60:00, and 6001 is 100 * 60 + 1, so 100:01.
    // Both parts are padded to two digits, but the minutes may take more.
    for (const auto& [seconds, text] : {std::pair<int, const char*>{600, "10:00"}, {599, "09:59"}, {59, "00:59"},
             {3600, "60:00"}, {61, "01:01"}, {0, "00:00"}, {6001, "100:01"}}) {
        EXPECT_EQ(BattleFieldTopBar::RemainText(seconds), text) << seconds;
    }
}

class DifficultyLockTest : public DungeonFixture { };

TEST_F(DifficultyLockTest, HardOpensAtNormal49999AndHellNeedsBothCounters)
{
    struct Case {
        int normal;
        int hard;
        DungeonMode mode;
        bool locked;
    };
    // Each locked case is one short on a single counter. Hard looks at the normal counter alone,
    // from 49999 up. Hell needs 99999 on normal and 9999 on hard, and neither makes up for the
    // other.
    const Case cases[] = {
        {0, 0, DungeonMode::Normal, false},
        {49998, 0, DungeonMode::Hard, true},
        {49999, 0, DungeonMode::Hard, false},
        {99999, 9998, DungeonMode::Hell, true},
        {99998, 9999, DungeonMode::Hell, true},
        {99999, 9999, DungeonMode::Hell, false},
    };
    for (const Case& c : cases) {
        // Both counters are written for every case, so nothing carries over from the one before.
        Model::CommonStatus::DungeonFloor(0)->SetValue(c.normal);
        Model::CommonStatus::DungeonFloor(1)->SetValue(c.hard);
        EXPECT_EQ(DungeonSelectPopupItem::IsLocked(c.mode), c.locked)
            << "normal " << c.normal << ", hard " << c.hard << ", mode " << static_cast<int>(c.mode);
    }
}

class FieldViewsTest : public FieldViewFixture {
protected:
    // Runs 40 frames so that the popup has opened before it is used. The reference is good only
    // until that popup closes, which is why the tests call this again for each choice.
    DungeonSelectPopup& openSelect()
    {
        DungeonSelectPopup::Show();
        Frames(40);
        DungeonSelectPopup* popup = DungeonSelectPopup::Open();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    static int mode() { return Model::CommonStatus::Instance().CurrentDungeonMode(); }

    // Waits out the closing, then checks both the popup's own record and the manager's count, so a
    // popup that is gone from one but not the other is noticed.
    void closed()
    {
        Frames(40);
        EXPECT_EQ(DungeonSelectPopup::Open(), nullptr);
        EXPECT_EQ(View::PopupManager::CurrentPopups(), 0);
    }
};

TEST_F(FieldViewsTest, ALockedDifficultyCannotBeChosenAndTheCurrentOneOnlyCloses)
{
    // 60000 is past the 49999 that opens hard and short of the 99999 that hell needs, so one popup
    // shows both an open and a locked item.
    SetFloor(0, 60000);
    BuildField();
    ScrollToField();

    DungeonSelectPopup* popup = &openSelect();
    EXPECT_FALSE(popup->Normal->Disabled->ActiveSelf());
    EXPECT_FALSE(popup->Hard->Disabled->ActiveSelf());
    ASSERT_TRUE(popup->Hell->Disabled->ActiveSelf());
    EXPECT_TRUE(popup->Normal->On->ActiveSelf());
    EXPECT_EQ(popup->Normal->PanelBG->SpriteName(), "ui_dungeon_selected_bg");
    // A touch on the locked item lands on its cover, not on the item.
    const UI::Rect item = popup->Hell->PanelBG->WorldRect();
    Engine::GameObject* hit = UI::TouchRouter::HitTest({(item.xMin + item.xMax) / 2, (item.yMin + item.yMax) / 2});
    EXPECT_EQ(hit, popup->Hell->Disabled);
    // Calling Select directly goes around the cover, so the item itself must refuse the change.
    // The mode stays 0, yet the popup still closes.
    popup->Hell->Select();
    EXPECT_EQ(mode(), 0);
    closed();

    popup = &openSelect();
    popup->Normal->Select();
    EXPECT_EQ(mode(), 0);
    // The log of calls runs through the whole test. Zero here and one after choosing hard show
    // that only a real change of mode sends the monster away.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "monster retires"), 0) << "the fight goes on";
    closed();

    popup = &openSelect();
    popup->Hard->Select();
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "monster retires"), 1);
    // The change reaches the views already built: gate, portal and title take their hard look and
    // the cage is hidden, with no second BuildField.
    const View::BattleFieldBGImageManager& looks = *View::BattleFieldBGImageManager::Instance();
    EXPECT_EQ(looks.DungeonGateImage->SpriteName(), "ui_hard_dungeon_gate");
    EXPECT_EQ(looks.VillagePortalImage->SpriteName(), "ui_hard_dungeon_portal");
    EXPECT_FALSE(looks.Cage->Owner().ActiveSelf());
    EXPECT_NE(BattleFieldTopBar::Instance()->DifficultyLabel->Text().find("Hard"), std::string::npos);
    closed();

    // A second Show closes the open popup.
    DungeonSelectPopup::Show();
    Frames(40);
    DungeonSelectPopup::Show();
    closed();
}

TEST_F(FieldViewsTest, TheDifficultyButtonOpensThePopupOnceIn5SecondsAfterTheTutorial)
{
    BuildField();
    BattleFieldTopBar& bar = *BattleFieldTopBar::Instance();
    // Tells whether the popup is open after the press, not whether this press opened it.
    const auto press = [&] {
        bar.ChangeDifficulty();
        Frames(40);
        return DungeonSelectPopup::Open() != nullptr;
    };
    // The last tutorial state still blocks the button; the state must be past it. The refused
    // press does not start the 5 second wait, since the next one opens the popup without the clock
    // being moved on.
    Model::CommonStatus::Instance().SetTutorialState(BattleFieldTopBar::TutorialLastState);
    EXPECT_FALSE(press());
    Model::CommonStatus::Instance().SetTutorialState(BattleFieldTopBar::TutorialLastState + 1);
    EXPECT_TRUE(press());
    // A second open would close it.
    EXPECT_TRUE(press()) << "a press within 5 s does nothing";
    // Show is called directly because the button is still waiting. It closes the open popup, so
    // the last press can be seen to open a new one once the interval has passed.
    DungeonSelectPopup::Show();
    closed();
    engine.Clock().AdvanceSeconds(BattleFieldTopBar::DifficultyPopupInterval);
    EXPECT_TRUE(press());
}

TEST_F(FieldViewsTest, StartingOnTheClearedDungeonPaysTheClearBonusOnce)
{
    SetFloor(0, 100000);
    Model::CommonStatus& status = Model::CommonStatus::Instance();
    status.ClearBonusRecieved.SetValue(0);
    status.MagicStone.SetValue(5);
    BuildField();
    // The bonus is paid while the field is being built, with no touch from the player: 5 + 2000 =
    // 2005. The flag goes from 0 to 1 at the same time.
    EXPECT_EQ(status.MagicStone.Value(), 2005);
    EXPECT_EQ(status.ClearBonusRecieved.Value(), 1);
    EXPECT_EQ(View::PopupManager::CurrentPopups(), 1);
    const View::BattleFieldBGImageManager& looks = *View::BattleFieldBGImageManager::Instance();
    EXPECT_TRUE(looks.m_bClearedNow);
    EXPECT_FALSE(looks.NormalFieldImage->Owner().ActiveSelf());
    EXPECT_FALSE(looks.Cage->Owner().ActiveSelf()) << "the captive is free";
    EXPECT_TRUE(BattleFieldTopBar::Instance()->ClearedBadge->ActiveSelf());
    CloseAllPopups();

    // Building the town again stands for the next start of the game. The records are kept, so the
    // flag, now 1, prevents both a second payment and a second popup. The first popup was closed
    // above so that the count can be 0.
    Engine::FindObjectByName("Town")->Destroy();
    Frames(1);
    BuildField();
    EXPECT_EQ(status.MagicStone.Value(), 2005);
    EXPECT_EQ(View::PopupManager::CurrentPopups(), 0);
}

TEST_F(FieldViewsTest, TheDamagePanelAddsTheCaptainsShareWithinATenthOfASecond)
{
    // On his own the captain does 300 / 1.5 = 200 damage a second, which is the 200 in the total
    // further down.
    captain.stats = Model::CaptainStats{300, 1.5f};
    BuildField();
    FakeHero& hero = AddFighter(1);
    // The attack speed is the time between hits, so it divides: 1000 / 2 = 500 a second.
    hero.state.damage = 1000;
    hero.state.attackSpeed = 2;
    View::CaptainEffectIndicator& panel = *View::CaptainEffectIndicator::Instance();
    panel.UpdateIndicator();
    EXPECT_TRUE(panel.DamageOnly->Owner().ActiveSelf());
    EXPECT_FALSE(panel.BuffDamage->Owner().ActiveSelf());
    EXPECT_EQ(panel.dmgPerSecond, 500);

    Model::BattleModel::Instance().SetCaptainInField(true);
    // UpdateIndicator is not called this time; the panel has to notice the captain by itself
    // within these frames.
    engine.RunFrames(8);
    // The share is what the captain's buff adds to the heroes' 500, cut to a whole number. A buff
    // of 1.25 would give 0.25 * 500 = 125, and the total would be 500 + 125 + 200 = 825.
    const auto share = static_cast<std::int64_t>((Model::SuperHeroModel::Instance().DamageBuff() - 1.0) * 500);
    EXPECT_FALSE(panel.DamageOnly->Owner().ActiveSelf());
    EXPECT_TRUE(panel.DamageWithBuff->Owner().ActiveSelf());
    EXPECT_EQ(panel.captainEffect, share);
    EXPECT_EQ(panel.dmgPerSecond, 500 + share + 200);
    EXPECT_EQ(panel.PanelImage->SpriteName(), "ui_play_7");
}

} // namespace
} // namespace DungeonTest
