#pragma once

#include <array>
#include <cstdint>

#include "data/SSClassHeroStatus.h"
#include "data/StoreType.h"
#include "data/tables/HeroSSClassDataFile.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// The material an open SS class has collected this run: one count per material slot of its recipe. Counts are
// not saved and start at 0.
class SSClassMaterial {
public:
    SSClassMaterial(StoreType type, const HeroSSClassDataRow& row, const SSClassHeroStatus& status);
    SSClassMaterial(const SSClassMaterial&) = delete;
    SSClassMaterial& operator=(const SSClassMaterial&) = delete;

    StoreType ClassType() const { return m_type; }
    // Slots 0 .. 2; others throw std::out_of_range.
    std::int32_t Needs(int slot) const;
    std::int32_t Quantity(int slot) const;
    StoreType Material(int slot) const;
    // While the class is open, the first slot of that store class still short of its need takes one.
    bool Stock(StoreType storeClass);
    bool IsCompleted() const;
    void Reset();

private:
    static std::size_t slot(int index);

    const StoreType m_type;
    std::array<QMModel::SecValueInt32, 3> m_quantity;
    const HeroSSClassDataRow& m_dataRow;
    const SSClassHeroStatus& m_status;
};

} // namespace Model
