#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "tests/support/EngineHarness.h"
#include "town/link/TownDataLinks.h"

namespace TownTests {

// A new town on the packaged tables: the records of a new game with the town's links installed, a hand-stepped
// clock and an empty wallet. The town's outward hooks go back to their defaults afterwards.
class TownFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts over with the records and models of a new game, as SetUp does.
    static void StartNewTown();
    // Adds the store on a new land and finishes it at once.
    static void PutFinishedStore(int storeType);
    static void SetWallet(std::int64_t gold, std::int64_t gems);

    std::unique_ptr<TestSupport::EngineHarness> engine;
    // For the fixture's lifetime, whichever set-up it runs.
    Model::TownDataLinks links;
};

} // namespace TownTests
