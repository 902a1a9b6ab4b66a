#pragma once

namespace App {

// Installs every hook and handler the game's layers fill for the layers below them, in one place, before any
// scene loads and so before the save manager wakes. Later layers add their entries here.
void InstallGameWiring();

} // namespace App
