/*
 * Drives the maintain popup on the real frame loop and checks its rows, the store records, the
 * wallet and the stored preference against each other. A test prepares stores, gold and the
 * upgrade multiple first, because the popup takes the multiple over when it opens, then opens it
 * and presses through a screen tap or by calling the handler directly. The fixture's helpers read
 * two different things: order gives the popup's data list, row the cell on screen. Frames have to
 * run between a change and the check of what a row shows.
 */
#include <string>
#include <vector>

#include "data/CommonStatus.h"
#include "data/Land.h"
#include "data/LandStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "engine/ui/Label.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/popup/MaintainCell.h"
#include "heroes/popup/MaintainCellData.h"
#include "heroes/popup/MaintainPopup.h"
#include "heroes/popup/StoreUpgradePopup.h"
#include "platform/prefs/Preferences.h"
#include "tests/heroes/HeroPopupFixture.h"

namespace {

using namespace HeroesTest;
using Model::StoreType;
using View::MaintainCell;
using View::MaintainPopup;
using Row = Model::ValorkeepDataRow;

class MaintainPopupTest : public HeroPopupFixture {
protected:
    // Settles before returning, so the opening animation is over and a tap meets the widgets at
    // their final place.
    MaintainPopup& open()
    {
        MaintainPopup* popup = MaintainPopup::Open();
        EXPECT_NE(popup, nullptr);
        Settle();
        return *popup;
    }
    // The shown row of a store.
    MaintainCell& row(MaintainPopup& popup, StoreType type)
    {
        MaintainCell* found = nullptr;
        // The grid reuses its cells, so a hidden one can still carry a store's data; the check for
        // an active owner skips those. The cell is found by its data and may show another store
        // after a sort, so look it up again then.
        popup.Grid->IterateAction([&](QMViewController::UIReuseScrollViewCell& cell) {
            auto* maintain = dynamic_cast<MaintainCell*>(&cell);
            auto* data = dynamic_cast<View::MaintainCellData*>(cell.Data());
            if (maintain != nullptr && data != nullptr && cell.Owner().ActiveSelf()
                && data->m_storeType == static_cast<int>(type)) {
                found = maintain;
            }
        });
        if (found == nullptr) {
            // There is no row to return a reference to; the exception ends the test as a failure
            // and names the store.
            throw std::runtime_error("no row of store " + std::to_string(static_cast<int>(type)));
        }
        return *found;
    }
    std::vector<int> order(const MaintainPopup& popup) const
    {
        std::vector<int> stores;
        for (const auto& data : popup.m_dataLists) {
            stores.push_back(data->m_storeType);
        }
        return stores;
    }
    // Asks the hero model for the summed price of count levels rather than holding literals, so
    // the expected prices follow the tables.
    static std::int64_t weaponPrice(StoreType type, int count)
    {
        Model::HeroModel& heroes = Model::HeroModel::Instance();
        return heroes.getAccumulatedValue(Row::WeaponPrice, heroes.getDefaultData(static_cast<int>(type)), count);
    }
    static Model::CommonStatus& wallet() { return Model::CommonStatus::Instance(); }
    static Platform::Preferences& preferences() { return Platform::Preferences::Instance(); }
};

TEST_F(MaintainPopupTest, ListsBuiltStoresAndRepairsABrokenOneWithoutPay)
{
    AddStore(StoreType::Warrior);
    AddStore(StoreType::Archer);
    Model::LandStatus& lands = Model::LandStatus::Instance();
    // The 600 of build time keeps the Knight store unfinished while the popup is open, which is
    // why store 3 is the last one listed.
    lands.BuyStoreOnNewLand(static_cast<int>(StoreType::Knight), 600.0f);
    lands.getLand(1).setState(Model::Land::State::BrokenStore);
    wallet().Gold.SetValue(1000);

    MaintainPopup& popup = open();
    EXPECT_EQ(order(popup), (std::vector<int>{0, 3})) << "the store under construction is not listed";
    MaintainCell& archer = row(popup, StoreType::Archer);
    ASSERT_TRUE(archer.StoreBroken->ActiveSelf());
    EXPECT_EQ(archer.RepairLabel->PlainText(), "Broken! Tap to repair");
    EXPECT_FALSE(row(popup, StoreType::Warrior).StoreBroken->ActiveSelf());

    // Tapped on the screen, so the broken sign must also be reachable there. The 1000 gold is on
    // hand to show that the repair takes none of it.
    Tap(*archer.StoreBroken);
    Frames(2);
    EXPECT_EQ(lands.getLand(1).getState(), Model::Land::State::Store);
    EXPECT_FALSE(archer.StoreBroken->ActiveSelf());
    EXPECT_EQ(wallet().Gold.Value(), 1000);
}

TEST_F(MaintainPopupTest, AnUpgradeIsAllOrNothingAndEveryRowFollows)
{
    AddStore(StoreType::Warrior);
    AddStore(StoreType::Magician);
    const std::int64_t ten = weaponPrice(StoreType::Warrior, 10);
    const std::int64_t nine = weaponPrice(StoreType::Warrior, 9);
    // If nine levels cost as much as ten, the case with gold for nine would test nothing.
    ASSERT_LT(nine, ten);
    struct Case {
        const char* name;
        int multiple;
        std::int64_t gold;
        int taps;
        int level;
        int sounds;
    };
    // Each case starts at level 1. With gold for nine of ten levels the level stays 1 and no sound
    // plays, so a partial purchase to level 10 would fail. The double tap pays two single steps, 1
    // to 2 to 3, with a sound for each.
    const Case cases[] = {
        {"one level, enough gold", 1, weaponPrice(StoreType::Warrior, 1), 1, 2, 1},
        {"ten levels, enough gold", 10, ten, 1, 11, 1},
        {"gold for nine of ten levels", 10, nine, 1, 1, 0},
        {"no gold", 1, 0, 1, 1, 0},
        {"a double tap with gold for two steps", 1, weaponPrice(StoreType::Warrior, 2), 2, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(StoreType::Warrior).WeaponLV.SetValue(1);
        // Written before open, since the popup reads the preference on opening; the close at the
        // end of each case makes the next one read it afresh.
        preferences().SetInt("MaintainMultipleUpgrade", c.multiple);
        wallet().Gold.SetValue(c.gold);
        MaintainPopup& popup = open();
        MaintainCell& warrior = row(popup, StoreType::Warrior);
        // An expected level above the starting 1 also means the gold suffices, so it serves as the
        // expected button and arrow state before the press.
        EXPECT_EQ(warrior.WeaponButton->IsButtonEnabled(), c.level > 1);
        EXPECT_EQ(warrior.WeaponUpArrow->ActiveSelf(), c.level > 1);
        const std::int64_t price = weaponPrice(StoreType::Warrior, c.multiple);
        EXPECT_EQ(warrior.WeaponPrice->PlainText(), Platform::StringFormat::Format("{0:#,###}", {price}));
        // Drops the sounds of opening the popup and of earlier cases, which would spoil the count.
        Audio().ClearEvents();
        for (int i = 0; i < c.taps; ++i) {
            // The press itself, as the button's handler, so a disabled button's refusal is not what is tested.
            warrior.WeaponUpgrade();
            Frames(1);
        }
        EXPECT_EQ(Store(StoreType::Warrior).WeaponLV.Value(), c.level);
        EXPECT_EQ(warrior.WepaonLV->PlainText(), std::to_string(c.level));
        EXPECT_EQ(Played(View::SoundType::Upgrade), c.sounds);
        // The other rows are redrawn too: a price of the next step changes with the gold left.
        EXPECT_FALSE(row(popup, StoreType::Magician).WeaponButton->IsButtonEnabled() && wallet().Gold.Value() == 0);
        popup.ClosePopup();
        Settle();
    }
}

TEST_F(MaintainPopupTest, TheMultiplierCyclesStoresAndKeepsAValueOutsideItsCycle)
{
    AddStore(StoreType::Warrior);
    // 7 is not in the cycle of 1, 10 and 100. It is taken over and shown as it is, and the button
    // leaves it there instead of jumping to a value of the cycle.
    preferences().SetInt("MaintainMultipleUpgrade", 7);
    MaintainPopup& popup = open();
    EXPECT_EQ(MaintainPopup::UpgradeCount, 7);
    EXPECT_EQ(popup.UpgradeMultipleLabel->PlainText(), "Upgrade x7");
    Tap(Find(popup.Owner(), "MultipleUpgradeButton"));
    EXPECT_EQ(MaintainPopup::UpgradeCount, 7);
    EXPECT_EQ(preferences().GetInt("MaintainMultipleUpgrade", 0), 7);

    preferences().SetInt("MaintainMultipleUpgrade", 1);
    // The popup is already open and does not read the preference again, so the static count is set
    // along with it. From 1 the presses then give 10, 100 and 1 again.
    MaintainPopup::UpgradeCount = 1;
    for (const int expected : {10, 100, 1}) {
        popup.MultipleUpgradeButton();
        EXPECT_EQ(MaintainPopup::UpgradeCount, expected);
        EXPECT_EQ(preferences().GetInt("MaintainMultipleUpgrade", 0), expected);
        EXPECT_EQ(popup.UpgradeMultipleLabel->PlainText(), "Upgrade x" + std::to_string(expected));
        EXPECT_EQ(row(popup, StoreType::Warrior).WeaponPrice->PlainText(),
            Platform::StringFormat::Format("{0:#,###}", {weaponPrice(StoreType::Warrior, expected)}));
    }

    // The popup's own 50 is neither stored nor shown, and the cycle button keeps it and stores it.
    popup.Upgrade50();
    EXPECT_EQ(MaintainPopup::UpgradeCount, 50);
    EXPECT_EQ(preferences().GetInt("MaintainMultipleUpgrade", 0), 1);
    EXPECT_EQ(popup.UpgradeMultipleLabel->PlainText(), "Upgrade x1");
    EXPECT_EQ(row(popup, StoreType::Warrior).WeaponPrice->PlainText(),
        Platform::StringFormat::Format("{0:#,###}", {weaponPrice(StoreType::Warrior, 50)}));
    popup.MultipleUpgradeButton();
    EXPECT_EQ(preferences().GetInt("MaintainMultipleUpgrade", 0), 50);
}

TEST_F(MaintainPopupTest, CraftsmanshipStopsAtItsLimit)
{
    AddStore(StoreType::Warrior);
    // Gold and pieces are far more than needed, so the level limit is the one reason left for a
    // disabled button.
    wallet().Gold.SetValue(4'000'000'000'000'000);
    Store(StoreType::Warrior).Piece.SetValue(1'000'000);
    Store(StoreType::Warrior).CraftmanshipLV.SetValue(295);
    preferences().SetInt("MaintainMultipleUpgrade", 10);
    MaintainPopup& popup = open();
    MaintainCell& warrior = row(popup, StoreType::Warrior);
    EXPECT_NE(warrior.CraftmanshipPrice->PlainText(), "Max");
    EXPECT_FALSE(warrior.CraftmanshipPrice->PlainText().empty());
    // 295 + 10 = 305 passes the limit, and the step is refused whole rather than cut to the five
    // levels left. The label still shows a price, as Max is kept for a store that is at 300.
    EXPECT_FALSE(warrior.CraftmanButton->IsButtonEnabled()) << "ten levels would pass 300";

    Store(StoreType::Warrior).CraftmanshipLV.SetValue(300);
    // The level was changed in the record behind the popup's back, so the grid is told to redraw
    // its cells.
    popup.Grid->UpdateAllCellData();
    Frames(1);
    EXPECT_EQ(warrior.CraftmanshipPrice->PlainText(), "Max");
    EXPECT_FALSE(warrior.CraftmanButton->IsButtonEnabled());
}

TEST_F(MaintainPopupTest, EachColumnSortsDescendingFirstThenFlips)
{
    AddStore(StoreType::Warrior);
    AddStore(StoreType::Magician);
    AddStore(StoreType::Thief);
    Store(StoreType::Warrior).WeaponLV.SetValue(5);
    Store(StoreType::Magician).WeaponLV.SetValue(9);
    Store(StoreType::Thief).WeaponLV.SetValue(2);
    Store(StoreType::Warrior).ArmorLV.SetValue(1);
    Store(StoreType::Magician).ArmorLV.SetValue(3);
    Store(StoreType::Thief).ArmorLV.SetValue(7);
    MaintainPopup& popup = open();

    Tap(Find(popup.Owner(), "WeaponLVButton"));
    // Weapon levels 9, 5 and 2 belong to Magician (1), Warrior (0) and Thief (2). The second press
    // of the same column turns that into 2, 0, 1.
    EXPECT_EQ(order(popup), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(row(popup, StoreType::Magician).WepaonLV->PlainText(), "9");
    popup.WeaponLVButton();
    EXPECT_EQ(order(popup), (std::vector<int>{2, 0, 1}));
    popup.ArmorLVButton();
    // Armor levels 7, 3 and 1 give Thief, Magician, Warrior. Had the flipped direction of the
    // weapon column been kept, the list would start with the Warrior.
    EXPECT_EQ(order(popup), (std::vector<int>{2, 1, 0})) << "another column starts descending";
    popup.NameButton();
    EXPECT_EQ(order(popup), (std::vector<int>{0, 2, 1})) << "Warrior, Thief, Magician";
}

TEST_F(MaintainPopupTest, TheShownHeroStepsOnlyWhenTheStoreHasItsEnhancedHero)
{
    AddStore(StoreType::Warrior);
    AddStore(StoreType::Magician);
    Store(StoreType::Magician).WeaponLV.SetValue(9);
    MaintainPopup& popup = open();
    MaintainCell& warrior = row(popup, StoreType::Warrior);
    EXPECT_FALSE(warrior.LeftButton->Owner().ActiveSelf());
    EXPECT_FALSE(warrior.RightButton->Owner().ActiveSelf());

    Store(StoreType::Warrior).SetStoreLV(1);
    // No redraw is asked for here: the row has to notice the new store level by itself within
    // these frames.
    Frames(2);
    ASSERT_TRUE(warrior.RightButton->Owner().ActiveSelf());
    const std::string normal = warrior.Damage->PlainText();
    // A reference to the data object, not to a place in the list. After the sort below the same
    // object describes the Magician, so sorting refills the objects instead of moving them.
    auto& data = *popup.m_dataLists.front();
    // With two heroes the steps wrap in both directions: right goes 0, 1, 0 and left also goes 0,
    // 1, 0.
    for (const auto& [press, level] : std::vector<std::pair<bool, int>>{{true, 1}, {true, 0}, {false, 1}, {false, 0}}) {
        press ? warrior.btnRight() : warrior.btnLeft();
        EXPECT_EQ(data.m_curLevel, level);
    }
    warrior.btnRight();
    EXPECT_NE(warrior.Damage->PlainText(), normal) << "the enhanced hero's damage";
    // A sort shows each row's new store at its normal hero but keeps the counter.
    popup.WeaponLVButton();
    // The Magician leads because its weapon level 9 is the higher one and a first press sorts
    // descending.
    EXPECT_EQ(data.m_storeType, static_cast<int>(StoreType::Magician));
    EXPECT_EQ(data.storeData, &Model::HeroModel::Instance().getDataLevel(static_cast<int>(StoreType::Magician), 0));
    EXPECT_EQ(data.m_curLevel, 1);
}

} // namespace
