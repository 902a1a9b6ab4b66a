#pragma once

#include "data/link/IHeroModelsLink.h"
#include "data/link/IHeroRecordsLink.h"

namespace Model {

// The heroes' side of the data layer's links: the hero, captain, rune and coin-research models for the save
// manager, and the stores' build time for the land record. Installed for this object's lifetime: app/ holds one
// for the run, and the tests that stand on the heroes hold the same.
class HeroDataLinks final : public IHeroModelsLink, public IHeroRecordsLink {
public:
    HeroDataLinks();
    HeroDataLinks(const HeroDataLinks&) = delete;
    HeroDataLinks& operator=(const HeroDataLinks&) = delete;
    ~HeroDataLinks() = default;

    QMModel::IGameModel& Hero() override;
    QMModel::IGameModel& SuperHero() override;
    QMModel::IGameModel& Rune() override;
    QMModel::IGameModel& CoinResearch() override;

    float DefaultBuildTime(std::int32_t storeType) override;

private:
    QMModel::LinkUse<IHeroModelsLink, NullHeroModelsLink> m_models;
    QMModel::LinkUse<IHeroRecordsLink, NullHeroRecordsLink> m_records;
};

} // namespace Model
