/*
 * Keeps which costumes a captain owns and which one is worn. Opening and testing both go through
 * CostumeIndex, which checks the number, while the worn costume is stored and returned unchecked.
 */
#include "data/SuperHero.h"

#include <stdexcept>
#include <string>

namespace Model {

SuperHero::SuperHero()
{
    // The lists must exist first, since OpenCostume throws while they are empty.
    allocCostumeArray(CostumeCount);
    OpenCostume(CaptainCostume::Default);
}

void SuperHero::OpenCostume(CaptainCostume cos)
{
    // The marker differs by costume: number 2 stores the offset plus 2, so the marker of costume 1
    // in that place does not count as owned.
    Costumes[CostumeIndex(cos)].SetValue(static_cast<std::int32_t>(cos) + CostumeOwnedMarkerOffset);
}

bool SuperHero::IsOpendCostume(CaptainCostume cos) const
{
    return Costumes[CostumeIndex(cos)].Value() == static_cast<std::int32_t>(cos) + CostumeOwnedMarkerOffset;
}

CaptainCostume SuperHero::CurrentCostume() const
{
    return static_cast<CaptainCostume>(m_currentCostumeIndex.Value());
}

void SuperHero::SetCurrentCostume(CaptainCostume cos)
{
    m_currentCostumeIndex.SetValue(static_cast<std::int32_t>(cos));
}

void SuperHero::allocCostumeArray(std::size_t count)
{
    Costumes = std::deque<QMModel::SecValueInt32>(count);
    Levels = std::deque<QMModel::SecValueInt32>(count);
}

std::size_t SuperHero::CostumeIndex(CaptainCostume cos) const
{
    const auto number = static_cast<std::int32_t>(cos);
    // The list can be longer than CostumeCount after a load or shorter after allocCostumeArray, so
    // both bounds are tested.
    if (number < 0 || number >= static_cast<std::int32_t>(CostumeCount)
        || static_cast<std::size_t>(number) >= Costumes.size()) {
        throw std::out_of_range("No captain costume " + std::to_string(number));
    }
    return static_cast<std::size_t>(number);
}

} // namespace Model
