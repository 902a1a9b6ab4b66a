/*
 * Models one plot of land and the store built on it. StartBuildStore takes an empty land into
 * construction, and repeated doConstruction calls add up time until the store stands. The methods
 * read and change the state through getState and setState, which keep values outside the
 * enumeration from spreading.
 */
#include "data/Land.h"

#include <cmath>
#include <limits>

namespace Model {

// The row order is the saved order, so moving a row would misread existing saves.
const QMModel::Status::FieldTable<Land> Land::Fields{
    {&Land::LandState}, {&Land::m_storeType}, {&Land::BuildSpendTime}, {&Land::BuildTime}};

Land::Land(State state)
{
    Reset();
    setState(state);
}

void Land::Reset()
{
    LandState.SetValue(0);
    m_storeType.SetValue(0);
    BuildSpendTime.SetValue(0);
    BuildTime.SetValue(0);
}

bool Land::Load(QMModel::MemoryStream& stream, std::int32_t)
{
    return Fields.Load(stream, *this, 0);
}

void Land::Save(QMModel::MemoryStream& stream)
{
    Fields.Save(stream, *this, 0);
}

Land::State Land::getState() const
{
    const std::int32_t stored = LandState.Value();
    if (stored < static_cast<std::int32_t>(State::EmptyLand)
        || stored > static_cast<std::int32_t>(State::BrokenStore)) {
        return State::NotOpend;
    }
    return static_cast<State>(stored);
}

void Land::setState(State state)
{
    const auto value = static_cast<std::int32_t>(state);
    // A value out of range is ignored and the former state stays; in the constructor that is the 0
    // left by Reset.
    if (value >= static_cast<std::int32_t>(State::NotOpend) && value <= static_cast<std::int32_t>(State::BrokenStore)) {
        LandState.SetValue(value);
    }
}

bool Land::HoldsStore() const
{
    const State state = getState();
    return state == State::UnderContruction || state == State::Store || state == State::BrokenStore;
}

int Land::Store() const
{
    return getState() == State::NotOpend ? -1 : m_storeType.Value();
}

bool Land::StartBuildStore(int store, float buildTime)
{
    if (getState() != State::EmptyLand) {
        return false;
    }
    setState(State::UnderContruction);
    m_storeType.SetValue(store);
    BuildTime.SetValue(buildTime);
    BuildSpendTime.SetValue(0);
    return true;
}

bool Land::doConstruction(float delta)
{
    if (getState() != State::UnderContruction) {
        return false;
    }
    BuildSpendTime.Add(delta);
    // True is returned only by the call that finishes the store. With a build time of 10 and 9.5
    // spent, a delta of 1 gives 10.5; the excess stays, so ConstructionProgress then returns 1.05.
    if (BuildSpendTime.Value() >= BuildTime.Value()) {
        setState(State::Store);
        return true;
    }
    return false;
}

float Land::ConstructionProgress() const
{
    if (BuildTime.Value() == 0) {
        return 1;
    }
    return BuildSpendTime.Value() / BuildTime.Value();
}

int Land::RemainSecond() const
{
    // Saturates where a plain conversion would be undefined.
    const float remain = std::trunc(BuildRemainTime());
    // Every comparison with NaN is false, so without this test it would reach the cast.
    if (std::isnan(remain)) {
        return 0;
    }
    // The largest int rounds up to 2147483648 as a float, which no longer fits an int, so equality
    // must saturate too.
    if (remain >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (remain <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(remain);
}

} // namespace Model
