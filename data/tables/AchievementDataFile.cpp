/*
 * Reads achievement rows on demand: getData checks the row number and moves to the row, readRow
 * turns its cells into an Achievement, and getData returns that object. The Achievement resolves
 * its condition text later, when asked.
 */
#include "data/tables/AchievementDataFile.h"

#include <stdexcept>

#include "data/tables/CellLayout.h"
#include "data/tables/TableText.h"
#include "platform/text/StringFormat.h"

namespace Model {
namespace {

constexpr std::int32_t PlayTimeKind = 3;

const CellLayout<Achievement::Cells>& layout()
{
    using C = Achievement::Cells;
    // The order here is the table's column order; swapping two members of the same type would
    // still compile but mix up their values.
    static const CellLayout<C> cells{&C::row, &C::index, &C::order, &C::rewardType, &C::rewardValue, &C::nameKey,
        &C::descKey, &C::conditionKey, &C::conditionValue, &C::googleID};
    return cells;
}

} // namespace

Achievement::Achievement(const Cells& c)
    : RowText(c.nameKey, c.descKey)
    , Index(c.index)
    , Order(c.order)
    , RewardType(c.rewardType, 1)
    , RewardValue(c.rewardValue, 1)
    , ConditionValue(c.conditionValue, 1)
    , GoogleID(c.googleID)
    , m_conditionKey(c.conditionKey)
{
}

std::string Achievement::ConditionDesc() const
{
    // Integer division drops a part minute: a play-time goal of 7200 shows 120, one of 90 shows 1.
    const std::int32_t goal = Index == PlayTimeKind ? ConditionValue.Value() / 60 : ConditionValue.Value();
    return Platform::StringFormat::Format(TableText(m_conditionKey), {goal});
}

const std::vector<std::string>& AchievementDataFile::Columns()
{
    return layout().Columns();
}

AchievementDataFile::AchievementDataFile(ResourceLoader loader)
    : DataFile("Data/Achievement", false, std::move(loader))
{
}

std::shared_ptr<const Achievement> AchievementDataFile::getData(std::int32_t row)
{
    if (row < 0 || row >= Length()) {
        throw std::out_of_range("Data/Achievement has no row " + std::to_string(row));
    }
    gotoRow(row);
    return m_last;
}

void AchievementDataFile::readRow(RowReader& reader, bool isTrueRead)
{
    const Achievement::Cells cells = layout().Read(reader);
    if (isTrueRead) {
        // Replaces the pointer, not the object, so rows handed out earlier stay valid and
        // unchanged.
        m_last = std::make_shared<const Achievement>(cells);
    }
}

} // namespace Model
