#include "data/tables/AchievementDataFile.h"

#include <stdexcept>

#include "data/tables/TableText.h"
#include "platform/text/StringFormat.h"

namespace Model {
namespace {

constexpr std::int32_t PlayTimeKind = 3;

} // namespace

Achievement::Achievement(const Cells& c)
    : Index(c.index)
    , Order(c.order)
    , RewardType(c.rewardType, 1)
    , RewardValue(c.rewardValue, 1)
    , ConditionValue(c.conditionValue, 1)
    , GoogleID(c.googleID)
    , m_nameKey(c.nameKey)
    , m_descKey(c.descKey)
    , m_conditionKey(c.conditionKey)
{
}

std::string Achievement::Name() const
{
    return TableText(m_nameKey);
}

std::string Achievement::Desc() const
{
    return TableText(m_descKey);
}

std::string Achievement::ConditionDesc() const
{
    const std::int32_t goal = Index == PlayTimeKind ? ConditionValue.Value() / 60 : ConditionValue.Value();
    return Platform::StringFormat::Format(TableText(m_conditionKey), {goal});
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
    reader.getInt();
    Achievement::Cells cells;
    cells.index = reader.getInt();
    cells.order = reader.getInt();
    cells.rewardType = reader.getInt();
    cells.rewardValue = reader.getInt();
    cells.nameKey = reader.getString();
    cells.descKey = reader.getString();
    cells.conditionKey = reader.getString();
    cells.conditionValue = reader.getInt();
    cells.googleID = reader.getString();
    if (isTrueRead) {
        m_last = std::make_shared<const Achievement>(cells);
    }
}

} // namespace Model
