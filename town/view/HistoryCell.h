#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/BattleHistory.h"
#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace UI {
class Label;
}

namespace View {

// One battle record of a list, newest first.
class HistoryCellData final : public QMViewController::IReuseCellData {
public:
    explicit HistoryCellData(std::shared_ptr<const Model::BattleHistory> history)
        : History(std::move(history))
    {
        SetIndex(-1);
    }

    std::shared_ptr<const Model::BattleHistory> History;
};

// A list row printing one battle record: its number, floor, monster, kills and survival time.
class HistoryCell : public QMViewController::UIReuseScrollViewCell {
public:
    UI::Label* m_CellText = nullptr;

    // The row's text for the record at `listIndex` of a history holding `historyCount` records.
    static std::string Text(const Model::BattleHistory& history, std::int32_t historyCount, std::int32_t listIndex);
    void UpdateData() override;
};

} // namespace View
