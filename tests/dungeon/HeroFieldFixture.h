#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/dungeon/DungeonFixture.h"
#include "tests/dungeon/NewHeroFieldGame.h"
#include "tests/support/UiHarness.h"

namespace Engine {
class Scene;
}
namespace View {
class HeroObject;
class HeroViewController;
} // namespace View

namespace DungeonTest {

// A new game's heroes and battle field, built into a loaded scene as the game builds them, on the packaged tables
// and art in English, over the town's strip (its named objects, or the whole town views); the battle fights a fake
// monster view. Hero generation is blocked, so a test makes its own heroes; nothing is drawn but a screenshot.
class HeroFieldFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    View::HeroViewController& Controller() const;
    // Adds the class's store on a new land, finished.
    static void PutFinishedStore(int storeType);
    // A novice of the class at the spawn area, as the stores make them.
    View::HeroObject& Novice(int storeType, bool isEnhanced = false);
    // Frames of `seconds` each, `count` of them.
    void Run(int count, double seconds = 0.1);
    // Frames until `done` holds; false after `limit` simulated seconds.
    bool RunUntil(const std::function<bool()>& done, double limit, double seconds = 0.1);
    // A new monster with the floor's HP, appeared.
    void NewMonster();
    // The field's monster dies at once.
    void KillMonster();
    // Sends home whoever is in the field (a new monster for it when the last one is dead) until nobody plays.
    bool DrainField(double limit);

private:
    static void buildStrip(Engine::Scene& scene);

protected:
    // The town's whole views (for pictures); without it only the strip's named objects stand, so frames stay
    // cheap while many heroes play.
    bool FullTown = false;
    // The captain and its house, as the game builds them after the heroes.
    bool WithCaptain = false;
    // Stores finished on new lands before the views are built, as a saved town has them.
    std::vector<int> StoresBeforeTown;
    std::unique_ptr<TestSupport::UiHarness> ui;
    std::unique_ptr<NewHeroFieldGame> game;
    CallLog calls;
    FakeMonster monster{calls};
};

} // namespace DungeonTest
