/*
 * Takes a snapshot of what the player holds as a map by name, and subtracts two snapshots so that
 * a test can state exactly what a purchase changed. Each test starts in a new town, and two
 * optional steps widen it: one replaces the town's engine with a widget harness, the other puts
 * the save manager on a temporary folder. That manager owns the counting files, while the fixture
 * keeps a plain pointer to read their counter.
 */
#include "tests/shop/ShopFixture.h"

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/DungeonDecoStatus.h"
#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "engine/SceneManager.h"
#include "framework/model/SaveFiles.h"
#include "platform/device/Device.h"
#include "platform/files/LocalFileSystem.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/FakeDevice.h"

namespace ShopTest {

using namespace Model;

// The data folder's files, counting the save journal's writes: one per save that reached the files.
class ShopFixture::CountingFiles final : public Platform::FileSystem {
public:
    explicit CountingFiles(const std::filesystem::path& folder)
        : m_files(folder)
    {
    }
    bool Exists(const std::string& name) const override { return m_files.Exists(name); }
    std::vector<std::uint8_t> Read(const std::string& name) const override { return m_files.Read(name); }
    void Write(const std::string& name, std::span<const std::uint8_t> bytes) override
    {
        // Writes under other names pass through uncounted, so a save that touches several files
        // adds no more than its journal does.
        writes += name == QMModel::SaveFiles::JournalFileName ? 1 : 0;
        m_files.Write(name, bytes);
    }
    void Sync(const std::string& name) override { m_files.Sync(name); }
    void SyncFolder() override { m_files.SyncFolder(); }
    void Delete(const std::string& name) override { m_files.Delete(name); }
    void Rename(const std::string& from, const std::string& to) override { m_files.Rename(from, to); }

    int writes = 0;

private:
    Platform::LocalFileSystem m_files;
};

Goods HeldGoods()
{
    const CommonStatus& common = CommonStatus::Instance();
    // Yes-or-no goods are stored as 0 or 1, so gaining one shows up as a change of 1, like any
    // other amount.
    Goods goods = {
        {"gems", common.MagicStone.Value()},
        {"gold", common.Gold.Value()},
        {"fame", common.Fame.Value()},
        {"soul stones", common.SoulStone.Value()},
        {"coins", common.Coin.Value()},
        {"raid tickets", common.WorldRaidTicket.Value()},
        {"gold chest tickets", common.GembleTickets(1)},
        {"diamond chest tickets", common.GembleTickets(2)},
        {"merchant land", LandStatus::Instance().FindStoreIndex(static_cast<int>(StoreType::Merchant)) >= 0},
        {"gold bonus item", DungeonDecoStatus::Instance().IsPlaced(DungeonDecoStatus::Items::GoldBonus)},
        {"collector s", static_cast<std::int64_t>(DungeonDecoStatus::Instance().SoulStoneCollectorRemainTime.Value())},
        {"touch gold 5 bought", PackageStatus::Instance().TouchGouldPackage5PurchaseCount.Value()},
        {"event boxes", common.EventPackageStatus.Value()},
    };
    // Indexed by the value of BuffStatus::Type, so the order must follow that enum, and a new buff
    // needs its name here before the loop below reaches it.
    const char* const buffs[] = {"touch gold s", "shop gold s", "hero damage s", "barrier s", "auto touch s", "safe s"};
    for (int buff = 0; buff < static_cast<int>(BuffStatus::NUMBER_OF_BUFFS); ++buff) {
        goods[buffs[buff]]
            = static_cast<std::int64_t>(BuffStatus::Instance().Get(static_cast<BuffStatus::Type>(buff)).Value());
    }
    for (int type = 0; type < ZadaradeveStatus::StoreCount; ++type) {
        const StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
        // Pieces of all stores add up under one key, which operator[] starts at 0. Level and
        // unique mark stay separate for each store, as "enhanced 2" for type 2.
        goods["pieces"] += store.Piece.Value();
        goods["enhanced " + std::to_string(type)] = store.GetLevel();
        goods["unique " + std::to_string(type)] = store.IsUniqueOpened();
    }
    for (int bit = 0; bit < static_cast<int>(PackageApplyStatus::NumberOfApplyStatus); ++bit) {
        goods["package " + std::to_string(bit)] = PackageStatus::Instance().IsSet(static_cast<PackageApplyStatus>(bit));
    }
    return goods;
}

Goods GoodsGained(const Goods& before)
{
    // Changes are signed: 100 gems before and 40 now give -60, so the price paid appears beside
    // the goods bought. A name absent from the earlier snapshot counts from 0.
    Goods gained;
    for (const auto& [name, now] : HeldGoods()) {
        const auto was = before.find(name);
        const std::int64_t change = now - (was == before.end() ? 0 : was->second);
        if (change != 0) {
            gained[name] = change;
        }
    }
    return gained;
}

void ShopFixture::SetUp()
{
    TownFixture::SetUp();
    // The new town's reset keeps the purchase count of touch-gold package 5, as a new game does, and the
    // player's being a buyer, which a test may have made it.
    PackageStatus::Instance().TouchGouldPackage5PurchaseCount.SetValue(0);
    CommonStatus::Instance().SetIsPurchasedUser(false);
}

void ShopFixture::TearDown()
{
    // Only a test that called UseWidgets has put these two in place; others leave the process-wide
    // preferences and device alone.
    if (m_widgets) {
        Platform::Device::SetInstance(nullptr);
        Platform::Preferences::SetInstance(nullptr);
    }
    TownFixture::TearDown();
}

TestSupport::UiHarness& ShopFixture::UseWidgets()
{
    // The old engine must go first. A harness clears the process-wide clock when it is destroyed,
    // so ending the old one after making the new one would take away the new one's clock.
    engine.reset();
    auto harness = std::make_unique<TestSupport::UiHarness>();
    // Taken before the move, which leaves the local pointer empty; it stays valid as long as the
    // fixture keeps this engine.
    TestSupport::UiHarness& ui = *harness;
    engine = std::move(harness);
    Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
    Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
    m_widgets = true;
    return ui;
}

void ShopFixture::StartSaveManager()
{
    // Made before the DataManager, which is given a reference to it.
    m_tasks = std::make_unique<QMModel::TaskManager>(m_clock);
    auto files = std::make_unique<CountingFiles>(m_dir.Path());
    // Kept before ownership moves into the DataManager, so it may be used only while that
    // component lives.
    m_files = files.get();
    Engine::GameObject& object
        = Engine::SceneManager::GetActiveScene().CreateObject(std::string(DataManager::ObjectName));
    object.AddComponent<DataManager>(std::move(files), *m_tasks).SuccessfullyLoaded();
    // Comes after the load, so the test begins from a new game and not from what loading left
    // behind.
    StartNewTown();
    // Zeroed last, so that journal writes made by the load or the new town don't count as the
    // test's own.
    m_files->writes = 0;
}

int ShopFixture::Saves() const
{
    // Needs StartSaveManager to have run, since the pointer is null until then.
    return m_files->writes;
}

} // namespace ShopTest
