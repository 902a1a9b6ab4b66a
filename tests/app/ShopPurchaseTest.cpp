#include <cstdint>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/ZadaradeveStatus.h"
#include "devserver/SntpResponder.h"
#include "tests/app/GameRun.h"
#include "tests/app/SavedGame.h"
#include "tests/support/TempDir.h"

namespace {

using namespace AppTest;

// The real game in the store's test mode: the shop's 160-gem pack is bought, a gold chest opened with 60 of them,
// and the save the run leaves holds the gems, the chest and its twelve pieces (the tutorial's five went into
// craftsmanship).
TEST(ShopPurchaseLongRun, AGemPackBoughtAndAChestDrawnAreSaved)
{
    const TestSupport::TempDir dir;
    const Devserver::SntpResponder now(0);
    const GameRun run = RunGame(dir,
        "--headless --frames " + std::to_string(TutorialFrames + 1340) + " --set store.mode=approve"
            + NoStartUpPromotionOption() + ScriptOption("shop_purchase.txt") + TimeServerOption(now.Port()));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ExpectEveryTapAndTextFound(run);

    LoadSavedGame(dir.Path());
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    // A gem for each floor the heroes have cleared meanwhile, the pack's and the chest's.
    EXPECT_EQ(common.MagicStone.Value(), common.Level.Value() + 160 - 60);
    EXPECT_EQ(common.TotalGotchaCount.Value(), 1);
    std::int64_t pieces = 0;
    for (int type = 0; type < Model::ZadaradeveStatus::StoreCount; ++type) {
        pieces += Model::ZadaradeveStatus::Instance().getStatus(type).Piece.Value();
    }
    EXPECT_EQ(pieces, 12);
}

} // namespace
