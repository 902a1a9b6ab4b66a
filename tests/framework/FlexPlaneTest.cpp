/*
 * Checks a plane that lays items of one or more slots along a scrolling strip and draws them with
 * a small pool of reused cells. Fixture builds the strip, and set puts items on it. map turns the
 * plane's slots into text, so a whole layout compares as a string, while expectDrawn compares the
 * pooled cells with those slots. Tests read map straight after a change, but run frames before
 * they call expectDrawn.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/view/FlexCell.h"
#include "framework/view/FlexGrid.h"
#include "framework/view/FlexPlane.h"
#include "framework/view/UIReuseScrollView.h"
#include "engine/Prefab.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "tests/support/UiHarness.h"

using QMViewController::FlexCell;
using QMViewController::FlexCellData;
using QMViewController::FlexGrid;
using QMViewController::FlexPlane;

namespace {

class NamedItem final : public FlexCellData {
public:
    NamedItem(char name, int first, int slots)
        : name(name)
    {
        SetFirstSlotIndex(first);
        SetSlots(slots);
    }
    const char name;
};

class DrawnCell final : public FlexCell {
public:
    int draws = 0;
    void UpdateCell() override { ++draws; }
};

class TestPlane final : public FlexPlane {
public:
    int initializeRuns = 0;
    UI::Widget* fitted = nullptr;

protected:
    void Initialize() override { ++initializeRuns; }
    void FitPlaneSize(UI::Widget* widget) override { fitted = widget; }
};

const Engine::Prefab cellTemplate("Test/FlexCell", [](Engine::GameObject& root) {
    root.AddComponent<UI::Widget>();
    root.AddComponent<DrawnCell>();
});

constexpr int SlotWidth = 200;

// A 1000-unit window over a horizontal strip of 200-unit slots: 6 cells.
struct Fixture {
    TestSupport::UiHarness ui;
    QMViewController::UIReuseScrollView* view = nullptr;
    TestPlane* plane = nullptr;
    std::map<char, std::shared_ptr<NamedItem>> items;

    Fixture()
    {
        Engine::GameObject& town = ui.Object("town");
        town.AddComponent<UI::Panel>().SetClipping({0, 0}, {1000, 200});
        view = &town.AddComponent<QMViewController::UIReuseScrollView>();
        view->movement = QMViewController::UIReuseScrollView::Movement::Horizontal;
        auto& grid = town.AddComponent<FlexGrid>();
        Engine::GameObject& planeObject = ui.Object("plane", &town);
        planeObject.AddComponent<UI::Widget>();
        plane = &planeObject.AddComponent<TestPlane>();
        Engine::GameObject& guide = ui.Object("guide", &planeObject);
        // Slot 0 lies at the guide's position and slot n lies n * 200 further right, so slot 2 is
        // at -500 + 400 = -100. expectDrawn checks the cells against the same numbers.
        guide.GetTransform().SetLocalPosition({-500, 10, 0});
        auto& guideWidget = guide.AddComponent<UI::Widget>();
        guideWidget.SetDimensions(SlotWidth, 100);
        plane->CellGuideLine = &guideWidget;
        plane->ScrollViewGrid = &guide;
        plane->CellPrefeb = &cellTemplate;
        plane->Prepare();
        grid.FlexPlanes.push_back(plane);
    }

    bool set(char name, int first, int slots)
    {
        auto item = std::make_shared<NamedItem>(name, first, slots);
        const bool placed = plane->SetItem(item);
        // A refused item is not recorded, so an item accepted earlier under the same letter keeps
        // its entry.
        if (placed) {
            items[name] = item;
        }
        return placed;
    }

    // The map with each slot as its item's name, '.' for empty.
    std::string map() const
    {
        std::string text;
        // A slot holds an index into CellDatas, negative when empty: with A first and B second in
        // the list, "A.BB" is 0, a negative number, 1, 1. An index not renumbered after a removal
        // can thus show as a wrong letter.
        for (const std::int32_t index : plane->SlotMap()) {
            text += index < 0 ? '.' : dynamic_cast<const NamedItem&>(*plane->CellDatas()[index]).name;
        }
        return text;
    }

    void scrollToSlot(float slot)
    {
        // MoveRelative takes a distance, so the present offset is taken off the target: from slot
        // 3 (x = -600) to slot 4 the view moves by -800 + 600 = -200.
        const float x = view->GetTransform().LocalPosition().x;
        view->MoveRelative({-slot * SlotWidth - x, 0, 0});
        ui.RunFrames();
    }

    // After a layout: every item in view is drawn by exactly one shown cell, at its first slot and over its
    // width, and every empty slot in view by a shown empty cell.
    void expectDrawn(int firstSlot) const
    {
        const int end = std::min(firstSlot + plane->SlotsInScreen(), static_cast<int>(plane->SlotMap().size()));
        int expectedShown = 0;
        for (int slot = firstSlot; slot < end; ++slot) {
            const std::int32_t index = plane->SlotMap()[static_cast<std::size_t>(slot)];
            const FlexCellData* item = index < 0 ? nullptr : plane->CellDatas()[static_cast<std::size_t>(index)].get();
            // An item is checked once, at its first slot in view. With X on slots 2 to 4 and the
            // view at 3, slot 3 is checked and slot 4 skipped. Nothing is skipped at firstSlot,
            // because an item that began further left still has to be drawn.
            if (item != nullptr && slot > firstSlot && item->FirstSlotIndex() < slot) {
                continue;
            }
            ++expectedShown;
            int drawing = 0;
            for (const FlexCell* cell : plane->Cells()) {
                // Items are matched by identity. Empty cells share null data, so they are told
                // apart by their slot.
                if (!cell->Owner().ActiveSelf() || cell->Data().get() != item
                    || (item == nullptr && cell->CurrentSlotIndex() != slot)) {
                    continue;
                }
                ++drawing;
                const int at = item != nullptr ? item->FirstSlotIndex() : slot;
                EXPECT_EQ(cell->GetTransform().LocalPosition(), (Engine::Vector3{-500.0f + at * SlotWidth, 10, 0}));
                EXPECT_EQ(cell->Owner().GetComponent<UI::Widget>()->Width(), SlotWidth * cell->Slots());
            }
            EXPECT_EQ(drawing, 1) << "slot " << slot << " with the view at " << firstSlot << ": " << map();
        }
        // The loop above looks for what belongs in view. Counting the shown cells of the whole
        // pool also catches one left on for an item that has scrolled out.
        int shown = 0;
        for (const FlexCell* cell : plane->Cells()) {
            shown += cell->Owner().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, expectedShown) << "with the view at " << firstSlot << ": " << map();
    }
};

} // namespace

TEST(FlexPlane, PoolCoversTheSlotsThatCanBeOnScreen)
{
    Fixture f;
    // The window spans 1000 / 200 = 5 whole slots, but when it stands between two slots it touches
    // a sixth.
    EXPECT_EQ(f.plane->SlotsInScreen(), 6);
    EXPECT_EQ(f.plane->Cells().size(), 6u);
    f.ui.RunFrames();
    EXPECT_EQ(f.plane->initializeRuns, 1);
    EXPECT_EQ(f.plane->fitted, f.plane->Owner().GetComponent<UI::Widget>());
    f.ui.RunFrames();
    EXPECT_EQ(f.plane->initializeRuns, 1);
}

TEST(FlexPlane, ItemsGoOnlyOnFreeSlotsAndMayExtendTheMap)
{
    Fixture f;
    f.plane->ExpandSlots(4);
    // A starts past the four slots, so the map grows to 5 + 3 = 8 and slot 4 is filled in as
    // empty.
    EXPECT_TRUE(f.set('A', 5, 3));
    EXPECT_EQ(f.map(), ".....AAA");
    EXPECT_FALSE(f.set('B', 6, 1)) << "taken";
    EXPECT_FALSE(f.set('B', 7, 2)) << "runs past the end from inside the map";
    EXPECT_FALSE(f.set('B', -1, 1));
    EXPECT_TRUE(f.set('B', 8, 2)) << "just past the end";
    EXPECT_EQ(f.map(), ".....AAABB");
    EXPECT_TRUE(f.set('C', 0, 2));
    EXPECT_EQ(f.map(), "CC...AAABB");
    // The argument is a slot, not a place in the item list: slot 6 lies inside A, slot 2 is empty
    // and slot 10 is one past the last.
    EXPECT_EQ(&f.plane->GetCellData(6), f.items['A'].get());
    EXPECT_THROW(f.plane->GetCellData(2), std::out_of_range);
    EXPECT_THROW(f.plane->GetCellData(10), std::out_of_range);
}

TEST(FlexPlane, SwitchExchangesBlocksAndShiftsWhatLiesBetween)
{
    // Here a and b are the slots given to SwitchCell, and a slot inside an item stands for the
    // whole item. In "..ZXX" with 0 and 3, the empty slot 0 widens over slot 1 to match X, and the
    // two blocks trade places around Z. With 4 and 1, Z follows slot 1 directly, so that stays 1
    // wide: X lands on 1 and 2, and Z shifts to 3.
    struct Case {
        std::string before;
        int a;
        int b;
        std::string after;
    };
    const Case cases[] = {
        {"..ZXX", 0, 3, "XXZ.."}, // an empty slot widens to the item's width first
        {"..ZXX", 4, 1, ".XXZ."}, // the empty slot meets the middle at once
        {"A.ZBB", 0, 3, "BBZA."}, // a widened item keeps its width
        {"AAZB.", 0, 3, "B.ZAA"},
        {"AAZB.", 3, 1, "B.ZAA"},
        {"AAAZB", 0, 4, "BZAAA"}, // nothing to widen with: the middle shifts
        {"A.B", 0, 2, "B.A"},
        {"AABB", 0, 1, "AABB"}, // two slots of one item
        {"...", 0, 2, "..."},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.plane->ExpandSlots(static_cast<int>(c.before.size()));
        for (std::size_t slot = 0; slot < c.before.size(); ++slot) {
            const char name = c.before[slot];
            // An item is placed at the start of its run and reaches to its last letter: X in
            // "..ZXX" gives 4 - 3 + 1 = 2. A letter must therefore form a single run.
            if (name != '.' && (slot == 0 || c.before[slot - 1] != name)) {
                ASSERT_TRUE(
                    f.set(name, static_cast<int>(slot), static_cast<int>(c.before.find_last_of(name) - slot + 1)));
            }
        }
        EXPECT_TRUE(f.plane->SwitchCell(c.a, c.b));
        EXPECT_EQ(f.map(), c.after) << c.before << " " << c.a << "<->" << c.b;
        for (const auto& [name, item] : f.items) {
            EXPECT_EQ(item->FirstSlotIndex(), static_cast<int>(c.after.find(name))) << c.before << " " << name;
            EXPECT_EQ(item->Slots(), static_cast<int>(c.after.find_last_of(name) - c.after.find(name) + 1));
        }
        // The item list follows the slots.
        for (std::size_t i = 1; i < f.plane->CellDatas().size(); ++i) {
            EXPECT_LT(f.plane->CellDatas()[i - 1]->FirstSlotIndex(), f.plane->CellDatas()[i]->FirstSlotIndex());
        }
        EXPECT_FALSE(f.plane->SwitchCell(0, static_cast<int>(c.before.size())));
        EXPECT_FALSE(f.plane->SwitchCell(-1, 0));
    }
}

TEST(FlexPlane, DeleteClearsOnlyTheItemsOwnSlots)
{
    Fixture f;
    ASSERT_TRUE(f.set('A', 0, 1));
    ASSERT_TRUE(f.set('B', 1, 2));
    ASSERT_TRUE(f.set('C', 4, 1));
    // A now claims slot 1 as well, which belongs to B, so the delete must clear slot 0 alone.
    f.items['A']->SetSlots(2); // a width changed behind the plane's back
    EXPECT_TRUE(f.plane->DeleteItem(*f.items['A']));
    EXPECT_EQ(f.map(), ".BB.C");
    EXPECT_FALSE(f.plane->DeleteItem(*f.items['A'])) << "no longer on the plane";
    // Names slot 1, which B holds, but was not set on the plane, so a matching slot must not be
    // enough to delete.
    NamedItem stranger('S', 1, 1);
    EXPECT_FALSE(f.plane->DeleteItem(stranger));
    EXPECT_TRUE(f.plane->DeleteItem(*f.items['C']));
    EXPECT_TRUE(f.plane->DeleteItem(*f.items['B']));
    EXPECT_EQ(f.map(), ".....");
    EXPECT_TRUE(f.plane->CellDatas().empty());
}

TEST(FlexPlane, ViewStartingInsideAWideItemDrawsItWithTheCellOfItsLastSlotInView)
{
    Fixture f;
    f.plane->ExpandSlots(12);
    ASSERT_TRUE(f.set('X', 2, 3));
    // Slot 9 shares its cell with slot 3, which the wide item hides on every layout.
    ASSERT_TRUE(f.set('Y', 9, 1));
    // The view now covers slots 4 to 9. X has just its last slot in view, so cell 4 draws it, at x
    // = -100, two slots left of the view's start.
    f.scrollToSlot(4);
    const FlexCell& drawer = *f.plane->Cells()[4];
    EXPECT_EQ(drawer.Data(), f.items['X']);
    EXPECT_EQ(drawer.GetTransform().LocalPosition().x, -500.0f + 2 * SlotWidth);
    // Repeated layouts must agree: hiding cell 3 for slot 3 must not undo its drawing of Y at slot
    // 9.
    for (int frame = 0; frame < 3; ++frame) {
        f.ui.RunFrames();
        f.expectDrawn(4);
    }
    EXPECT_EQ(f.plane->Cells()[3]->Data(), f.items['Y']);
}

TEST(FlexPlane, ScrollingInsertingSwitchingAndDeletingKeepEverySlotInViewDrawn)
{
    Fixture f;
    f.plane->ExpandSlots(30);
    const std::string layout = "AAB.CCC..DDEEEE.F.GG...HHH.I..";
    for (std::size_t slot = 0; slot < layout.size(); ++slot) {
        const char name = layout[slot];
        if (name != '.' && (slot == 0 || layout[slot - 1] != name)) {
            ASSERT_TRUE(f.set(name, static_cast<int>(slot), static_cast<int>(layout.find_last_of(name) - slot + 1)));
        }
    }
    ASSERT_EQ(f.map(), layout);
    // Both ends are included, in either direction. The sweeps stop at 24 because 24 + 6 slots in
    // view reach the end of the 30.
    const auto sweep = [&f](int from, int to) {
        const int step = from <= to ? 1 : -1;
        for (int slot = from; slot != to + step; slot += step) {
            f.scrollToSlot(static_cast<float>(slot));
            f.expectDrawn(slot);
        }
    };
    sweep(0, 24);
    sweep(24, 0);

    f.scrollToSlot(8);
    ASSERT_TRUE(f.set('J', 15, 1));
    ASSERT_TRUE(f.plane->SwitchCell(9, 3)); // D (2 wide) with an empty slot
    // Slot 3 can't widen because C begins at 4, so D takes 3 and 4, and what lies between, C and
    // two empty slots, shifts right by 2 - 1 = 1.
    EXPECT_EQ(f.map(), "AABDDCCC...EEEEJF.GG...HHH.I..");
    // Nothing scrolls here: the switch alone has to lead to a new layout.
    f.ui.RunFrames();
    f.expectDrawn(8);
    ASSERT_TRUE(f.plane->DeleteItem(*f.items['E']));
    f.ui.RunFrames();
    f.expectDrawn(8);
    sweep(8, 24);
    sweep(24, 0);
}

TEST(FlexPlane, AnItemWidenedInPlaceNeverTakesItsNeighboursSlotsOrRunsPastThePlane)
{
    Fixture f;
    ASSERT_TRUE(f.set('A', 0, 1));
    ASSERT_TRUE(f.set('B', 1, 2));
    ASSERT_TRUE(f.set('C', 4, 1));
    // The plane holds "ABB.C". The new widths claim slots 0 to 2 for A, across B, and 4 to 12 for
    // C, past the five slots.
    f.items['A']->SetSlots(3);
    f.items['C']->SetSlots(9);
    EXPECT_TRUE(f.plane->SwitchCell(0, 4));
    EXPECT_EQ(f.map().size(), 5u);
    EXPECT_NE(f.map().find("BB"), std::string::npos) << f.map();
    EXPECT_TRUE(f.plane->DeleteItem(*f.items['B']));
    EXPECT_EQ(f.map().size(), 5u);
    f.items['A']->SetSlots(0);
    // No expectation follows; the test passes if a layout with a zero-wide item returns without
    // throwing.
    f.plane->UpdatePlane(true);
}
