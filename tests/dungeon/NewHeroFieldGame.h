#pragma once

#include "dungeon/link/DungeonDataLinks.h"
#include "heroes/link/HeroDataLinks.h"
#include "town/link/TownDataLinks.h"

namespace DungeonTest {

// A new game as the game starts one, for the hero field's tests and its benchmark: the data layer's links of the
// town, the heroes and the dungeon installed for this object's lifetime, the texts in English and the popups'
// templates, every table read and every record and model in a new game's state. The novices' own generation is
// blocked, so the user makes its heroes.
class NewHeroFieldGame {
public:
    NewHeroFieldGame();
    ~NewHeroFieldGame();
    NewHeroFieldGame(const NewHeroFieldGame&) = delete;
    NewHeroFieldGame& operator=(const NewHeroFieldGame&) = delete;

private:
    Model::TownDataLinks m_town;
    Model::HeroDataLinks m_heroes;
    Model::DungeonDataLinks m_dungeon;
};

} // namespace DungeonTest
