/*
 * Runs the edit menu against a built town with its real panels and popups, frame by frame. A
 * choice in the menu only takes effect once the menu has closed; from then on game time stands
 * still and the complete button replaces the edit button. The tests check that each way out of a
 * mode undoes all of this, since a time scale left at 0 would freeze the town. Popup state is
 * shared through the popup manager, so every round has to finish with no popup open.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/LandStatus.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "framework/view/QMButton.h"
#include "shell/popup/ExamplePopup.h"
#include "shell/popup/PopupManager.h"
#include "tests/town/TownViewFixture.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/EditPopup.h"
#include "town/panel/TownPanels.h"
#include "town/view/DecorationCell.h"
#include "town/view/DecorationPlane.h"

namespace TownTests {
namespace {

using PopupEnums::PopupAddType;
using PopupEnums::PopupType;
using View::ControllPanel;
using View::EditPopup;

// A popup that has nothing to do with an edit, under a kind the town opens on its own (the goods information).
void unrelatedPopup(Engine::GameObject& root)
{
    root.AddComponent<UI::Panel>();
    root.AddComponent<View::ExamplePopup>();
}

// The town with its panels, the edit menu opened from the edit button.
class EditModeTest : public TownViewFixture {
protected:
    void SetUp() override
    {
        TownViewFixture::SetUp();
        PutFinishedStore(1);
        PutFinishedStore(2);
        BuildTown();
        View::BuildTownPanels(Engine::SceneManager::GetActiveScene());
        // Registered under the path of the goods information, so that CreatePopup for that type
        // builds the bare popup above.
        Engine::Resources::RegisterPrefab(PopupEnums::PopupPath(PopupType::GoodsInfoPopup), unrelatedPopup);
        Frames(2);
        panel = ControllPanel::Instance();
        ASSERT_NE(panel, nullptr);
    }

    static View::PopupManager& popups() { return View::PopupManager::instance(); }

    // Frames until no popup is open, at most as many as a close animation takes.
    void untilNoPopup()
    {
        // The loop gives up after 40 frames without failing, so a popup that stays open has to be
        // caught by the caller's checks. The frame after it runs in every case.
        for (int i = 0; i < 40 && popups().TopPopup() != nullptr; ++i) {
            Frames(1);
        }
        Frames(1);
    }

    EditPopup& openMenu()
    {
        popups().ShowEditPopup();
        Frames(1);
        auto* menu = dynamic_cast<EditPopup*>(popups().TopPopup());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // The director's back-key chain as far as the town goes: the top popup first, then the edit.
    static bool backKey() { return popups().AndroidBackKeyPopupCheck() || ControllPanel::BackKey(); }

    // Ended means all four at once: time running, no mode on, the edit button back and the
    // complete button hidden. The text tells which combination failed.
    void expectEditEnded(const std::string& what)
    {
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << what;
        EXPECT_FALSE(panel->isEditingOrPlacing()) << what;
        EXPECT_TRUE(panel->EditButton->ActiveSelf()) << what;
        EXPECT_FALSE(panel->CompleteButton->ActiveSelf()) << what;
    }

    ControllPanel* panel = nullptr;
};

TEST_F(EditModeTest, EveryModeEndsWithGameTimeRunningOnEveryWayOut)
{
    const Model::DecorationModel& decorations = Model::DecorationModel::Instance();
    const Model::LandStoreModel& lands = Model::LandStoreModel::Instance();
    struct Mode {
        const char* name;
        // A pointer to the menu's button handler, so one loop can press a different button for
        // each mode.
        void (EditPopup::*choose)();
        std::function<bool()> isOn;
    };
    const Mode modes[] = {
        {"moving front", &EditPopup::SwitchFrontButton,
            [&] { return decorations.IsSwitching() && decorations.SwitchingPlane() == 0; }},
        {"selling back", &EditPopup::SellBackButton, [&] { return decorations.SellingPlane() == 1; }},
        {"swapping stores", &EditPopup::SwitchStoreButton, [&] { return lands.IsSwitchMode(); }},
    };
    struct WayOut {
        const char* name;
        std::function<void()> take;
    };
    // The first two are the player's own exits. In the third nobody ends the edit: a popup
    // unrelated to it opens on top, and the mode must give way by itself.
    const WayOut ways[] = {
        {"complete button", [&] { panel->CompleteButton->GetComponent<QMViewController::QMButton>()->OnClick(); }},
        {"back key", [] { EXPECT_TRUE(backKey()); }},
        {"another popup",
            [] { ASSERT_NE(popups().CreatePopup(PopupType::GoodsInfoPopup, PopupAddType::Overlap), nullptr); }},
    };
    // All nine combinations run in the same town, so whatever one leaves behind would disturb the
    // next.
    for (const Mode& mode : modes) {
        for (const WayOut& way : ways) {
            const std::string what = std::string(mode.name) + " ended by the " + way.name;
            EditPopup& menu = openMenu();
            (menu.*mode.choose)();
            // Two frames are too few for the menu to finish closing, so the mode must still be off
            // here; it may be on only after untilNoPopup.
            Frames(2);
            EXPECT_FALSE(mode.isOn()) << what << ": the mode waits for the menu to close";
            untilNoPopup();
            ASSERT_TRUE(mode.isOn()) << what;
            EXPECT_EQ(Engine::Time::TimeScale(), 0) << what;
            EXPECT_TRUE(panel->isEditingOrPlacing()) << what;
            EXPECT_FALSE(panel->EditButton->ActiveSelf()) << what;

            way.take();
            Frames(1);
            EXPECT_FALSE(mode.isOn()) << what;
            expectEditEnded(what);
            // After the third way out the unrelated popup is still open, and it must be gone
            // before the menu is opened again.
            popups().CloseAllPopup();
            untilNoPopup();
        }
    }
    // The swap was entered and left several times without picking a store, so land 0 must not
    // remain marked.
    EXPECT_FALSE(Model::LandStatus::Instance().isSwitchStatus(0));
}

TEST_F(EditModeTest, TheSellQuestionBelongsToTheSellModeAndTheMenuAloneStartsNothing)
{
    // Selling needs something to sell: one item from the first row of plane 0, put at slot 0,
    // gives that plane a cell with data.
    auto item = Plane(0).CreateItem(*Model::DecorationModel::Instance().GetPlaneData(0).at(0));
    item->SetFirstSlotIndex(0);
    ASSERT_TRUE(Plane(0).SetItem(item));
    openMenu().SellFrontButton();
    untilNoPopup();
    ASSERT_EQ(Model::DecorationModel::Instance().SellingPlane(), 0);
    View::DecorationCell* cell = nullptr;
    for (QMViewController::FlexCell* shown : Plane(0).Cells()) {
        if (shown->HasData()) {
            cell = dynamic_cast<View::DecorationCell*>(shown);
        }
    }
    ASSERT_NE(cell, nullptr);
    // Pressing the cell's destroy button opens the yes-or-no question. Unlike the unrelated popup
    // in the test above, this one must not end the mode, or the answer would come with no plane
    // selling.
    cell->DestroyButton();
    Frames(2);
    ASSERT_NE(popups().TopPopup(), nullptr);
    ASSERT_EQ(popups().TopPopup()->ePopupType, PopupType::YesOrNoPopup);
    EXPECT_EQ(Model::DecorationModel::Instance().SellingPlane(), 0) << "the question is part of selling";
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The back key answers the question first, then ends the mode.
    EXPECT_TRUE(backKey());
    // One press closed the question only. Plane 0 keeps selling until the second press, which
    // reaches the edit because no popup is left to take it.
    untilNoPopup();
    EXPECT_EQ(Model::DecorationModel::Instance().SellingPlane(), 0);
    EXPECT_TRUE(backKey());
    Frames(1);
    EXPECT_EQ(Model::DecorationModel::Instance().SellingPlane(), -1);
    expectEditEnded("selling");

    // The back key on the menu itself closes it and starts no mode; so does its close button.
    openMenu();
    EXPECT_TRUE(backKey());
    untilNoPopup();
    EXPECT_EQ(popups().TopPopup(), nullptr);
    EXPECT_FALSE(Model::DecorationModel::Instance().IsSwitching());
    EXPECT_FALSE(Model::LandStoreModel::Instance().IsSwitchMode());
    expectEditEnded("the menu closed without a choice");
}

} // namespace
} // namespace TownTests
