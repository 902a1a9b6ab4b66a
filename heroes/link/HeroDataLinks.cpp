/*
 * Answers the data layer's requests by looking up a singleton model at each call, so building the
 * links asks for no model and the references handed out are not owned here.
 */
#include "heroes/link/HeroDataLinks.h"

#include "heroes/CoinResearchModel.h"
#include "heroes/HeroModel.h"
#include "heroes/RuneModel.h"
#include "heroes/SuperHeroModel.h"

namespace Model {

// Both members are given this object itself, so it must stay at one address while they exist.
HeroDataLinks::HeroDataLinks()
    : m_models(HeroModelsLink, *this)
    , m_records(HeroRecordsLink, *this)
{
}

QMModel::IGameModel& HeroDataLinks::Hero()
{
    return HeroModel::Instance();
}

QMModel::IGameModel& HeroDataLinks::SuperHero()
{
    return SuperHeroModel::Instance();
}

QMModel::IGameModel& HeroDataLinks::Rune()
{
    return RuneModel::Instance();
}

QMModel::IGameModel& HeroDataLinks::CoinResearch()
{
    return CoinResearchModel::Instance();
}

float HeroDataLinks::DefaultBuildTime(std::int32_t storeType)
{
    return static_cast<float>(HeroModel::Instance().getDefaultData(storeType).BuildTime.Value());
}

} // namespace Model
