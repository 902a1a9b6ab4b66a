/*
 * Keeps the tries, tickets and percentages of each repeat kind in one table and decides whether a
 * run may repeat by itself. The static getters all read through row, so a kind outside the table
 * throws instead of indexing past its end.
 */
#include "raid/battle/WorldRaidRepeatModel.h"

#include <array>
#include <stdexcept>
#include <string>

#include "data/CommonStatus.h"

namespace Model {

namespace {

struct Row {
    std::int32_t tries;
    std::int32_t tickets;
    std::int32_t scoreRate;
    std::int32_t rewardRate;
};

// Indexed by the numeric value of Type, so the rows must keep the enum's order: X10 is 2 and reads
// {10, 100, 1000, 1000}.
constexpr std::array<Row, 3> Rows{{{1, 10, 100, 100}, {2, 20, 200, 200}, {10, 100, 1000, 1000}}};

const Row& row(WorldRaidRepeatModel::Type type)
{
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(Rows.size())) {
        throw std::invalid_argument("No raid repeat kind " + std::to_string(index));
    }
    return Rows[static_cast<std::size_t>(index)];
}

} // namespace

WorldRaidRepeatModel::WorldRaidRepeatModel(Type type, bool repeat)
    : m_type(type)
    , m_repeat(repeat)
{
}

std::int32_t WorldRaidRepeatModel::TryCount(Type type)
{
    return row(type).tries;
}

std::int32_t WorldRaidRepeatModel::GetNeedTicket(Type type)
{
    return row(type).tickets;
}

std::int32_t WorldRaidRepeatModel::ScoreRate(Type type)
{
    return row(type).scoreRate;
}

std::int32_t WorldRaidRepeatModel::RewardRate(Type type)
{
    return row(type).rewardRate;
}

bool WorldRaidRepeatModel::DoAgain() const
{
    // Exactly enough is enough: X2 needs 20 tickets, so 20 held repeat and 19 do not.
    return m_repeat && CommonStatus::Instance().WorldRaidTicket.Value() >= NeedTicket();
}

} // namespace Model
