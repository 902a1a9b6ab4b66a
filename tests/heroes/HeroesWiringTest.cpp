/*
 * Checks the joints between the hero models and the code that reaches them indirectly: the links
 * must lead to the same singletons the fixture loaded, and prefab names must follow from store
 * rows and class numbers.
 */
#include <gtest/gtest.h>

#include "data/LandStatus.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroSkeletonNames.h"
#include "heroes/RuneModel.h"
#include "heroes/SuperHeroModel.h"
#include "heroes/link/HeroDataLinks.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

using HeroesWiring = HeroesFixture;

} // namespace

TEST_F(HeroesWiring, TheDataLinksReachTheHeroModels)
{
    const HeroDataLinks links;
    // Addresses are compared, so an equal but separate model would fail. The fixture has already
    // loaded these tables, so the load in the loop also shows that a second one is harmless.
    const std::pair<QMModel::IGameModel*, QMModel::IGameModel*> models[] = {
        {&HeroModelsLink->Hero(), &HeroModel::Instance()},
        {&HeroModelsLink->SuperHero(), &SuperHeroModel::Instance()},
        {&HeroModelsLink->Rune(), &RuneModel::Instance()},
        {&HeroModelsLink->CoinResearch(), &CoinResearchModel::Instance()},
    };
    for (const auto& [linked, model] : models) {
        EXPECT_EQ(linked, model);
        EXPECT_NO_THROW(linked->loadDataFile());
    }
    AddStore(StoreType::Warrior);
    HeroModelsLink->Hero().InitAsFirstPlay();
    EXPECT_TRUE(HeroModel::Instance().GenDelay(0, 0).has_value()) << "a new game starts the stores' timers";

    // No build time is passed, so the land has to take it from the hero table through the links;
    // row 1 is the Magician.
    const int land = LandStatus::Instance().BuyStoreOnNewLand(static_cast<int>(StoreType::Magician));
    EXPECT_FLOAT_EQ(LandStatus::Instance().getLand(land).BuildTime.Value(),
        static_cast<float>(HeroModel::Instance().getDefaultData(1).BuildTime.Value()));
}

TEST_F(HeroesWiring, SkeletonNamesComeFromTheStoreRowsAndTheClassLists)
{
    const ValorkeepDataRow& warrior = HeroModel::Instance().getDefaultData(0);
    EXPECT_EQ(HeroSkeletonNames::HeroPrefab(warrior), "Prefab/Heros/Warrior");
    EXPECT_EQ(HeroSkeletonNames::HeroSkin(warrior), "normal");
    // The prefab name is matched letter for letter. Numbers without a name in their list, 22 here
    // and 31 below, give the bare folder path instead of an exception.
    EXPECT_EQ(HeroSkeletonNames::UniqueHeroPrefab(8), "Prefab/Heros/Unique/UniqueSocerer");
    EXPECT_EQ(HeroSkeletonNames::UniqueHeroPrefab(22), "Prefab/Heros/Unique/");
    EXPECT_EQ(HeroSkeletonNames::SSClassHeroPrefab(29), "Prefab/Heros/SSClass/HighelfMagician");
    EXPECT_EQ(HeroSkeletonNames::SSClassHeroPrefab(31), "Prefab/Heros/SSClass/");
}
