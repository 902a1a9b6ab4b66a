#include "heroes/HeroesWiring.h"

#include "data/ModelHooks.h"
#include "data/RecordHooks.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/HeroModel.h"
#include "heroes/RuneModel.h"
#include "heroes/SuperHeroModel.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"
#include "heroes/popup/SuperheroUpgrade.h"
#include "town/LandStoreModel.h"
#include "town/TownHooks.h"
#include "town/panel/PanelHooks.h"

namespace Model {

namespace {

template <class M> ModelHooks::Entry entryOf()
{
    return {[] { M::Instance().loadDataFile(); }, [] { M::Instance().InitAsFirstPlay(); }};
}

} // namespace

void InstallHeroesHooks()
{
    ModelHooks::HeroModel = entryOf<HeroModel>();
    ModelHooks::SuperHeroModel = entryOf<SuperHeroModel>();
    ModelHooks::RuneModel = entryOf<RuneModel>();
    ModelHooks::CoinResearchModel = entryOf<CoinResearchModel>();
    RecordHooks::DefaultBuildTime = [](std::int32_t storeType) {
        return static_cast<float>(HeroModel::Instance().getDefaultData(storeType).BuildTime.Value());
    };
    // The town sits below the heroes and reaches their generation only through these.
    LandStoreModel::Instance().registBuyStoreStakeHolder(
        {&HeroModel::Instance(), "storePurchased", [] { HeroModel::Instance().storePurchased(); }});
    TownHooks::SetHeroGenDelay
        = [](int storeType, int level) { HeroModel::Instance().setHeroGenDelay(storeType, level); };
    View::PanelHooks::GrowthRate = [](long long decorationScore, long long buildScore) {
        return HeroModel::GrowthRate(decorationScore, buildScore);
    };
    InstallTownBuildingPopups();
}

void InstallTownBuildingPopups()
{
    TownHooks::ShowSuperHeroUpgradePanel = [] { View::SuperheroUpgrade::Open(); };
    TownHooks::OpenSClassStorePopup = [] { View::SClassHeroUpgradePopup::Open(); };
}

} // namespace Model
