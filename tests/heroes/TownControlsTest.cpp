/*
 * Plays the town scene through its controls and checks which popup each one opens, and that the
 * store cells follow the hero model. Tests arrange the land or the store state first, then call
 * BuildTown, then tap widgets by cell or by object name. Where a test taps a second control, it
 * closes the open popups and settles first. The models are singletons that outlive each test, so
 * the fixture takes back the controller and the links it installed.
 */
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/RoadStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/HeroModel.h"
#include "heroes/RuneModel.h"
#include "heroes/SSClassHeroModel.h"
#include "heroes/SuperHeroModel.h"
#include "heroes/link/HeroModelTownLink.h"
#include "heroes/link/HeroPopupsTownLink.h"
#include "heroes/popup/HeroPopupPrefabs.h"
#include "heroes/popup/MaintainPopup.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"
#include "heroes/popup/StoreUpgradePopup.h"
#include "heroes/popup/SuperheroUpgrade.h"
#include "shell/popup/PopupManager.h"
#include "tests/heroes/HeroesFixture.h"
#include "tests/town/TownViewFixture.h"
#include "town/BuildingTouchPopup.h"
#include "town/LandStoreModel.h"
#include "town/view/StoreCell.h"
#include "town/view/StoreImage.h"
#include "town/view/TownStrip.h"

namespace {

namespace HeroClass = Model::HeroClass;

using Model::Land;

// The town scene with its panels over the hero model and the hero popups, linked as the game links them; every
// control is tapped where a player taps it.
class TownControlsTest : public TownTests::TownViewFixture {
protected:
    // Prepares the hero side in a fixed order: the base fixture, the popup prefabs, the data
    // tables, and last the links, which need the tables loaded.
    void SetUp() override
    {
        TownViewFixture::SetUp();
        // As the game's town scene registers them when it is built.
        View::HeroPopupPrefabs::Register();
        Model::HeroModel& heroes = Model::HeroModel::Instance();
        heroes.loadDataFile();
        // The model gets a pointer to a member of this fixture, so TearDown has to clear it before
        // the fixture is destroyed.
        heroes.SetController(&m_spawner);
        Model::RuneModel::Instance().loadDataFile();
        Model::SuperHeroModel::Instance().loadDataFile();
        Model::SuperHeroModel::Instance().SetCurrentState(nullptr);
        Model::CoinResearchModel::Instance().loadDataFile();
        Model::SSClassHeroModel::Instance().loadDataFile();
        Model::CommonStatus::Instance().SetTutorialState(21);
        m_links.emplace();
    }
    // The base tears down first, while the links are still in place; then the links go, and the
    // controller pointer is cleared because the hero model outlives the spawner it points to.
    void TearDown() override
    {
        TownViewFixture::TearDown();
        m_links.reset();
        Model::HeroModel::Instance().SetController(nullptr);
    }

