/*
 * Counts down the seconds of each buff and keeps a separate running flag for it. ApplyBuff only
 * adds time; Pulse, through countDown, subtracts it and sets the flags that HasBuff reads. A buff
 * just applied or loaded is therefore reported only after the next pulse that reaches it.
 */
#include "data/BuffStatus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Model {
namespace {

using R = BuffStatus;
using Table = QMModel::Status::FieldTable<BuffStatus>;

} // namespace

// The two float layouts predate SAFE_STORE (version 0) and the switch to doubles (version 1).
const Table BuffStatus::Fields{
    Table::Elements<float>(&R::BuffElements, 0, NUMBER_OF_BUFFS - 1, 0, 1),
    Table::Elements<float>(&R::BuffElements, NUMBER_OF_BUFFS - 1, 1, 1, 1),
    Table::Elements(&R::BuffElements, 0, NUMBER_OF_BUFFS, 2),
};

void BuffStatus::Initialize()
{
    LocalVersion.SetValue(0);
    Reset();
    // Reset zeroes the seconds only, so the flags need their own clearing here.
    isActivated.fill(false);
}

bool BuffStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    // The header is read while the argument is evaluated, so the stream already stands at the
    // elements when the table picks the layout for that version.
    return Fields.Load(stream, *this, RecordHeader.Load(stream, version, LocalVersion));
}

void BuffStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, LocalVersion, NewestVersion);
    Fields.Save(stream, *this, NewestVersion);
}

void BuffStatus::Reset()
{
    for (auto& buff : BuffElements) {
        buff.SetValue(0);
    }
}

QMModel::SecValueDouble& BuffStatus::Get(Type type)
{
    return BuffElements[index(type)];
}

bool BuffStatus::HasBuff(Type type) const
{
    const auto buff = static_cast<std::size_t>(type);
    // A negative type converts to a huge unsigned number, so one comparison rejects both ends.
    return buff < NUMBER_OF_BUFFS && isActivated[buff];
}

void BuffStatus::ApplyBuff(Type type, double seconds)
{
    const auto buff = static_cast<std::size_t>(type);
    if (buff < NUMBER_OF_BUFFS) {
        // Adds to the time left, so a second purchase extends the buff.
        BuffElements[buff].Add(seconds);
    }
}

int BuffStatus::RemainSec(Type type) const
{
    const double seconds = BuffElements[index(type)].Value();
    // A damaged save may hold any double; converting one outside int would be undefined.
    if (std::isnan(seconds)) {
        // std::clamp would let NaN through, since its comparisons are all false.
        return 0;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // 59.9 gives 59, and 1e12 gives 2147483647.
    return static_cast<int>(std::clamp(seconds, lowest, highest));
}

void BuffStatus::Pulse(float seconds)
{
    if (m_bBlockedTimeSpend) {
        countDown(static_cast<std::size_t>(Type::HERO_DAMAGE_2x), seconds);
        return;
    }
    for (std::size_t buff = 0; buff < NUMBER_OF_BUFFS; ++buff) {
        countDown(buff, seconds);
    }
}

void BuffStatus::countDown(std::size_t buff, float seconds)
{
    QMModel::SecValueDouble& remain = BuffElements[buff];
    // With 0.5 left and pulses of 1, the first leaves -0.5 and the flag true; the second sets 0
    // and false.
    if (remain.Value() > 0) {
        remain.Sub(seconds);
        isActivated[buff] = true;
    } else {
        remain.SetValue(0);
        isActivated[buff] = false;
    }
}

std::size_t BuffStatus::index(Type type)
{
    const auto buff = static_cast<std::size_t>(type);
    if (buff >= NUMBER_OF_BUFFS) {
        throw std::out_of_range("No buff " + std::to_string(static_cast<std::int32_t>(type)));
    }
    return buff;
}

} // namespace Model
