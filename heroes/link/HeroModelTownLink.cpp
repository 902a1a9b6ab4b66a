/*
 * Connects the town and the hero model both ways: construction registers a purchase callback with
 * the land stores, and the methods pass the town's calls on to HeroModel.
 */
#include "heroes/link/HeroModelTownLink.h"

#include "heroes/HeroModel.h"
#include "town/LandStoreModel.h"

namespace Model {

HeroModelTownLink::HeroModelTownLink()
{
    // The callback captures nothing and fetches the hero model again when it runs, so it does not
    // depend on this link staying alive.
    LandStoreModel::Instance().registBuyStoreStakeHolder(
        {&HeroModel::Instance(), "storePurchased", [] { HeroModel::Instance().storePurchased(); }});
}

ValorkeepData& HeroModelTownLink::StoreData()
{
    return HeroModel::Instance().storeData();
}

void HeroModelTownLink::SetHeroGenDelay(int storeType, int level)
{
    HeroModel::Instance().setHeroGenDelay(storeType, level);
}

int HeroModelTownLink::CraftPieceCost(int storeType)
{
    HeroModel& heroes = HeroModel::Instance();
    return static_cast<int>(
        heroes.getAccumulatedValue(ValorkeepDataRow::CraftmanshipPiece, heroes.getDefaultData(storeType), 1));
}

float HeroModelTownLink::GrowthRate(long long decorationScore, long long buildScore)
{
    return HeroModel::GrowthRate(decorationScore, buildScore);
}

} // namespace Model
