#pragma once

#include <cstdint>

// Where the player is. The director records only InTown and InTower (away in the tower or the raid).
enum class GameState : std::int32_t { InTown = 0, InTower = 1, InWorldRaidBattle = 2, None = 3 };

class GameDirector {
public:
    GameState CurrentState() const { return m_gameState; }
    void ExitTown() { m_gameState = GameState::InTower; }
    void EnterTown() { m_gameState = GameState::InTown; }

private:
    GameState m_gameState = GameState::InTown;
};
