#pragma once

#include <array>
#include <cstdint>

#include "data/SavedRecord.h"

namespace Model {

// The dungeon items bought with gems: whether each is placed, its upgrade level, and the soul-stone collector's
// time left.
class DungeonDecoStatus final : public SavedRecord<DungeonDecoStatus> {
public:
    enum class Items : std::int32_t {
        DupGate = 0,
        BarrierGate = 1,
        Turret1 = 2,
        Turret2 = 3,
        Turret3 = 4,
        GoldBonus = 5,
        Stun = 6,
        Rescue = 7,
        DevilShrine = 8,
        GrateRescue = 9,
        SoulstoneCollector = 10,
        NUMBER_OF_ITEMS = 11,
    };
    static constexpr std::size_t NUMBER_OF_ITEMS = static_cast<std::size_t>(Items::NUMBER_OF_ITEMS);

    static constexpr std::uint32_t Signature = 0xD667E00Eu;
    static constexpr std::int32_t NewestVersion = 3;
    // A placed item stores its number plus this; saves depend on the value, so it never changes. A stored 0
    // therefore means not placed for every item.
    static constexpr std::int32_t PlacedMarkerOffset = 0x3A5C9E17;

    QMModel::SecValueInt32 LocalVersion;
    std::array<QMModel::SecValueInt32, NUMBER_OF_ITEMS> DecoItems;
    std::array<QMModel::SecValueInt32, NUMBER_OF_ITEMS> Levels;
    QMModel::SecValueDouble SoulStoneCollectorRemainTime;

    void Initialize() override;
    // Reads local versions 0 to 3; any other reads nothing more and succeeds.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    // Markers and levels 0; the collector keeps its time.
    void Reset() override;

    // Each throws std::out_of_range for an item outside DupGate .. SoulstoneCollector.
    bool IsPlaced(Items item) const;
    void PlaceItem(Items item);
    std::int32_t Level(Items item) const;
    void Upgrade(Items item);

private:
    static std::size_t index(Items item);

    // Versions 1 and 2 appended markers 8 and 9 and then levels 0 to 9; version 3 pairs marker and level of all
    // eleven items and adds the collector.
    const FieldTable m_fields{{&DecoItems[0], 0, 2}, {&DecoItems[1], 0, 2}, {&DecoItems[2], 0, 2},
        {&DecoItems[3], 0, 2}, {&DecoItems[4], 0, 2}, {&DecoItems[5], 0, 2}, {&DecoItems[6], 0, 2},
        {&DecoItems[7], 0, 2}, {&DecoItems[8], 1, 2}, {&DecoItems[9], 1, 2}, {&Levels[0], 2, 2}, {&Levels[1], 2, 2},
        {&Levels[2], 2, 2}, {&Levels[3], 2, 2}, {&Levels[4], 2, 2}, {&Levels[5], 2, 2}, {&Levels[6], 2, 2},
        {&Levels[7], 2, 2}, {&Levels[8], 2, 2}, {&Levels[9], 2, 2}, {&DecoItems[0], 3}, {&Levels[0], 3},
        {&DecoItems[1], 3}, {&Levels[1], 3}, {&DecoItems[2], 3}, {&Levels[2], 3}, {&DecoItems[3], 3}, {&Levels[3], 3},
        {&DecoItems[4], 3}, {&Levels[4], 3}, {&DecoItems[5], 3}, {&Levels[5], 3}, {&DecoItems[6], 3}, {&Levels[6], 3},
        {&DecoItems[7], 3}, {&Levels[7], 3}, {&DecoItems[8], 3}, {&Levels[8], 3}, {&DecoItems[9], 3}, {&Levels[9], 3},
        {&DecoItems[10], 3}, {&Levels[10], 3}, {&SoulStoneCollectorRemainTime, 3}};
};

} // namespace Model
