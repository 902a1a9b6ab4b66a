/*
 * Three floats, zero by default, with addition and multiplication by component.
 */
#pragma once

namespace Engine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Exact comparison without tolerance: 0 equals -0, and NaN differs even from itself.
    friend bool operator==(const Vector3&, const Vector3&) = default;
    friend Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    // Component by component, as scales combine.
    friend Vector3 operator*(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

} // namespace Engine
