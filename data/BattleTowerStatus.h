#pragma once

#include <cstdint>

#include "data/SavedRecord.h"

namespace Model {

// The highest cleared tower floor, the tower keys and the key timer; saved from global version 2 on.
class BattleTowerStatus final : public SavedRecord<BattleTowerStatus> {
public:
    static constexpr std::uint32_t Signature = 0xBA771EEAu;
    static constexpr std::int32_t NewestVersion = 0;
    // Since the global version that added this record.
    static constexpr std::int32_t FirstGlobalVersion = 2;
    static constexpr Header RecordHeader{Signature, FirstGlobalVersion};

    QMModel::SecValueInt32 LocalVersion;
    // -1 while no floor is cleared.
    QMModel::SecValueInt32 LastClearFloor;
    QMModel::SecValueInt32 KeyQuantity;
    // Seconds since the last key drop; the director advances it every physics step.
    QMModel::SecValueFloat LastKeyGetTime;

    // A new game: floor -1, 10 keys, timer 0.
    void Initialize() override;
    // Nothing before global version 2; then local version 0 only.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    // Floor -1 and no keys; the first-play set-up does not call it.
    void Reset() override;

    void GetKey(std::int32_t quantity, bool updateTiming);
    // Below the key maximum and the key delay passed since the last drop.
    bool CanGetKey() const;
    // A tower entry costs two keys.
    bool HasEnoughKey() const { return KeyQuantity.Value() > 1; }
    void ConsumeKey() { KeyQuantity.Sub(2); }
    std::int32_t MaxClearFloor() const { return LastClearFloor.Value(); }
    // Raises the cleared floor; false and no change unless `floor` is above it.
    bool Clear(std::int32_t floor);

private:
    static const FieldTable<BattleTowerStatus> Fields;
};

} // namespace Model
