#pragma once

#include "shell/GameState.h"

// Where the player is. The director records only InTown and InTower (away in the tower or the raid).
class GameDirector {
public:
    View::GameState CurrentState() const { return m_gameState; }
    void ExitTown() { m_gameState = View::GameState::InTower; }
    void EnterTown() { m_gameState = View::GameState::InTown; }

private:
    View::GameState m_gameState = View::GameState::InTown;
};
