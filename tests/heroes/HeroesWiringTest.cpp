#include <gtest/gtest.h>

#include "data/LandStatus.h"
#include "data/ModelHooks.h"
#include "data/RecordHooks.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroSkeletonNames.h"
#include "heroes/HeroesWiring.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

class HeroesWiring : public HeroesFixture {
protected:
    ~HeroesWiring() override
    {
        for (ModelHooks::Entry* entry : {&ModelHooks::HeroModel, &ModelHooks::SuperHeroModel, &ModelHooks::RuneModel,
                 &ModelHooks::CoinResearchModel}) {
            *entry = {};
        }
        RecordHooks::DefaultBuildTime = nullptr;
    }
};

} // namespace

TEST_F(HeroesWiring, TheSaveManagersHooksReachTheHeroModels)
{
    InstallHeroesHooks();
    for (ModelHooks::Entry* entry : ModelHooks::LoadOrder) {
        if (entry == &ModelHooks::HeroModel || entry == &ModelHooks::SuperHeroModel || entry == &ModelHooks::RuneModel
            || entry == &ModelHooks::CoinResearchModel) {
            ASSERT_TRUE(entry->loadDataFile && entry->InitAsFirstPlay);
            EXPECT_NO_THROW(entry->loadDataFile());
        }
    }
    AddStore(StoreType::Warrior);
    ModelHooks::HeroModel.InitAsFirstPlay();
    EXPECT_TRUE(HeroModel::Instance().GenDelay(0, 0).has_value()) << "a new game starts the stores' timers";

    const int land = LandStatus::Instance().BuyStoreOnNewLand(static_cast<int>(StoreType::Magician));
    EXPECT_FLOAT_EQ(LandStatus::Instance().getLand(land).BuildTime.Value(),
        static_cast<float>(HeroModel::Instance().getDefaultData(1).BuildTime.Value()));
}

TEST_F(HeroesWiring, SkeletonNamesComeFromTheStoreRowsAndTheClassLists)
{
    const ValorkeepDataRow& warrior = HeroModel::Instance().getDefaultData(0);
    EXPECT_EQ(HeroSkeletonNames::HeroPrefab(warrior), "Prefab/Heros/Warrior");
    EXPECT_EQ(HeroSkeletonNames::HeroSkin(warrior), "normal");
    EXPECT_EQ(HeroSkeletonNames::UniqueHeroPrefab(8), "Prefab/Heros/Unique/UniqueSocerer");
    EXPECT_EQ(HeroSkeletonNames::UniqueHeroPrefab(22), "Prefab/Heros/Unique/");
    EXPECT_EQ(HeroSkeletonNames::SSClassHeroPrefab(29), "Prefab/Heros/SSClass/HighelfMagician");
    EXPECT_EQ(HeroSkeletonNames::SSClassHeroPrefab(31), "Prefab/Heros/SSClass/");
}
