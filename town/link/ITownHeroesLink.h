#pragma once

#include <memory>

#include "data/tables/ValorkeepData.h"
#include "framework/link/LinkSlot.h"

namespace Model {

// What the town's models and views need of the hero model: its store tables, the generation clock of a store
// level, the pieces a craftsmanship level costs and the town's growth.
class ITownHeroesLink {
public:
    // The four store tables, loaded once by the hero model and shared with the town.
    virtual ValorkeepData& StoreData() = 0;
    // Restarts one store level's hero-generation timer.
    virtual void SetHeroGenDelay(int storeType, int level) = 0;
    // The pieces one craftsmanship level of a class costs.
    virtual int CraftPieceCost(int storeType) = 0;
    // Decoration score over build score within [0, 1].
    virtual float GrowthRate(long long decorationScore, long long buildScore) = 0;

protected:
    ~ITownHeroesLink() = default;
};

// The packaged store tables, read afresh, with the saved levels of each store class.
std::unique_ptr<ValorkeepData> LoadPackagedStoreData();

// Without the heroes the town still reads the packaged store tables, once, and never grows.
class NullTownHeroesLink final : public ITownHeroesLink, QMModel::NullLink {
public:
    NullTownHeroesLink()
        : NullLink("The hero model")
    {
    }
    ValorkeepData& StoreData() override;
    void SetHeroGenDelay(int, int) override { Absent(); }
    // The default row's first craftsmanship piece price.
    int CraftPieceCost(int storeType) override;
    float GrowthRate(long long, long long) override
    {
        Absent();
        return 0.0f;
    }

private:
    std::unique_ptr<ValorkeepData> m_packaged;
};

inline QMModel::LinkSlot<ITownHeroesLink, NullTownHeroesLink> TownHeroesLink{"town.ITownHeroesLink"};

} // namespace Model
