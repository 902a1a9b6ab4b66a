/*
 * Drives the tutorial controller through its states against a fake town and a real message box,
 * and checks which message shows, where the hand points, what is paid and which state follows.
 * Start sets the state, builds the box and the controller and hands over the town. A test then
 * changes FakeTown's fields, which stand for what the player did, and steps time with Frames or
 * Seconds so the controller can react. The tutorial state and CommonStatus are reached through
 * statics and outlast a single controller, so a test can play a restart by calling Start again.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "services/tutorial/TutorialViewController.h"
#include "tests/heroes/HeroPopupFixture.h"

using Model::AdditionalTutorialState;
using Model::TutorialState;
using View::TutorialTown;
using View::TutorialViewController;
using Hand = TutorialTown::HandTarget;

namespace {

// The town as the tutorial drives it, every answer a field the test sets and every order written down.
class FakeTown final : public TutorialTown {
public:
    bool captain = true;
    // Ten touches at this rate make the 50 gold that the first touch step waits for.
    float goldPerTouch = 5;
    int floor = 0;
    bool quitBlocked = false;
    bool locked = false;
    bool storePurchaseOpen = false;
    int lands = 1;
    bool decorationPopupOpen = false;
    // Indexed by plane without a range check, so the planes asked for must be 0 to 2.
    int planeScores[3] = {0, 0, 0};
    bool buildingPopupOpen = false;
    bool secondStoreStands = false;
    bool upgradePopupOpen = false;
    bool canUpgradeWeaponOrArmor = true;
    bool canUpgradeCraftmanship = true;
    std::int64_t pieces = 0;
    int goodsInfoOpened = 0;
    std::vector<Hand> hands;
    bool handShown = false;

    bool CaptainExists() override { return captain; }
    void SetCaptainTutorialMode(bool) override { }
    void BlockNoviceGeneration(bool) override { }
    void BlockMonsterClock(bool) override { }
    void SetMonsterTutorialMode() override { }
    void LockTown(bool on) override { locked = on; }
    void BlockQuitQuestion(bool blocked) override { quitBlocked = blocked; }
    bool CanScrollToEnd() override { return false; }
    void ScrollToEnd() override { }
    bool ScrollHomeStep() override { return true; }
    float GoldPerTouch() override { return goldPerTouch; }
    int NormalFloor() override { return floor; }
    // Records a target when it differs from the last one or when the hand was hidden in between,
    // so pointing at the same thing frame after frame adds one entry. Monster, Monster, HideHand,
    // Monster gives two entries.
    void PointHand(HandTarget target) override
    {
        if (hands.empty() || hands.back() != target || !handShown) {
            hands.push_back(target);
        }
        handShown = true;
    }
    void HideHand() override { handShown = false; }
    bool StorePurchaseOpen() override { return storePurchaseOpen; }
    void SetStorePurchaseTutorial(bool) override { }
    int Lands() override { return lands; }
    bool DecorationPopupOpen() override { return decorationPopupOpen; }
    void SetDecorationPopupTutorial() override { }
    void SetDecorationTab(int) override { }
    void EnableDecorationButton(bool) override { }
    bool DecorationPlacing() override { return false; }
    int PlaneScore(int plane) override { return planeScores[plane]; }
    bool BuildingPopupOpen() override { return buildingPopupOpen; }
    bool SecondStoreStands() override { return secondStoreStands; }
    bool UpgradePopupOpen() override { return upgradePopupOpen; }
    void EnableUpgradeButtons(bool, bool, bool) override { }
    void RefreshUpgradePopup() override { }
    bool CanUpgradeWeaponOrArmor() override { return canUpgradeWeaponOrArmor; }
    bool CanUpgradeCraftmanship() override { return canUpgradeCraftmanship; }
    // Plane 0 costs 100, plane 1 costs 200 and plane 2 costs 300, so the gold paid in a gift step
    // shows which plane's price was used.
    std::int64_t FirstDecorationPrice(int plane) override { return 100 * (plane + 1); }
    std::int64_t SecondStorePrice() override { return 5000; }
    std::int64_t CraftmanshipPrice() override { return 700; }
    // Adds up rather than overwrites, so a gift of 5 paid twice would read 10.
    void AddPieces(std::int64_t count) override { pieces += count; }
    void OpenGoodsInfo() override { ++goodsInfoOpened; }
    void CheckAutoReward() override { }
};

// The tutorial controller with its message box from the packaged template, over a fake town, at 64 frames a
// second.
class TutorialTest : public HeroesTest::HeroPopupFixture {
protected:
    TutorialTest()
    {
        // Start loads the message box by its prefab path, so the template has to be registered
        // before that.
        TutorialViewController::RegisterTemplates();
        // The tests compare absolute amounts of gold, which therefore has to start at 0.
        common().Gold.SetValue(0);
    }
    // CommonStatus is one instance for the whole process; without the reset, gold and tutorial
    // progress would carry over into the next test.
    ~TutorialTest() override { Model::CommonStatus::Instance().Reset(); }

    static Model::CommonStatus& common() { return Model::CommonStatus::Instance(); }

    // A run of the game reaching the town at `state`.
    void Start(TutorialState state)
    {
        // Set before the controller is made, so that its first frame already works from this
        // state.
        TutorialViewController::SetState(state);
        Engine::GameObject& root = Engine::SceneManager::GetActiveScene().CreateObject("TutorialMessageArea");
        Engine::GameObject& made
            = Engine::Resources::LoadPrefab(View::TutorialMessageArea::PrefabPath)->Instantiate(&root.GetTransform());
        area = made.GetComponent<View::TutorialMessageArea>();
        auto& controller = Engine::SceneManager::GetActiveScene()
                               .CreateObject(TutorialViewController::ObjectName)
                               .AddComponent<TutorialViewController>();
        // The controller takes ownership of the town. The raw pointer kept for the test is good
        // only as long as that controller lives, and the next Start replaces it.
        auto owned = std::make_unique<FakeTown>();
        town = owned.get();
        controller.SetTown(std::move(owned));
        controller.SetMessageArea(*area);
        // One frame lets the controller take its first step, so a test can check the result
        // straight after Start: a new game is by then already in WaitForCitizenMessage.
        Frames(1);
    }
    // Converts at 64 frames a second and drops the fraction: 1.9 s becomes 121 frames and 0.2 s
    // becomes 12.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 64)); }
    static TutorialViewController& controller() { return *TutorialViewController::Instance(); }
    static TutorialState state() { return TutorialViewController::State(); }

    // The key of the message on show ("" for none), and its picture.
    std::string Shown() const
    {
        if (!area->MessageBallon->ActiveSelf()) {
            return "";
        }
        // The label holds finished text, not a key, so the key is found by comparing that text
        // with the text of each key listed here, wrapped in the colour tag. A message missing from
        // the list comes back as "?", so a test for a new message needs its key added first.
        for (const char* key : {"Tuto1-1", "Tuto1-2", "Tuto1-3", "Tuto2-1", "Tuto9-1", "Tuto10-1", "Tuto13-1",
                 "Tuto13-2", "Tuto13-3", "Tuto13-4", "TutoRune-1", "TutoRune-2", "TutoRune-3"}) {
            if (area->CaptainMessage->Text() == "[000000]" + Model::TextManager::Instance().Get(key) + "[-]") {
                return key;
            }
        }
        return "?";
    }
    // Looks at both pictures, so having the two of them on at once does not pass as standing.
    bool Standing() const { return area->StandingCap->ActiveSelf() && !area->SwordCap->ActiveSelf(); }
    // Touches the box once the message has shown long enough, and lets it go.
    void Next()
    {
        // 1.6 s is 102 frames, just over the 1.5 s during which a touch is ignored. The two frames
        // after the touch let the following message appear or the box close.
        Seconds(1.6);
        controller().Touch();
        Frames(2);
    }
    void EndMessages()
    {
        // Goes on until the box is closed, however many messages are queued; an unlisted one
        // counts too, since "?" is not empty. The 0.4 s afterwards, 25 frames, gives the
        // controller time to enter the next step.
        while (!Shown().empty()) {
            Next();
        }
        Seconds(0.4);
    }

    View::TutorialMessageArea* area = nullptr;
    FakeTown* town = nullptr;
};

} // namespace

TEST_F(TutorialTest, ANewGameShowsTheCitizenMessagesWithTheirPicturesAndWaitsForTenTouchesOfGold)
{
    Start(TutorialState::Start);
    EXPECT_TRUE(town->locked);
    EXPECT_EQ(state(), TutorialState::WaitForCitizenMessage);
    // With the frame run by Start this makes 122 frames, still short of the 128 that are 2 s; the
    // 12 frames of the next wait bring it to 134.
    Seconds(1.9);
    EXPECT_EQ(Shown(), "") << "the citizen messages wait 2 s";
    Seconds(0.2);
    const std::vector<std::pair<std::string, bool>> expected
        = {{"Tuto1-1", false}, {"Tuto1-2", true}, {"Tuto1-3", false}};
    for (const auto& [key, standing] : expected) {
        EXPECT_EQ(Shown(), key);
        EXPECT_EQ(Standing(), standing) << key;
        Next();
    }
    Seconds(0.4);
    EXPECT_EQ(Shown(), "");
    ASSERT_EQ(state(), TutorialState::FirstTouch);

    // Gold per touch 5: 49 gold keeps the hand on the monster, 50 moves on to the captain.
    Frames(2);
    common().Gold.Add(49);
    Frames(5);
    EXPECT_EQ(Shown(), "");
    // PointHand drops repeats while the hand stays up, so a second entry would mean that the hand
    // had moved or been hidden between the two additions of gold.
    EXPECT_EQ(town->hands, std::vector<Hand>{Hand::Monster});
    EXPECT_TRUE(town->handShown);
    common().Gold.Add(1);
    Frames(2);
    EXPECT_EQ(Shown(), "Tuto2-1");
    EXPECT_FALSE(town->handShown);
    EndMessages();
    EXPECT_EQ(state(), TutorialState::CaptainAppear);
    // The fake does not change its floor by itself; raising it here is what lets the step go on.
    town->floor = 1;
    Frames(2);
    EXPECT_EQ(state(), TutorialState::SecondTouch);
}

TEST_F(TutorialTest, AMessageGoesOnOnlyAfterItsTimeAndHoldsTheQuitQuestionMeanwhile)
{
    Start(TutorialState::LastMessages);
    Seconds(0.6);
    ASSERT_EQ(Shown(), "Tuto13-1");
    EXPECT_TRUE(town->quitBlocked);
    EXPECT_FALSE(area->Nextlabel->ActiveSelf());
    Seconds(1.0);
    EXPECT_TRUE(area->Nextlabel->ActiveSelf()) << "the hint shows after 1 s";
    // The message has now stood for at least 1 s but less than 1.5 s, so this touch must have no
    // effect. The next one comes 34 frames later, past the limit.
    controller().Touch();
    Frames(2);
    EXPECT_EQ(Shown(), "Tuto13-1") << "no touch counts within 1.5 s";
    Seconds(0.5);
    controller().Touch();
    Frames(2);
    EXPECT_EQ(Shown(), "Tuto13-2");
    // The hint starts hidden again with the new message, as its wait is counted per message.
    EXPECT_FALSE(area->Nextlabel->ActiveSelf());
    EndMessages();
    EXPECT_FALSE(town->quitBlocked);
}

TEST_F(TutorialTest, ARestartInTheConstructionStepSaysItsMessageAgainAndPointsAtTheNewStore)
{
    // Puts the step into CommonStatus as well, so that it agrees with the state Start sets.
    common().SetTutorialState(static_cast<int>(TutorialState::StoreConstruction));
    Start(TutorialState::StoreConstruction);
    Seconds(1.1);
    EXPECT_EQ(Shown(), "Tuto9-1");
    EndMessages();
    EXPECT_EQ(town->hands, std::vector<Hand>{Hand::Store1});
    // The store is built while its popup is open, so the hand must move to the close button. The
    // next message is looked for after the popup has closed.
    town->buildingPopupOpen = true;
    town->secondStoreStands = true;
    Frames(2);
    EXPECT_EQ(town->hands.back(), Hand::BuildingClose);
    town->buildingPopupOpen = false;
    Seconds(0.6);
    EXPECT_EQ(Shown(), "Tuto10-1");
    EndMessages();
    // The 0.4 s at the end of EndMessages is enough for the gift step to pay and pass on, so it is
    // already over here.
    EXPECT_EQ(state(), TutorialState::StoreUpgrade) << "through the gift step";
}

TEST_F(TutorialTest, AStoreThatStoodBeforeTheRestartLetsTheConstructionStepGoOn)
{
    // Its building popup closed once the store stood, and the game was left before the step's last message: the
    // store cannot be tapped into that popup again, so the step must not wait for it.
    Start(TutorialState::StoreConstruction);
    // The popup stays closed for the whole test, unlike in the test above, where it opens and
    // closes around the building of the store.
    town->secondStoreStands = true;
    Seconds(1.1);
    EXPECT_EQ(Shown(), "Tuto9-1");
    Next();
    Seconds(0.9);
    EXPECT_EQ(Shown(), "Tuto10-1");
}

TEST_F(TutorialTest, EachGiftIsPaidOncePerEntry)
{
    struct Case {
        TutorialState state;
        std::int64_t gold;
        std::int64_t pieces;
        TutorialState next;
    };
    // The amounts follow FakeTown's prices: 300 is plane 2 at 100 * 3, 5000 is the second store
    // and 700 is the craftmanship price, which comes with 5 pieces.
    const Case cases[] = {
        {TutorialState::PayForFrontDecoration, 100, 0, TutorialState::PurchaseFrontDecoration},
        {TutorialState::PayForSkyDecoration, 300, 0, TutorialState::PurchaseSkyDecoration},
        {TutorialState::PayForStore, 5000, 0, TutorialState::PurchaseStore},
        {TutorialState::PayForStoreUpgrade, 10000, 0, TutorialState::StoreUpgrade},
        {TutorialState::PayForPiece, 700, 5, TutorialState::PieceUpgrade},
    };
    for (const Case& c : cases) {
        // The controller of the previous case has to be gone before Start makes another under the
        // same name, or two would act on the same state. The frame after Destroy lets it go.
        Engine::GameObject* old = Engine::FindObjectByName(TutorialViewController::ObjectName);
        if (old != nullptr) {
            old->Destroy();
            Frames(1);
        }
        // Gold is kept in CommonStatus and would add up from case to case. The pieces need no
        // reset, because each Start brings a new FakeTown.
        common().Gold.SetValue(0);
        Start(c.state);
        // Five more frames leave time for a second payment to show: paid twice, the first case
        // would read 200 instead of 100.
        Frames(5);
        EXPECT_EQ(common().Gold.Value(), c.gold) << static_cast<int>(c.state);
        EXPECT_EQ(town->pieces, c.pieces) << static_cast<int>(c.state);
        EXPECT_EQ(state(), c.next) << static_cast<int>(c.state);
    }
}

TEST_F(TutorialTest, TheGoodsInformationOpensOnlyWhenTheTutorialEndsInThisRun)
{
    Start(TutorialState::LastMessages);
    EXPECT_TRUE(TutorialViewController::IsTutorial());
    Seconds(0.6);
    EndMessages();
    Frames(2);
    EXPECT_EQ(state(), TutorialState::Finished);
    EXPECT_FALSE(TutorialViewController::IsTutorial());
    EXPECT_FALSE(town->locked);
    // A count rather than a flag, so opening the information twice would fail too.
    EXPECT_EQ(town->goodsInfoOpened, 1);

    // The next run starts finished: it unlocks the town at once and opens nothing.
    Engine::FindObjectByName(TutorialViewController::ObjectName)->Destroy();
    Frames(1);
    Start(TutorialState::Finished);
    Frames(2);
    EXPECT_FALSE(town->locked);
    // The pointer now leads to the second FakeTown, whose count began at 0, so the opening in the
    // first run does not show here.
    EXPECT_EQ(town->goodsInfoOpened, 0);
}

TEST_F(TutorialTest, TheRuneTutorialShowsItsThreeMessagesOnceAndTheControllerGoesWhenNothingIsLeft)
{
    common().Initialize();
    common().Gold.SetValue(0);
    // Cleared after Initialize, so that nothing is left to show once the rune messages are done
    // and the controller can go.
    common().ClearNeedAdditionalTutorial(static_cast<int>(AdditionalTutorialState::BattleTower));
    Start(TutorialState::Finished);
    Frames(2);
    ASSERT_TRUE(common().IsNeedAdditionalTutorial(static_cast<int>(AdditionalTutorialState::RuneManagement)));
    TutorialViewController::ShowAdditionalMessage(AdditionalTutorialState::RuneManagement);
    // The need is cleared by the call itself, before the first message is on show, and not when
    // the last one closes.
    EXPECT_FALSE(common().IsNeedAdditionalTutorial(static_cast<int>(AdditionalTutorialState::RuneManagement)));
    Seconds(0.6);
    const std::vector<std::pair<std::string, bool>> expected
        = {{"TutoRune-1", true}, {"TutoRune-2", true}, {"TutoRune-3", false}};
    for (const auto& [key, standing] : expected) {
        EXPECT_EQ(Shown(), key);
        EXPECT_EQ(Standing(), standing) << key;
        Next();
    }
    Seconds(0.4);
    EXPECT_EQ(state(), TutorialState::Finished) << "an extra tutorial leaves the state alone";
    // Nothing is left: the next call finds no controller and shows nothing.
    TutorialViewController::ShowAdditionalMessage(AdditionalTutorialState::RuneManagement);
    Frames(2);
    // The static pointer has to be cleared along with the controller, since ShowAdditionalMessage
    // is static and can still be called afterwards.
    EXPECT_EQ(TutorialViewController::Instance(), nullptr);
}
