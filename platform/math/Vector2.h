/*
 * A pair of floats, zero by default, compared exactly.
 */
#pragma once

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend bool operator==(const Vector2&, const Vector2&) = default;
};

} // namespace Engine
