/*
 * Gives a test an engine and a fresh town, and clears process-wide state that it may leave behind.
 * SetUp makes the engine before StartNewTown resets the records and sets up a first play; TearDown
 * clears the hooks and drops the engine last.
 */
#include "tests/town/TownFixture.h"

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/GameModels.h"
#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "data/ZadaradeveStatus.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/RoadModel.h"
#include "town/TownHooks.h"
#include "town/TownWiring.h"

namespace TownTests {

using namespace Model;

void TownFixture::SetUp()
{
    engine = std::make_unique<TestSupport::EngineHarness>();
    StartNewTown();
}

void TownFixture::StartNewTown()
{
    CommonStatus::Instance().Reset();
    ZadaradeveStatus::Instance().Reset();
    // Its reset keeps the S-class store open, as a test before may have left it.
    ZadaradeveStatus::Instance().SClassOpened.SetValue(0);
    PackageStatus::Instance().Reset();
    BuffStatus::Instance().Initialize();
    DecorationStatus::Instance().Reset();
    // In the save manager's order: the land record's reset opens the free stores' lands, then the roads start over.
    LandStatus::Instance().Reset();
    RoadStatus::Instance().Reset();
    GameModels::LoadDataFiles();
    GameModels::InitAsFirstPlay();
    // Comes last, so the wallet starts at 0 whatever the first play gave.
    SetWallet(0, 0);
}

void TownFixture::TearDown()
{
    // A test may have put in functions that capture its own objects, so these hooks are replaced
    // before those objects are gone.
    TownHooks::IsTutorial = [] { return false; };
    TownHooks::SetHeroGenDelay = [](int, int) {};
    TownHooks::UpdateAllStoreCells = [] {};
    TownHooks::OpenMacroBlockPopup = [] { return false; };
    TownHooks::UpdateResourcePanel = [] {};
    TownHooks::CheckBeginnersMission = [] {};
    TownHooks::PlaceCitizen = [](int) {};
    TownHooks::KidnapCitizen = [](int) {};
    TownHooks::EditCancel = [] {};
    DecorationModel::Instance().SetViewController(nullptr);
    DecorationStatus::Instance().Reset();
    engine.reset();
}

// The land comes from OpenLand, so the caller chooses the store type but not the index.
void TownFixture::PutFinishedStore(int storeType)
{
    LandStatus& lands = LandStatus::Instance();
    lands.SetLandForce(lands.OpenLand(), storeType);
}

void TownFixture::SetWallet(std::int64_t gold, std::int64_t gems)
{
    CommonStatus& common = CommonStatus::Instance();
    common.Gold.SetValue(gold);
    common.MagicStone.SetValue(gems);
    // The count of used gems starts at 0 too, so a later spend can be checked exactly.
    common.CMagicStone.SetValue(0);
}

} // namespace TownTests