    // Taps the middle of the object's widget.
    void tap(Engine::GameObject& object)
    {
        const UI::Rect area = object.GetComponent<UI::Widget>()->WorldRect();
        Ui().Tap((area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2);
        Settle();
    }
    // The assertion returns from this helper only: a missing object is recorded as a failure and
    // the calling test carries on with its next line.
    void tap(const char* name)
    {
        Engine::GameObject* object = Engine::FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        tap(*object);
    }
    // Enough frames for a popup to open and its dim to settle.
    void Settle() { Frames(24); }

    // Finds the cell now showing a land. The grid reuses its cells, so a cell is matched by the
    // index in its data rather than by position, and inactive ones are passed over. The town has
    // to be built first. If no cell matches, the exception fails the test instead of handing back
    // an invalid reference.
    static View::StoreCell& cellOf(int land)
    {
        View::StoreCell* found = nullptr;
        View::TownStrip::Instance()->Grid->IterateAction([&](QMViewController::UIReuseScrollViewCell& cell) {
            if (cell.Data() != nullptr && cell.Data()->Index() == land && cell.Owner().ActiveSelf()) {
                found = dynamic_cast<View::StoreCell*>(&cell);
            }
        });
        if (found == nullptr) {
            throw std::logic_error("No cell shows land " + std::to_string(land));
        }
        return *found;
    }
    // Deletes each open popup through the manager. Callers settle afterwards, before they tap
    // anything else.
    static void closeAll()
    {
        View::PopupManager& popups = View::PopupManager::instance();
        for (View::PopupBase* popup : popups.OpenPopups()) {
            popups.DeletePopup(&popup->Owner());
        }
    }

private:
    // The hero model's half of the town's links, once its tables are loaded.
    struct HeroLinks {
        // Members are built in declaration order and destroyed in reverse, so both links exist
        // before the uses that refer to them and outlast them. Keep the uses below the links.
        Model::HeroModelTownLink heroes;
        View::HeroPopupsTownLink heroPopups;
        QMModel::LinkUse<Model::ITownHeroesLink, Model::NullTownHeroesLink> heroesUse{Model::TownHeroesLink, heroes};
        QMModel::LinkUse<Model::ITownHeroPopupsLink, Model::NullTownHeroPopupsLink> heroPopupsUse{
            Model::TownHeroPopupsLink, heroPopups};
    };
    HeroesTest::FakeSpawner m_spawner;
    // Optional because the links may only be built once SetUp has loaded the tables, which is
    // later than the fixture's construction, and must go before the fixture itself does.
    std::optional<HeroLinks> m_links;
};

TEST_F(TownControlsTest, ABuiltStoreOpensItsUpgradePopupAndOneUnderConstructionTheBuildingPopupWithItsPicture)
{
    // Bought before BuildTown, so the scene is built with the second store already standing on its
    // land.
    const int building = Model::LandStatus::Instance().BuyStoreOnNewLand(HeroClass::Archer, 600);
    Model::RoadStatus::Instance().landPurchased();
    BuildTown();

    // Land 0 holds the warrior's store, already built, which is why the upgrade popup is expected
    // to carry the Warrior index.
    tap(cellOf(0).m_storeImage->Store->Owner());
    const View::StoreUpgradePopup* upgrade = View::StoreUpgradePopup::Instance();
    ASSERT_NE(upgrade, nullptr) << "a tap on the built store opens its upgrade popup";
    EXPECT_EQ(View::StoreUpgradePopup::m_curStoreIndex, HeroClass::Warrior);
    EXPECT_EQ(View::BuildingTouchPopup::Instance(), nullptr);
    closeAll();
    // Gives the closed popup time to go, so the check further down that no upgrade popup exists
    // speaks for the second tap only.
    Settle();

    // The second half rests on this state: had the store been finished, the tap would belong to
    // the upgrade popup instead.
    ASSERT_EQ(Model::LandStatus::Instance().getLandState(building), Land::State::UnderContruction);
    tap(cellOf(building).m_storeImage->Store->Owner());
    const View::BuildingTouchPopup* popup = View::BuildingTouchPopup::Instance();
    ASSERT_NE(popup, nullptr) << "a tap on the store under construction opens the building popup";
    EXPECT_EQ(View::StoreUpgradePopup::Instance(), nullptr);
    // The popup shows the class's own building, as its finished store will look.
    ASSERT_NE(popup->m_storeImage, nullptr);
    EXPECT_EQ(popup->m_storeImage->StoreClass(), HeroClass::Archer);
    // The land's store is still under construction, yet the popup's own picture must not be drawn
    // in that state.
    EXPECT_FALSE(popup->m_storeImage->IsConstructing());
    EXPECT_EQ(popup->m_storeImage->Store->SpriteName(), popup->m_storeImage->storeSprite());
    EXPECT_EQ(popup->m_storeImage->Sign->SpriteName(), "sign03");
}

TEST_F(TownControlsTest, TheManagingButtonOpensTheMaintenanceSheet)
{
    BuildTown();
    tap("ManagingButton");
    EXPECT_NE(Engine::FindObjectOfType<View::MaintainPopup>(), nullptr);
}

TEST_F(TownControlsTest, TheCaptainsHouseAndTheOpenSClassStoreOpenTheirPopups)
{
    // Opened before the town is built, so that the store can be tapped as an open one.
    Model::ZadaradeveStatus::Instance().SClassOpened.SetValue(1);
    BuildTown();
    Frames(2);

    tap("CaptainHouse");
    EXPECT_NE(View::SuperheroUpgrade::Instance(), nullptr);
    closeAll();
    Settle();

    tap("SClassStore");
    EXPECT_NE(View::SClassHeroUpgradePopup::Instance(), nullptr);
    // Put back because the status is shared with later tests. The popup checks above use EXPECT,
    // so a failure there still reaches this line.
    Model::ZadaradeveStatus::Instance().SClassOpened.SetValue(0);
}

TEST_F(TownControlsTest, TheStoreCellsFollowTheHeroModel)
{
    BuildTown();
    View::StoreCell& cell = cellOf(0);
    // A new level redraws the cell at once.
    SetWallet(0, 1'000'000);
    ASSERT_TRUE(Model::LandStoreModel::Instance().tryLevelStore(HeroClass::Warrior));
    // No frame is run between the purchase and this check, so the cell has to be redrawn as part
    // of the level change.
    EXPECT_EQ(cell.m_storeImage->StoreLevel(), 1);

    // The piece mark shows once the store holds what one craftsmanship level costs in the hero model.
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    const auto cost = heroes.getAccumulatedValue(
        Model::ValorkeepDataRow::CraftmanshipPiece, heroes.getDefaultData(HeroClass::Warrior), 1);
    // With a cost above 1, cost - 1 is still a positive amount, so the hidden mark below is tested
    // with a store that holds pieces, just too few.
    ASSERT_GT(cost, 1);
    Model::StoreStatus& store = Model::ZadaradeveStatus::Instance().getStatus(HeroClass::Warrior);
    store.Piece.SetValue(cost - 1);
    // Called directly so the mark is brought up to date without waiting for frames.
    cell.CheckPieceFullIndicator(true);
    EXPECT_FALSE(cell.PieceFull->ActiveSelf());
    // The limit is inclusive: one piece short hides the mark, exactly the cost shows it.
    store.Piece.SetValue(cost);
    cell.CheckPieceFullIndicator(true);
    EXPECT_TRUE(cell.PieceFull->ActiveSelf());
}

} // namespace
