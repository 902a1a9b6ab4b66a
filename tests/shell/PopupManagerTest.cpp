/*
 * Drives the popup manager through opening, stacking, closing and failed creation, and compares
 * its counters with the panels of the popups really open. Each open popup takes a render order 50
 * above the one below, starting at 3501, and PanelDepth holds the order the next one will get.
 * Opening and closing are animated, so the tests call Settle before they read a final state;
 * checks made without it look at the state in between. The count of open popups and CurrentPopups
 * are separate, as text popups enter only the first.
 */
#include <functional>
#include <string>
#include <vector>

#include "data/view/layout/LayoutBuilder.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "shell/popup/ExamplePopup.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/YesOrNoPopup.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using PopupEnums::PopupAddType;
using PopupEnums::PopupType;
using View::PopupBase;
using View::PopupManager;
using View::YesOrNoPopup;

class PopupManagerTest : public ShellTest::ShellFixture {
protected:
    // Null when the manager refuses or fails to make the popup, so callers can test for a refusal.
    PopupBase* open(PopupAddType add = PopupAddType::Overlap)
    {
        Engine::GameObject* object = Popups().CreatePopup(PopupType::YesOrNoPopup, add);
        return object != nullptr ? object->GetComponent<PopupBase>() : nullptr;
    }
    // Bottom of the stack first, as OpenPopups lists them.
    std::vector<int> renderOrders()
    {
        std::vector<int> orders;
        for (PopupBase* popup : Popups().OpenPopups()) {
            orders.push_back(popup->m_Panel->RenderOrder());
        }
        return orders;
    }
    std::vector<int> depths()
    {
        std::vector<int> found;
        for (PopupBase* popup : Popups().OpenPopups()) {
            found.push_back(popup->m_Panel->Depth());
        }
        return found;
    }
    float dim() { return Popups().Bakcground->Alpha(); }
};

TEST_F(PopupManagerTest, StackedPopupsTakeRisingOrdersAndDepthsAndClosingTheTopGivesItsBack)
{
    open();
    open();
    PopupBase* top = open();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(renderOrders(), (std::vector<int>{3501, 3551, 3601}));
    // Depths start at 10 and rise by 3, next to the render orders that rise by 50.
    EXPECT_EQ(depths(), (std::vector<int>{10, 13, 16}));
    EXPECT_EQ(PopupManager::CurrentPopups(), 3);
    Settle();

    // The back key closes the top one only, through its own close.
    EXPECT_TRUE(Popups().AndroidBackKeyPopupCheck());
    EXPECT_TRUE(top->IsClosing());
    Settle();
    EXPECT_EQ(Popups().PopupOpenCount(), 2);
    // Both counters hold the next popup's values: with two open, 3501 + 2 * 50 = 3601 and 10 + 2 *
    // 3 = 16.
    EXPECT_EQ(Popups().PanelDepth, 3601);
    EXPECT_EQ(Popups().PopupCreateTotalPanelDepthNumber, 16);
    EXPECT_EQ(PopupManager::CurrentPopups(), 2);

    // A new popup takes the freed place.
    open();
    EXPECT_EQ(renderOrders(), (std::vector<int>{3501, 3551, 3601}));
    // Counts every popup made, four here, and does not go down when one closes.
    EXPECT_EQ(Popups().PopupCreateTotalNumber, 4);
}

