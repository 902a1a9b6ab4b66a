/*
 * Counts sacrificed heroes against the three needs of one class's recipe. SSClassHeroModel offers
 * a hero through Stock, asks IsCompleted after a success and calls Reset once the SS hero is made.
 * The saved status is held by reference, so opening the class takes effect here at once.
 */
#include "heroes/SSClassMaterial.h"

#include <stdexcept>
#include <string>

namespace Model {

SSClassMaterial::SSClassMaterial(StoreType type, const HeroSSClassDataRow& row, const SSClassHeroStatus& status)
    : m_type(type)
    , m_dataRow(row)
    , m_status(status)
{
}

std::size_t SSClassMaterial::slot(int index)
{
    if (index < 0 || index >= 3) {
        throw std::out_of_range("No material slot " + std::to_string(index));
    }
    return static_cast<std::size_t>(index);
}

std::int32_t SSClassMaterial::Needs(int index) const
{
    return m_dataRow.MaterialNeeds[slot(index)].Value();
}

std::int32_t SSClassMaterial::Quantity(int index) const
{
    return m_quantity[slot(index)].Value();
}

StoreType SSClassMaterial::Material(int index) const
{
    return m_dataRow.Materials[slot(index)];
}

bool SSClassMaterial::Stock(StoreType storeClass)
{
    if (!m_status.IsOpened()) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        // Two slots may name the same class: with needs of 2 and 3, its third hero goes to the
        // second slot.
        if (Material(i) == storeClass && Quantity(i) < Needs(i)) {
            m_quantity[slot(i)].Add(1);
            return true;
        }
    }
    return false;
}

bool SSClassMaterial::IsCompleted() const
{
    for (int i = 0; i < 3; ++i) {
        if (Quantity(i) < Needs(i)) {
            return false;
        }
    }
    return true;
}

void SSClassMaterial::Reset()
{
    for (auto& quantity : m_quantity) {
        quantity.SetValue(0);
    }
}

} // namespace Model
