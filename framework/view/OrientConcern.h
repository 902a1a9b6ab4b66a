#pragma once

#include <memory>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace QMViewController {

// A two-dimensional value seen along a scroll axis, so that strip layouts are written once for both
// orientations: the concern point is the coordinate along the axis, the other one lies across it.
class OrientConcern {
public:
    explicit OrientConcern(Engine::Vector2 source)
        : m_source(source)
    {
    }
    virtual ~OrientConcern() = default;

    // A concern of the same orientation holding `v`.
    virtual std::unique_ptr<OrientConcern> CloneWith(Engine::Vector2 v) const = 0;
    virtual float ConcernPoint() const = 0;
    virtual float NotConcernPoint() const = 0;
    // The value with its concern point multiplied by `f`.
    virtual Engine::Vector3 MultipleVector3(float f) const = 0;
    virtual Engine::Vector2 MultipleVector2(float f) const = 0;
    // `t`'s concern point added to the value's.
    virtual Engine::Vector2 AddVector2(Engine::Vector2 t) const = 0;
    virtual float GetConcernPointFrom(Engine::Vector3 v) const = 0;

    Engine::Vector2 Source() const { return m_source; }

protected:
    Engine::Vector2 m_source;
};

class HorizonConcern final : public OrientConcern {
public:
    using OrientConcern::OrientConcern;

    std::unique_ptr<OrientConcern> CloneWith(Engine::Vector2 v) const override
    {
        return std::make_unique<HorizonConcern>(v);
    }
    float ConcernPoint() const override { return m_source.x; }
    float NotConcernPoint() const override { return m_source.y; }
    Engine::Vector3 MultipleVector3(float f) const override { return {m_source.x * f, m_source.y, 0}; }
    Engine::Vector2 MultipleVector2(float f) const override { return {m_source.x * f, m_source.y}; }
    Engine::Vector2 AddVector2(Engine::Vector2 t) const override { return {t.x + m_source.x, m_source.y}; }
    float GetConcernPointFrom(Engine::Vector3 v) const override { return v.x; }
};

class VerticalConcern final : public OrientConcern {
public:
    using OrientConcern::OrientConcern;

    std::unique_ptr<OrientConcern> CloneWith(Engine::Vector2 v) const override
    {
        return std::make_unique<VerticalConcern>(v);
    }
    float ConcernPoint() const override { return m_source.y; }
    float NotConcernPoint() const override { return m_source.x; }
    Engine::Vector3 MultipleVector3(float f) const override { return {m_source.x, m_source.y * f, 0}; }
    Engine::Vector2 MultipleVector2(float f) const override { return {m_source.x, m_source.y * f}; }
    Engine::Vector2 AddVector2(Engine::Vector2 t) const override { return {m_source.x, t.y + m_source.y}; }
    float GetConcernPointFrom(Engine::Vector3 v) const override { return v.y; }
};

} // namespace QMViewController
