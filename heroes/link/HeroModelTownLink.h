#pragma once

#include "town/link/ITownHeroesLink.h"

namespace Model {

// The town's link to the hero model.
class HeroModelTownLink final : public ITownHeroesLink {
public:
    ValorkeepData& StoreData() override;
    void SetHeroGenDelay(int storeType, int level) override;
    int CraftPieceCost(int storeType) override;
    float GrowthRate(long long decorationScore, long long buildScore) override;
};

} // namespace Model
