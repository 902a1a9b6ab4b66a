/*
 * Checks how view objects pick points within their widget, convert positions between objects, and
 * react to a changed exterior. Objects are placed in a test canvas with known offsets and scales,
 * so the expected positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/model/Exterior.h"
#include "framework/view/LandscapeUnit.h"
#include "framework/view/ViewObjectBase.h"
#include "engine/ui/Widget.h"
#include "tests/support/UiHarness.h"

using QMViewController::ViewObjectBase;

TEST(ViewObjectBase, PicksWholeUnitPointsInsideItsWidget)
{
    TestSupport::UiHarness ui;
    Engine::GameObject& object = ui.Object("monster");
    auto& view = object.AddComponent<ViewObjectBase>();
    // There is no widget yet to take a region from, so the call has to throw instead of returning
    // the position passed in.
    EXPECT_THROW(view.getRandomPositionInRegion({}), std::logic_error);
    auto& widget = object.AddComponent<UI::Widget>();
    widget.SetDimensions(100, 40);
    object.GetTransform().SetLocalPosition({10, 20, 5});
    view.makeDirty();
    for (int i = 0; i < 200; ++i) {
        const Engine::Vector3 p = view.getRandomPositionInRegion({999, 999, 999});
        // A width of 100 from x 10 gives 10 to 109, and a height of 40 from y 20 gives 20 to 59;
        // the far edges are left out. Neither the object's z of 5 nor the 999 passed in shows in
        // the result.
        EXPECT_GE(p.x, 10);
        EXPECT_LE(p.x, 109);
        EXPECT_GE(p.y, 20);
        EXPECT_LE(p.y, 59);
        EXPECT_EQ(p.z, 0);
        EXPECT_EQ(p.x, std::floor(p.x));
    }
}

TEST(ViewObjectBase, ExpressesPositionsInOtherObjectsSpaces)
{
    TestSupport::UiHarness ui;
    Engine::GameObject& portal = ui.Object("portal");
    portal.GetTransform().SetLocalPosition({100, 50, 0});
    portal.GetTransform().SetLocalScale({2, 2, 1});
    Engine::GameObject& hero = ui.Object("hero");
    auto& view = hero.AddComponent<ViewObjectBase>();
    hero.GetTransform().SetLocalPosition({140, 30, 0});
    EXPECT_EQ(view.getWorldPosition(), (Engine::Vector3{140, 30, 0}));
    // The offset from the portal is {40, -20}, halved by its scale of 2. The next check goes the
    // other way, and the hero's scale of 1 leaves {-40, 20} as it is.
    EXPECT_EQ(view.relatedPositionFrom(portal), (Engine::Vector3{20, -10, 0}));
    EXPECT_EQ(
        ViewObjectBase::releatedPosition(portal.GetTransform(), hero.GetTransform()), (Engine::Vector3{-40, 20, 0}));
    view.setParent(portal);
    EXPECT_EQ(hero.GetTransform().Parent(), &portal.GetTransform());
    // The local {140, 30} is now scaled and moved by the portal: 100 + 2 * 140 = 380 and 50 + 2 *
    // 30 = 110.
    EXPECT_EQ(view.getWorldPosition(), (Engine::Vector3{380, 110, 0})) << "the local position is kept";
}

TEST(ViewableObject, ApplyingAChangedExteriorIsNotImplemented)
{
    TestSupport::UiHarness ui;
    auto& unit = ui.Object("unit").AddComponent<QMViewController::LandscapeUnit>(QMModel::Exterior());
    EXPECT_NO_THROW(unit.setExterior());
    unit.markChanged();
    // The mark has to be cleared even though this call throws, or the next one would throw again.
    EXPECT_THROW(unit.setExterior(), std::logic_error);
    EXPECT_NO_THROW(unit.setExterior()) << "the mark was cleared";
}
