#pragma once

#include <array>
#include <cstdint>

#include "data/SSClassHeroStatus.h"
#include "data/SavedRecord.h"
#include "data/StoreStatus.h"
#include "data/StoreType.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// The records of every hero class: the 22 stores in StoreType order and the eight SS-class heroes.
class ZadaradeveStatus final : public SavedRecord<ZadaradeveStatus> {
public:
    static constexpr std::uint32_t Signature = 0x8E7EA451;
    static constexpr Header RecordHeader{Signature};
    static constexpr int StoreCount = static_cast<int>(StoreType::NumberOfClass);
    static constexpr int SSClassCount
        = static_cast<int>(StoreType::EndOfSSClass) - static_cast<int>(StoreType::SSClassStart);

    void Initialize() override;
    bool Load(QMModel::MemoryStream& stream, std::int32_t globalVersion) override;
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override;

    // Store classes 0 .. 21; others throw std::out_of_range.
    StoreStatus& getStatus(int type);
    StoreStatus& getStatus(StoreType type) { return getStatus(static_cast<int>(type)); }
    std::array<StoreStatus*, StoreCount> getStatuslist();
    // SS classes 23 .. 30; none for any other type.
    SSClassHeroStatus* getSSClassStatus(int type);

    bool SClassStoreOpend() const { return SClassOpened.Value() == 1; }
    void OpenSClassStore() { SClassOpened.SetValue(1); }

    // Counts the upgrades bought over all stores from their levels, so a repeated load counts them once.
    void calculateUpgradeCount();

    QMModel::SecValueInt32 SClassOpened;
    // Upgrades bought over all stores; not saved.
    QMModel::SecValueInt32 WeaponUpgrade;
    QMModel::SecValueInt32 ArmorUpgrade;
    QMModel::SecValueInt32 CraftmanshipUpgrades;
    QMModel::SecValueInt32 LocalVersion;

private:
    static const FieldTable<ZadaradeveStatus> Fields;

    // Position t holds the store of StoreType t.
    std::array<StoreStatus, StoreCount> m_stores;
    std::array<SSClassHeroStatus, SSClassCount> m_SClassHeroStatus;
};

} // namespace Model
