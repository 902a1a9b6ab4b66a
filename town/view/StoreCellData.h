#pragma once

#include <cstdint>
#include <string>

#include "data/Land.h"
#include "framework/view/IReuseCellData.h"

namespace View {

// One land of the town grid: what the cell last saw of it.
class StoreCellData final : public QMViewController::IReuseCellData {
public:
    // -2: not seen yet; -1: the land holds no store.
    std::int32_t m_storeType = -2;
    Model::Land::State m_landState = Model::Land::State::EmptyLand;
    std::string Name;

    // Reads the land's state, store and name again; the name is looked up only when the store changed.
    void updateData();
};

} // namespace View
