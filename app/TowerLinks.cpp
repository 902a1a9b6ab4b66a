/*
 * Builds the tower's three link implementations and their uses as one heap object, which keeps the
 * tower includes out of the header.
 */
#include "app/TowerLinks.h"

#include "tower/link/TowerLinks.h"

namespace App {

struct TowerLinks::Uses {
    template <class I, class N> using Use = QMModel::LinkUse<I, N>;

    // These precede the uses, so they are destroyed after them.
    Tower::TowerRecordsLink records;
    Tower::TowerModelsLink models;
    Tower::DungeonTowerLink dungeon;

    Use<Model::ITowerRecordsLink, Model::NullTowerRecordsLink> recordsUse{Model::TowerRecordsLink, records};
    Use<Model::ITowerModelsLink, Model::NullTowerModelsLink> modelsUse{Model::TowerModelsLink, models};
    Use<Model::IDungeonTowerLink, Model::NullDungeonTowerLink> dungeonUse{Model::DungeonTowerLink, dungeon};
};

TowerLinks::TowerLinks()
    : m_uses(std::make_unique<Uses>())
{
}

// Defaulted here because unique_ptr needs the complete Uses to delete it.
TowerLinks::~TowerLinks() = default;

} // namespace App
