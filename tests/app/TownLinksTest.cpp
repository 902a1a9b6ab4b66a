#include <gtest/gtest.h>

#include "app/GameLinks.h"
#include "heroes/HeroModel.h"
#include "tests/support/EngineHarness.h"
#include "town/link/ITownHeroesLink.h"

namespace {

// One load of the store tables, the hero model's, which the town reads too.
TEST(TownLinksTest, TheTownReadsTheStoreTablesTheHeroModelLoaded)
{
    const TestSupport::EngineHarness engine;
    const App::GameLinks links;
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    heroes.loadDataFile();
    EXPECT_EQ(&Model::TownHeroesLink->StoreData(), &heroes.storeData());
}

} // namespace
