/*
 * Brings the model singletons to the state of a new game before each test and supplies fake hero
 * views. The constructor replaces the preferences and the random source, resets the records, loads
 * texts and tables, and hands its FakeSpawner to HeroModel, so that generated heroes end up in a
 * list the tests can count. The singletons outlive the fixture, which is why the destructor
 * withdraws the spawner.
 */
#include "tests/heroes/HeroesFixture.h"

#include <algorithm>

#include "data/BuffStatus.h"
#include "data/CoinResearchStatus.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/HeroModel.h"
#include "heroes/RuneModel.h"
#include "heroes/SuperHeroModel.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/random/SeededRandom.h"

namespace HeroesTest {

using namespace Model;

IHeroObject& FakeSpawner::createNoviceForClass(StoreType type, bool isEnhanced)
{
    // Each hero sits on the heap behind a unique_ptr, so the returned reference stays valid when
    // the vector grows.
    return *heroes.emplace_back(std::make_unique<FakeHero>(type, isEnhanced));
}

IHeroObject& FakeSpawner::createSSClassHero(StoreType type)
{
    auto& hero = *heroes.emplace_back(std::make_unique<FakeHero>(type, false));
    hero.SSClass = true;
    return hero;
}

int FakeSpawner::Count(StoreType type) const
{
    return static_cast<int>(std::count_if(
        heroes.begin(), heroes.end(), [type](const std::unique_ptr<FakeHero>& hero) { return hero->Type == type; }));
}

HeroesFixture::HeroesFixture()
{
    // Both are replaced before the resets, so whatever those read or draw is the same in each
    // test.
    Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
    Platform::Random::SetInstance(std::make_unique<Platform::SeededRandom>(20240601u));
    CommonStatus::Instance().Reset();
    ZadaradeveStatus::Instance().Reset();
    LandStatus::Instance().Reset();
    ObjectsStatus::Instance().Reset();
    SuperHeroStatus::Instance().Reset();
    CoinResearchStatus::Instance().Initialize();
    BuffStatus::Instance().Reset();
    CommonStatus::Instance().Gold.SetValue(0);

    TextManager::Reset();
    TextManager::Instance().LoadScript(1.0f);
    LocaleManager::ChangeLanguage(SupportedLanguages::English);

    HeroModel& heroes = HeroModel::Instance();
    heroes.loadDataFile();
    heroes.SetController(&spawner);
    heroes.SetBlockNoviceGeneration(false);
    RuneModel::Instance().loadDataFile();
    SuperHeroModel::Instance().loadDataFile();
    SuperHeroModel::Instance().SetCurrentState(nullptr);
    CoinResearchModel::Instance().loadDataFile();
}

HeroesFixture::~HeroesFixture()
{
    // The spawner member is destroyed right after this body while HeroModel lives on, and would
    // otherwise be left as a dangling pointer.
    HeroModel::Instance().SetController(nullptr);
    Platform::Random::SetInstance(nullptr);
}

void HeroesFixture::AddStore(StoreType type)
{
    LandStatus& lands = LandStatus::Instance();
    // A failed ASSERT leaves AddStore alone; the calling test runs on.
    ASSERT_TRUE(lands.SetLandForce(lands.OpenLand(), static_cast<int>(type)));
}

StoreStatus& HeroesFixture::Store(StoreType type)
{
    return ZadaradeveStatus::Instance().getStatus(type);
}

} // namespace HeroesTest
