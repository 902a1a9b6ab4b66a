#pragma once

#include <string>

#include "tests/dungeon/DungeonFixture.h"
#include "tests/dungeon/RealTownLinks.h"

namespace Engine {
class GameObject;
}
namespace View {
class MonsterObject;
class MonsterViewController;
} // namespace View

namespace DungeonTest {

// The dungeon fixture with the widget toolkit and a loaded scene holding the battle field and the monster's views
// as the game builds them, on the end of a stand-in village strip, with the field filling the screen. The real
// monster view replaces the fake one in the battle when it starts.
class MonsterViewFixture : public DungeonFixture {
protected:
    MonsterViewFixture();
    ~MonsterViewFixture() override;

    void Frames(int count = 1) { engine.RunFrames(count); }
    void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 64 + 0.5f)); }
    // Frames until the monster has faded in and fights.
    void UntilFighting();
    // Kills the monster with one hit at a battle clock of `seconds`.
    void KillRealMonster(float seconds = 1.0f);

    static View::MonsterObject& Monster();
    static View::MonsterViewController& Controller();
    // The first object of the name, active or not.
    static Engine::GameObject& Find(const std::string& name);

    Engine::GameObject* field = nullptr;

private:
    const RealBattleLinks m_townLinks;
};

} // namespace DungeonTest
