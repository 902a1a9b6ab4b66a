/*
 * Makes two provider objects and binds them to three links for as long as the owner lives, out of
 * sight of the header's includers.
 */
#include "app/AchievementLinks.h"

#include "services/link/AchievementModelProvider.h"
#include "services/link/BeginnersMissionLinks.h"

namespace App {

// Members go in reverse order, so the uses end before the providers they refer to. Keep both
// providers declared first.
struct AchievementLinks::Uses {
    template <class I, class N> using Use = QMModel::LinkUse<I, N>;

    Model::AchievementModelProvider models;
    View::BeginnersMissionLinks beginners;

    Use<Model::IAchievementModelsLink, Model::NullAchievementModelsLink> modelsUse{
        Model::AchievementModelsLink, models};
    Use<Model::IDungeonBeginnersMissionsLink, Model::NullDungeonBeginnersMissionsLink> dungeonUse{
        Model::DungeonBeginnersMissionsLink, beginners};
    Use<Model::ITownMissionsLink, Model::NullTownMissionsLink> townUse{Model::TownMissionsLink, beginners};
};

AchievementLinks::AchievementLinks()
    : m_uses(std::make_unique<Uses>())
{
}

AchievementLinks::~AchievementLinks() = default;

} // namespace App
