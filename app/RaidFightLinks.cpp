/*
 * Keeps the raid's dungeon link behind a pointer, so the header needs no raid include.
 */
#include "app/RaidFightLinks.h"

#include "raid/battle/RaidDungeonLink.h"

namespace App {

struct RaidFightLinks::Uses {
    // Declared before dungeonUse, so it outlives it.
    Model::RaidDungeonLink dungeon;
    QMModel::LinkUse<Model::IDungeonRaidLink, Model::NullDungeonRaidLink> dungeonUse{Model::DungeonRaidLink, dungeon};
};

RaidFightLinks::RaidFightLinks()
    : m_uses(std::make_unique<Uses>())
{
}

RaidFightLinks::~RaidFightLinks() = default;

} // namespace App