TEST_F(PopupManagerTest, EachAddTypePlacesTheNewPopupAsItSays)
{
    struct Case {
        PopupAddType add;
        int openWhileWaiting; // just after the call
        int openAfter;
        bool firstStaysBelow;
    };
    // Overlap puts the new popup on top at once. Push hides the old top first and keeps it in the
    // stack, so one becomes two. PrevDelete removes the old top, so the count stays at one.
    const std::vector<Case> cases{
        {PopupAddType::Overlap, 2, 2, true},
        {PopupAddType::Push, 1, 2, true},
        {PopupAddType::PrevDelete, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.add));
        PopupBase* first = open();
        Settle();
        PopupBase* second = open(c.add);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(Popups().PopupOpenCount(), c.openWhileWaiting);
        if (c.add != PopupAddType::Overlap) {
            // The creation waits for the top popup's close animation and refuses another meanwhile.
            EXPECT_EQ(open(), nullptr);
            // The new popup exists already but stays inactive until the old top has finished
            // closing.
            EXPECT_FALSE(second->Owner().ActiveSelf());
        }
        Settle();
        EXPECT_EQ(Popups().PopupOpenCount(), c.openAfter);
        EXPECT_EQ(Popups().TopPopup(), second);
        // After PrevDelete the first popup has left the stack, so only its address is compared and
        // nothing is read through it.
        EXPECT_EQ(Popups().OpenPopups().front() == first, c.firstStaysBelow);
        // The next free order: 3551 with one popup left, 3601 with two.
        EXPECT_EQ(Popups().PanelDepth, 3501 + 50 * c.openAfter);
        EXPECT_EQ(PopupManager::CurrentPopups(), c.openAfter);
        if (c.add == PopupAddType::Push) {
            // The flag is set while a pushed popup waits hidden and is cleared when it shows
            // again.
            EXPECT_TRUE(first->m_bKeepCompleteFlag);
            // Closing the new top shows the pushed one again, with its appear animation.
            second->ClosePopup();
            Settle();
            Settle();
            EXPECT_TRUE(first->m_bShowInit);
            EXPECT_FALSE(first->m_bKeepCompleteFlag);
            EXPECT_FLOAT_EQ(first->GetTransform().Children()[1]->LocalScale().x, 1);
        }
        // Empties the stack, as the counts of the next case start from zero.
        Popups().CloseAllPopup();
        Settle();
        EXPECT_EQ(Popups().PopupOpenCount(), 0);
    }
}

TEST_F(PopupManagerTest, TheDimFadesInRealTimeWhileTheGameIsPaused)
{
    Engine::Time::SetTimeScale(0);
    Frames(1);
    PopupBase* first = open();
    // A second popup neither restarts nor deepens the dim: it still reaches 0.7 in 0.25 s, and so
    // half of that, 0.35, after 8 frames.
    open();
    Frames(8); // 0.125 s
    EXPECT_NEAR(dim(), 0.35f, 0.05f);
    Frames(8);
    EXPECT_FLOAT_EQ(dim(), 0.7f);
    // Only the last popup's close fades it out.
    Popups().CloseLastPopup();
    Settle();
    EXPECT_FLOAT_EQ(dim(), 0.7f);
    first->ClosePopup();
    // 16 frames are 0.25 s, the same time as the fade-in.
    Frames(16);
    EXPECT_FLOAT_EQ(dim(), 0);
    Engine::Time::SetTimeScale(1);
}

// A popup whose template has no popup in it, one whose template throws, and one whose view binds a child its
// layout does not have.
void notAPopup(Engine::GameObject&) { }
void throwingTemplate(Engine::GameObject&)
{
    throw std::runtime_error("the art is missing");
}

