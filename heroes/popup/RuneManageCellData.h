#pragma once

#include <cstdint>

#include "data/Rune.h"
#include "framework/view/IReuseCellData.h"

namespace Model {
class StoreStatus;
}

namespace View {

// A row of the rune sheet: one built store and its seven runes.
class RuneManageCellData final : public QMViewController::IReuseCellData {
public:
    explicit RuneManageCellData(std::int32_t type);

    std::int32_t GetLevel(Model::Rune rune) const;
    // The rune's bonus at its level, by the row's class grade.
    std::int32_t GetEffect(Model::Rune rune) const;
    bool ExistNextLevel(Model::Rune rune) const;
    std::int32_t StoreType() const { return m_Type; }
    std::int32_t HeroGrade() const { return m_heroGrade; }
    const Model::StoreStatus& Status() const { return *m_curData; }

private:
    std::int32_t m_Type;
    std::int32_t m_heroGrade;
    Model::StoreStatus* m_curData;
};

} // namespace View
