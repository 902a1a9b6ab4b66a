/*
 * Exercises a scroll list that shows thousands of items through a small pool of cells. The fixture
 * wires up a scroll view and a grid and wakes them; the tests add items, move the content directly
 * or by simulated touches, run frames, and compare the items on the active cells with the range
 * the scroll position calls for. Cells count how often they are bound, which shows how many of
 * them a move really changed. Vertical lists scroll towards positive y, horizontal ones towards
 * negative x.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Find.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "framework/view/UIReuseScrollViewCell.h"
#include "tests/framework/CountingViewLinks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiHarness.h"

using QMViewController::IReuseCellData;
using QMViewController::UIReuseGrid;
using QMViewController::UIReuseScrollView;
using QMViewController::UIReuseScrollViewCell;
using Movement = UIReuseScrollView::Movement;

namespace {

class Item final : public IReuseCellData { };

class CountingCell final : public UIReuseScrollViewCell {
public:
    int binds = 0;
    using UIReuseScrollViewCell::UpdateData;
    // Counts the binds for the tests. Without the using line above, this override would hide any
    // other UpdateData overload of the base class.
    void UpdateData() override { ++binds; }
};

const Engine::Prefab cellTemplate("Test/Cell", [](Engine::GameObject& root) {
    root.AddComponent<UI::Widget>();
    root.AddComponent<UI::BoxCollider>();
    root.AddComponent<CountingCell>();
    root.AddComponent<QMViewController::UIReuseDragScrollView>();
});

// Has no cell component, which the grid must notice and refuse.
const Engine::Prefab bareTemplate("Test/Bare", [](Engine::GameObject& root) { root.AddComponent<UI::Widget>(); });

struct Layout {
    Movement movement = Movement::Vertical;
    int columns = 0;
    int cellWidth = 400;
    int cellHeight = 100;
    Engine::Vector2 window{400, 760};
};

// A scroll view with its window centred on the canvas and a grid whose first cell lines up with the window's
// start edge, so that the scroll position counts from 0.
struct Fixture {
    TestSupport::UiHarness ui;
    UIReuseScrollView* view = nullptr;
    UIReuseGrid* grid = nullptr;
    FrameworkTest::CountingStoreBrakerTiming timing;

    explicit Fixture(const Layout& layout, const Engine::Prefab& cell = cellTemplate)
    {
        Engine::GameObject& list = ui.Object("list");
        list.AddComponent<UI::Panel>().SetClipping({0, 0}, layout.window);
        view = &list.AddComponent<UIReuseScrollView>();
        view->movement = layout.movement;
        Engine::GameObject& holder = ui.Object("grid", &list);
        // The canvas centre is 0, so a window 760 high puts the grid's origin at y 380, its top
        // edge, and one 1440 wide puts it at x -720, its left edge.
        holder.GetTransform().SetLocalPosition(layout.movement == Movement::Vertical
                ? Engine::Vector3{0, layout.window.y / 2, 0}
                : Engine::Vector3{-layout.window.x / 2, 0, 0});
        // Set up before it wakes, as a scene would have it.
        holder.SetActive(false);
        grid = &holder.AddComponent<UIReuseGrid>();
        grid->m_ReuseScrollView = view;
        // Only the address is kept, so the prefab has to outlive the fixture; the two templates
        // above do, being at namespace scope.
        grid->m_ScrollViewPrefab = &cell;
        grid->m_cellWidth = layout.cellWidth;
        grid->m_cellHeight = layout.cellHeight;
        grid->m_Column = layout.columns;
        grid->m_InitCreateData = true;
        // The grid wakes here with its fields in place. The pool tests count cells straight after
        // construction, so the pool has to be built at this point and not with the first item.
        holder.SetActive(true);
    }

    // The tests count on the items being numbered from 0 in the order they are added here.
    void fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            grid->AddItem(std::make_shared<Item>(), false);
        }
        grid->UpdateAllCellBound();
    }

    // Moves the content to an absolute scroll position and lets the grid lay out.
    void scrollTo(float position)
    {
        // MoveRelative takes a distance, not a target, so the current position is subtracted
        // first. With 200 wide cells, item 500 reaches the window's left edge at x -100000.
        const Engine::Vector3 now = view->GetTransform().LocalPosition();
        if (view->movement == Movement::Vertical) {
            view->MoveRelative({0, position - now.y, 0});
        } else {
            view->MoveRelative({position - now.x, 0, 0});
        }
        ui.RunFrames();
    }

    std::vector<CountingCell*> cells() const
    {
        std::vector<CountingCell*> all;
        // Cells arrive in pool order, which the tests use when they check the names of the first
        // and last. The cast finds its type because the cells come from cellTemplate.
        grid->IterateAction([&all](UIReuseScrollViewCell& cell) { all.push_back(dynamic_cast<CountingCell*>(&cell)); });
        return all;
    }

    // A total since the cells were made, so the scrolling test compares the values before and
    // after a step.
    int binds() const
    {
        int total = 0;
        for (const CountingCell* cell : cells()) {
            total += cell->binds;
        }
        return total;
    }

    // The items of the shown cells that are not parked, each checked to sit where its item belongs.
    std::set<int> shownItems(int columns = 1) const
    {
        std::set<int> items;
        for (const CountingCell* cell : cells()) {
            if (!cell->Owner().ActiveSelf()) {
                continue;
            }
            // Relies on an active cell having an item; cells without one are inactive, as the
            // short list test checks.
            const int index = cell->Data()->Index();
            const Engine::Vector3 p = cell->GetTransform().LocalPosition();
            const Engine::Vector3 expected = view->movement == Movement::Vertical
                ? Engine::Vector3{static_cast<float>(index % columns * grid->m_cellWidth),
                    -static_cast<float>(index / columns * grid->m_cellHeight), 0}
                : Engine::Vector3{static_cast<float>(index * grid->m_cellWidth), 0, 0};
            // The parked position can also be a rightful one: in a single column of 100 high
            // cells, both it and the place of item 1 are {0, -100, 0}. The second condition keeps
            // such a cell from being skipped.
            if (p == grid->DefaultPosition() && expected != p) {
                continue;
            }
            EXPECT_EQ(p, expected) << index;
            items.insert(index);
        }
        return items;
    }
};

// The upper bound is left out, so range(0, 3) is 0, 1, 2.
std::set<int> range(int from, int to)
{
    std::set<int> all;
    for (int i = from; i < to; ++i) {
        all.insert(i);
    }
    return all;
}

// Shown or not.
int liveCells()
{
    // Looks through the whole scene and not the grid's pool, so a cell that was created but is
    // missing from the pool would show up in the count.
    const auto objects = Engine::SceneManager::GetActiveScene().Objects();
    return static_cast<int>(std::count_if(objects.begin(), objects.end(),
        [](const Engine::GameObject* o) { return o->GetComponent<CountingCell>() != nullptr; }));
}

} // namespace

TEST(UIReuseGrid, PoolHoldsTheWindowPlusThreeLines)
{
    struct Case {
        Layout layout;
        int maxLine;
        std::size_t cells;
        std::string firstName;
        std::string lastName;
    };
    // 760 / 100 = 7.6 rounds up to 8 lines, and 3 more make 11; 1440 / 200 = 7.2 gives 11 too.
    // Three columns need 3 * 11 = 33 cells, named column by line.
    const Case cases[] = {
        {{Movement::Vertical, 0, 400, 100, {400, 760}}, 11, 11, "Cell: 0", "Cell: 10"},
        {{Movement::Vertical, 3, 100, 100, {300, 760}}, 11, 33, "Cell: 0x0", "Cell: 2x10"},
        {{Movement::Horizontal, 0, 200, 100, {1440, 300}}, 11, 11, "Cell: 0", "Cell: 10"},
    };
    for (const Case& c : cases) {
        Fixture f(c.layout);
        EXPECT_EQ(f.grid->MaxLine(), c.maxLine);
        ASSERT_EQ(f.grid->CellCount(), c.cells);
        const auto cells = f.cells();
        EXPECT_EQ(cells.front()->Owner().Name(), c.firstName);
        EXPECT_EQ(cells.back()->Owner().Name(), c.lastName);
        const auto* widget = cells.front()->Owner().GetComponent<UI::Widget>();
        if (c.layout.columns < 2) {
            // A row of a horizontal list is as tall as the window.
            EXPECT_EQ(widget->Width(), c.layout.cellWidth);
            EXPECT_EQ(widget->Height(), c.layout.movement == Movement::Vertical ? 100 : 300);
        }
        for (const CountingCell* cell : cells) {
            // The cells exist before there are items, but stay inactive until they get one.
            EXPECT_FALSE(cell->Owner().ActiveSelf());
        }
    }
}

TEST(UIReuseGrid, ThousandsOfItemsScrollThroughTheSameElevenCells)
{
    Fixture f({});
    f.fill(5000);
    EXPECT_EQ(f.shownItems(), range(0, 11));
    EXPECT_EQ(f.binds(), 11);
    // The content starts at y 380, the window's top edge, and 5000 lines of 100 run down from
    // there; the expected edge lies a further 0.5 below.
    EXPECT_EQ(f.view->bounds().yMin, 380 - 5000 * 100 - 0.5f);

    // One line at a time: only the cell that wrapped round is bound again.
    for (int line = 2; line <= 40; ++line) {
        const int before = f.binds();
        f.scrollTo(static_cast<float>(line * 100));
        EXPECT_EQ(f.binds() - before, 1) << line;
        EXPECT_EQ(f.shownItems(), range(line - 1, line + 10)) << line;
    }
    f.scrollTo(250000);
    EXPECT_EQ(f.shownItems(), range(2499, 2510));
    f.scrollTo(5000 * 100 - 760);
    // 499240 / 100 puts item 4992 at the top, so the range starts at 4991. Only 9 items are left
    // from there, which leaves 2 of the 11 cells over.
    EXPECT_EQ(f.shownItems(), range(4991, 5000));
    // The two spare cells wait one line above the start, far out of the window.
    EXPECT_EQ(f.grid->DefaultPosition(), (Engine::Vector3{0, -100, 0}));
    EXPECT_EQ(f.grid->CellCount(), 11u);
    EXPECT_EQ(liveCells(), 11);

    const int before = f.binds();
    f.grid->Validate(true);
    // Nothing has moved since the last layout, so these binds come from the forced call alone; the
    // two spare cells have no item to bind.
    EXPECT_EQ(f.binds() - before, 9) << "forced: every cell with an item";
}

TEST(UIReuseGrid, ShortListParksTheSpareCellsOutOfSight)
{
    Fixture f({});
    f.fill(3);
    EXPECT_EQ(f.shownItems(), range(0, 3));
    int parked = 0;
    for (const CountingCell* cell : f.cells()) {
        if (cell->Data() == nullptr) {
            ++parked;
            EXPECT_FALSE(cell->Owner().ActiveSelf());
            EXPECT_EQ(cell->GetTransform().LocalPosition(), (Engine::Vector3{0, -100, 0}));
        }
    }
    EXPECT_EQ(parked, 8);
    EXPECT_EQ(f.view->GetTransform().LocalPosition(), (Engine::Vector3{}));

    f.grid->ClearItem(true);
    EXPECT_EQ(f.shownItems(), std::set<int>{});
    EXPECT_EQ(f.grid->MaxCellData(), 0u);
}

TEST(UIReuseGrid, ColumnsRebindTheLinesThatWrapInEitherDirection)
{
    Fixture f({Movement::Vertical, 3, 100, 100, {300, 760}});
    f.fill(1000);
    EXPECT_EQ(f.shownItems(3), range(0, 33));
    for (int line = 1; line <= 20; ++line) {
        f.scrollTo(static_cast<float>(line * 100));
        // With columns no line is kept before the window: at 100 the first item is 3, not 0, and
        // the 33 cells hold 3 to 35.
        EXPECT_EQ(f.shownItems(3), range(line * 3, std::min(1000, (line + 11) * 3))) << line;
    }
    for (int line = 19; line >= 0; --line) {
        f.scrollTo(static_cast<float>(line * 100));
        EXPECT_EQ(f.shownItems(3), range(line * 3, (line + 11) * 3)) << line;
    }
    // A jump far down the list rebinds every cell.
    f.scrollTo(200 * 100);
    EXPECT_EQ(f.shownItems(3), range(600, 633));
}

TEST(UIReuseGrid, HorizontalListFollowsTheContentAndCanHideEveryCell)
{
    Fixture f({Movement::Horizontal, 0, 200, 300, {1440, 300}});
    f.fill(2000);
    EXPECT_EQ(f.shownItems(), range(0, 11));
    f.scrollTo(-200 * 500);
    EXPECT_EQ(f.shownItems(), range(499, 510));
    EXPECT_EQ(f.grid->getCellPosition(3), (Engine::Vector3{600, 0, 0}));

    f.grid->SetHideAllCells(true);
    EXPECT_EQ(f.shownItems(), std::set<int>{});
    f.scrollTo(-200 * 700);
    EXPECT_EQ(f.shownItems(), std::set<int>{});
    // The content moved on while the cells were hidden, so they have to come back with the new
    // items: 140000 / 200 = 700, and one before it.
    f.grid->SetHideAllCells(false);
    EXPECT_EQ(f.shownItems(), range(699, 710));
}

TEST(UIReuseGrid, ResizeGrowsThePoolAndNeverShrinksIt)
{
    Fixture f({});
    // 760 / 50 = 15.2 rounds up to 16, plus 3 makes 19 lines. The later height of 200 needs only 4
    // + 3 = 7, yet the 19 cells remain.
    f.grid->ResizeCellSize(400, 50, 400, 760);
    EXPECT_EQ(f.grid->MaxLine(), 19);
    ASSERT_EQ(f.grid->CellCount(), 19u);
    EXPECT_EQ(f.cells().back()->Owner().Name(), "Cell: 18");
    EXPECT_EQ(f.cells().back()->Owner().GetComponent<UI::Widget>()->Height(), 50);
    f.grid->ResizeCellSize(400, 200, 400, 760);
    EXPECT_EQ(f.grid->MaxLine(), 7);
    EXPECT_EQ(f.grid->CellCount(), 19u);
    f.fill(100);
    f.scrollTo(2000);
    // At 2000 the window starts with item 10. Seven items are shown, 9 to 15, so the range follows
    // MaxLine and not the larger pool.
    EXPECT_EQ(f.shownItems(), range(9, 16));
}

TEST(UIReuseGrid, SetUpMistakesAreLoggedAndNothingIsMade)
{
    TestSupport::LogCapture log;
    {
        Fixture f({}, bareTemplate);
        EXPECT_TRUE(log.Contains("ScrollView item does not have UIReuseScrollViewCell component"));
        EXPECT_FALSE(f.grid->IsInit());
    }
    {
        Fixture f({Movement::Unrestricted});
        EXPECT_TRUE(log.Contains("Check... m_ReuseScrollView.movement"));
        EXPECT_FALSE(f.grid->IsInit());
    }
    {
        TestSupport::UiHarness ui;
        // The object is not switched off first as in the fixture, so the grid wakes before a
        // scroll view could be assigned.
        ui.Object("grid").AddComponent<UIReuseGrid>();
    }
    EXPECT_TRUE(log.Contains("m_ReuseScrollView == null"));
}

TEST(UIReuseScrollView, DragOnACellScrollsWithMomentumAndSpringsBackAtTheEnd)
{
    Fixture f({});
    f.fill(30);
    f.ui.Touches().Down(0, 300);
    f.ui.Touches().Move(0, 310); // the first move only starts the drag
    for (int i = 1; i <= 10; ++i) {
        f.ui.Touches().Move(0, 310 + 40.0f * static_cast<float>(i));
    }
    f.ui.Touches().Up(0, 710);
    // Twelve frames cover the press, the first move and the ten moves of 40, at one touch event a
    // frame. The release is still to come, so the content stands at exactly 400 with no momentum
    // yet.
    f.ui.RunFrames(12);
    const float released = f.view->GetTransform().LocalPosition().y;
    EXPECT_EQ(released, 400);
    f.ui.RunFrames(31);
    EXPECT_EQ(f.timing.resets, 2);
    const float glided = f.view->GetTransform().LocalPosition().y;
    EXPECT_GT(glided, released) << "momentum carries on";
    // If the glide had reached 560, say, item 5 would be at the top and items 4 to 14 on the
    // cells.
    EXPECT_EQ(f.shownItems(), range(static_cast<int>(glided) / 100 - 1, static_cast<int>(glided) / 100 + 10));

    // Dragged far past the end, it comes back to the last window.
    f.ui.Touches().Down(0, 0);
    f.ui.Touches().Move(0, 10);
    for (int i = 1; i <= 20; ++i) {
        f.ui.Touches().Move(0, 10 + 100.0f * static_cast<float>(i));
    }
    f.ui.Touches().Up(0, 2010);
    f.ui.RunFrames(23 + 400);
    // 30 lines of 100 less the window's 760 leave 2240 as the last scroll position; item 22 is
    // then at the top and 21 is kept before it.
    EXPECT_NEAR(f.view->GetTransform().LocalPosition().y, 3000 - 760, 0.5f);
    EXPECT_EQ(f.shownItems(), range(21, 30));
}

TEST(UIReuseScrollView, ScrollLockStopsDragsButPressesStillCountAsActivity)
{
    Fixture f({});
    f.fill(30);
    f.view->ScrollLock = true;
    f.ui.Touches().Down(0, 300);
    f.ui.Touches().Move(0, 310);
    f.ui.Touches().Move(0, 500);
    f.ui.Touches().Up(0, 500);
    f.ui.RunFrames(10);
    EXPECT_EQ(f.view->GetTransform().LocalPosition().y, 0);
    // The same count as for the unlocked drag, though that had eleven moves and this has two:
    // neither the moves nor the scrolling add to it.
    EXPECT_EQ(f.timing.resets, 2);
}

TEST(UIReuseScrollView, ForcedGlidesStepNinetyUnitsAndSkipShortDistances)
{
    {
        Fixture shorter({Movement::Horizontal, 0, 200, 300, {1440, 300}});
        shorter.fill(7); // 1400 wide: ends inside the window
        EXPECT_FALSE(shorter.view->CanForceMoveToEnd());
        shorter.view->MoveHorEnd();
        shorter.ui.RunFrames(5);
        EXPECT_EQ(shorter.view->GetTransform().LocalPosition().x, 0);
    }
    Fixture f({Movement::Horizontal, 0, 200, 300, {1440, 300}});
    f.fill(20); // 4000 wide: 2560 past the window's right edge
    const auto x = [&f] { return f.view->GetTransform().LocalPosition().x; };
    f.view->MoveHorEnd();
    f.ui.RunFrames();
    EXPECT_EQ(x(), -90);
    f.ui.RunFrames(27);
    // 28 steps of 90 make 2520. The last one was taken with 130 to go; now only 40 of the 2560 are
    // left.
    EXPECT_EQ(x(), -2520);
    // Under 100 to go the glide hands over to a small push that settles inside the bounds.
    f.ui.RunFrames(200);
    EXPECT_LE(x(), -2520);
    EXPECT_GE(x(), -2560);
    const std::set<int> shown = f.shownItems();
    // Wherever the content settled between 2520 and 2560, item 12 is at the left edge, so 11 to 19
    // have to be there. std::includes needs sorted input, which a set provides.
    const std::set<int> last = range(11, 20);
    EXPECT_TRUE(std::includes(shown.begin(), shown.end(), last.begin(), last.end()));

    f.view->MoveHorToFront();
    // The resting place is only known to within 40 units, so the first step back is measured from
    // where it really is.
    const float end = x();
    f.ui.RunFrames();
    EXPECT_EQ(x(), end + 90);
    f.ui.RunFrames(200);
    EXPECT_LE(x(), 0);
    EXPECT_GT(x(), -100);
}
