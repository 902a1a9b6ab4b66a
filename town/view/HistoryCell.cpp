/*
 * Turns one battle record into a row of text, numbered by its place in the list and the current
 * size of the history.
 */
#include "town/view/HistoryCell.h"

#include "data/StatisticsStatus.h"
#include "engine/ui/Label.h"
#include "platform/text/StringFormat.h"

namespace View {

std::string HistoryCell::Text(const Model::BattleHistory& history, std::int32_t historyCount, std::int32_t listIndex)
{
    // The newest record gets the highest number: of 10 records, index 0 prints <9> and index 9
    // prints <0>.
    return Platform::StringFormat::Format("<{0}> : Lv{1}, Mon{2}, Kill{3}, {4:#.#} sec",
        {historyCount - listIndex - 1, history.Level->Value(), history.Monster->Value(),
            history.HowManyKillsMonster->Value(), history.HowLongSurvive->Value()});
}

void HistoryCell::UpdateData()
{
    const auto* data = dynamic_cast<const HistoryCellData*>(Data());
    if (data == nullptr || data->History == nullptr || m_CellText == nullptr) {
        return;
    }
    m_CellText->SetText(Text(*data->History, Model::StatisticsStatus::Instance().HistoryCount(), data->Index()));
}

} // namespace View
