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
    static constexpr Header RecordHeader{Signature};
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
    static const FieldTable<DungeonDecoStatus> Fields;
};

} // namespace Model
