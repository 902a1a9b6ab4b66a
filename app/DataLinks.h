#pragma once

#include <memory>

namespace Model {
class DungeonDataLinks;
class HeroDataLinks;
class TownDataLinks;
} // namespace Model

namespace App {

// The data layer's links: the save manager's models and the records' calls, from the town, the heroes and the
// dungeon. The achievements, the battle tower and the tutorial are not built: their links stay Null.
class DataLinks {
public:
    DataLinks();
    ~DataLinks();
    DataLinks(const DataLinks&) = delete;
    DataLinks& operator=(const DataLinks&) = delete;

private:
    std::unique_ptr<Model::TownDataLinks> m_town;
    std::unique_ptr<Model::HeroDataLinks> m_heroes;
    std::unique_ptr<Model::DungeonDataLinks> m_dungeon;
};

} // namespace App
