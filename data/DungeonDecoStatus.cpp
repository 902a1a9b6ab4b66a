/*
 * Holds a marker and a level for each of the eleven dungeon items, plus the collector's time, and
 * moves them to and from the save. The item methods find their slot through index, which checks
 * the item first. Load picks the rows of Fields by the stored version, while Save writes the
 * newest layout whatever was loaded.
 */
#include "data/DungeonDecoStatus.h"

#include <stdexcept>
#include <string>

namespace Model {
namespace {

using R = DungeonDecoStatus;
using Table = QMModel::Status::FieldTable<DungeonDecoStatus>;

} // namespace

// Versions 1 and 2 appended markers 8 and 9 and then levels 0 to 9; version 3 pairs marker and level of all
// eleven items and adds the collector.
const Table DungeonDecoStatus::Fields{
    Table::Elements(&R::DecoItems, 0, 8, 0, 2),
    Table::Elements(&R::DecoItems, 8, 2, 1, 2),
    Table::Elements(&R::Levels, 0, 10, 2, 2),
    Table::Interleaved({&R::DecoItems, &R::Levels}, NUMBER_OF_ITEMS, 3),
    {&R::SoulStoneCollectorRemainTime, 3},
};

void DungeonDecoStatus::Initialize()
{
    LocalVersion.SetValue(0);
    Reset();
    SoulStoneCollectorRemainTime.SetValue(0);
}

bool DungeonDecoStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    const std::int32_t localVersion = RecordHeader.Load(stream, version, LocalVersion);
    if (localVersion >= 0 && localVersion <= NewestVersion) {
        // Version 0 holds eight markers and version 1 ten; version 2 adds ten levels, and version
        // 3 holds eleven pairs and the collector's time.
        return Fields.Load(stream, *this, localVersion);
    }
    return true;
}

void DungeonDecoStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, LocalVersion, NewestVersion);
    Fields.Save(stream, *this, NewestVersion);
}

void DungeonDecoStatus::Reset()
{
    for (std::size_t i = 0; i < NUMBER_OF_ITEMS; ++i) {
        DecoItems[i].SetValue(0);
        Levels[i].SetValue(0);
    }
}

bool DungeonDecoStatus::IsPlaced(Items item) const
{
    // The marker must fit its own slot: Turret1, number 2, counts as placed only at 0x3A5C9E19,
    // not at another item's marker.
    return DecoItems[index(item)].Value() == static_cast<std::int32_t>(item) + PlacedMarkerOffset;
}

void DungeonDecoStatus::PlaceItem(Items item)
{
    DecoItems[index(item)].SetValue(static_cast<std::int32_t>(item) + PlacedMarkerOffset);
}

std::int32_t DungeonDecoStatus::Level(Items item) const
{
    return Levels[index(item)].Value();
}

void DungeonDecoStatus::Upgrade(Items item)
{
    Levels[index(item)].Add(1);
}

std::size_t DungeonDecoStatus::index(Items item)
{
    const auto number = static_cast<std::int32_t>(item);
    // Tested while still signed, since the cast would turn a negative number into a huge index.
    // The enumerator NUMBER_OF_ITEMS, 11, is refused too.
    if (number < 0 || number >= static_cast<std::int32_t>(NUMBER_OF_ITEMS)) {
        throw std::out_of_range("No dungeon item " + std::to_string(number));
    }
    return static_cast<std::size_t>(number);
}

} // namespace Model