TEST_F(PopupManagerTest, APopupThatCannotBeMadeLeavesTheManagerUsable)
{
    Engine::Resources::RegisterPrefab("Prefab/Popup/GoodsInfoPopup", notAPopup);
    Engine::Resources::RegisterPrefab("Prefab/Popup/VOCPopup", throwingTemplate);
    View::Layout::Register(
        "Prefab/Popup/ReviewPopup1", [](Engine::GameObject& root) { root.AddComponent<View::YesOrNoPopup>(); },
        "Prefab/Popup/ConfirmPopup");
    // The first and last kinds get no template in this test, the other three get a broken one; all
    // must fail in the same way.
    for (const PopupType kind : {PopupType::ShopPopup, PopupType::GoodsInfoPopup, PopupType::VOCPopup,
             PopupType::ReviewPopup1, PopupType::NumberOfPopup}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A fresh capture for each kind, so a line logged for an earlier one cannot satisfy the
        // check.
        TestSupport::LogCapture log;
        EXPECT_EQ(Popups().CreatePopup(kind, PopupAddType::Overlap), nullptr);
        EXPECT_TRUE(log.Contains("cannot be made"));
        // A failed creation must lift the touch block again, or the game would take no more taps.
        EXPECT_FALSE(Popups().PopupUseTouchImpossible);
        EXPECT_FALSE(Popups().TouchBlockingObject->ActiveSelf());
        EXPECT_EQ(PopupManager::CurrentPopups(), 0);
        Settle();
        EXPECT_FLOAT_EQ(dim(), 0);
        EXPECT_EQ(Popups().PanelDepth, 3501);
    }
    ASSERT_NE(open(), nullptr);
    // Read before Settle: touches are blocked while a popup is still appearing.
    EXPECT_TRUE(Popups().TouchBlockingObject->ActiveSelf());
    Settle();
    EXPECT_FLOAT_EQ(dim(), 0.7f);
}

TEST_F(PopupManagerTest, TextPopupsStackButAreNotCounted)
{
    Popups().CreateTextPopup("Hello", PopupAddType::Overlap);
    EXPECT_EQ(Popups().PopupOpenCount(), 1);
    EXPECT_EQ(PopupManager::CurrentPopups(), 0);
    // A text popup takes its step of 50 in the render order like the others, though CurrentPopups
    // leaves it out.
    EXPECT_EQ(Popups().PanelDepth, 3551);
    open();
    EXPECT_EQ(PopupManager::CurrentPopups(), 1);
    Settle();
    Popups().CloseAllPopup();
    Settle();
    EXPECT_EQ(Popups().PopupOpenCount(), 0);
    EXPECT_EQ(PopupManager::CurrentPopups(), 0);
}

// A popup that shows and closes without animation.
class InstantPopup : public View::ExamplePopup {
protected:
    void InitializePopup() override
    {
        // The base sets itself up first, so the animation type set afterwards is the one that
        // stays.
        ExamplePopup::InitializePopup();
        ePopupAniType = PopupEnums::PopupAnimationType::Right;
    }
};

void instantTemplate(Engine::GameObject& root)
{
    root.AddComponent<UI::Panel>();
    root.AddComponent<InstantPopup>();
}

TEST_F(PopupManagerTest, ACloseCallbackRunsOnceAfterThePopupHasLeftTheStack)
{
    Engine::Resources::RegisterPrefab("Prefab/Popup/EditPopup", instantTemplate);
    Popups().ShowEditPopup();
    PopupBase* popup = Popups().TopPopup();
    ASSERT_NE(popup, nullptr);
    Frames(1);
    EXPECT_FALSE(Popups().PopupUseTouchImpossible);
    std::vector<int> seen;
    // Records the open count at the moment the callback runs; 0 means the popup was already off
    // the stack.
    popup->ClosePopupWithCallBack([&seen] { seen.push_back(PopupManager::instance().PopupOpenCount()); });
    // A close asked for while one is under way is dropped with its callback, so -1 never shows up.
    popup->ClosePopupWithCallBack([&seen] { seen.push_back(-1); });
    // Deleted in the same frame as its close began.
    EXPECT_EQ(seen, std::vector<int>{0});
    Settle();
    EXPECT_EQ(seen, std::vector<int>{0});
}

TEST_F(PopupManagerTest, DeletingAnObjectNotOnTheStackChangesNothing)
{
    open();
    Engine::GameObject& stranger = Ui().Object("stranger");
    Popups().DeletePopup(&stranger);
    EXPECT_EQ(Popups().PopupOpenCount(), 1);
    EXPECT_EQ(PopupManager::CurrentPopups(), 1);
    // Still one step above 3501, the place taken by the one open popup.
    EXPECT_EQ(Popups().PanelDepth, 3551);
}

} // namespace
