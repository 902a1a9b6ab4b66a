#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/ValorkeepDataRow.h"
#include "framework/view/IReuseCellData.h"

namespace View {

// One row of the store purchase list: a store still to build (grade 0), a built store to raise to the epic
// grade (grade 1), or the S-class store.
class PurchaseItemCellData final : public QMViewController::IReuseCellData {
public:
    // The S-class item, for kind 1.
    explicit PurchaseItemCellData(int specialKind)
        : m_isSClass(specialKind == 1)
    {
    }
    // A store to build; `StoreTypes` is the list of classes still without a land, shared by the buy items, and
    // a buy item's place in the list is its place in it.
    PurchaseItemCellData(std::shared_ptr<const std::vector<int>> storeTypes, int grade)
        : m_grade(grade)
        , StoreTypes(std::move(storeTypes))
    {
    }
    // A built store to upgrade.
    PurchaseItemCellData(int type, int grade, int level)
        : m_grade(grade)
        , m_type(type)
        , m_level(level)
        , m_bIsOpend(true)
    {
    }

    int StoreType() const { return StoreTypes != nullptr ? StoreTypes->at(static_cast<std::size_t>(Index())) : m_type; }
    bool IsOpend() const { return m_bIsOpend; }
    int Grade() const { return m_grade; }
    int Level() const { return m_level; }
    bool IsSClass() const { return m_isSClass; }
    // The row's open type: 0 gold, 1 gems; without a row, gold.
    int ItemPriceType() const { return m_data != nullptr ? m_data->OpenType : 0; }

    const Model::ValorkeepDataRow* m_data = nullptr;

private:
    int m_grade = 0;
    std::shared_ptr<const std::vector<int>> StoreTypes;
    int m_type = 0;
    int m_level = 0;
    bool m_bIsOpend = false;
    bool m_isSClass = false;
};

} // namespace View
