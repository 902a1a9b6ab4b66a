#pragma once

#include "town/link/ITownHeroesLink.h"

namespace Model {

// The town's link to the hero model. Made, it also has the town's store purchases restart the hero generation
// of the built stores (the town sits below the heroes and cannot call them itself).
class HeroModelTownLink final : public ITownHeroesLink {
public:
    HeroModelTownLink();
    ValorkeepData& StoreData() override;
    void SetHeroGenDelay(int storeType, int level) override;
    int CraftPieceCost(int storeType) override;
    float GrowthRate(long long decorationScore, long long buildScore) override;
};

} // namespace Model
