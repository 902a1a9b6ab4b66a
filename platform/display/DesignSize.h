#pragma once

namespace Engine {

// The size the game is laid out for; windows scale it to fit, touches arrive in it.
inline constexpr int DesignWidth = 1440;
inline constexpr int DesignHeight = 760;

} // namespace Engine
