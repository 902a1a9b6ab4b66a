#pragma once

#include <cstdint>

#include "data/PackageApplyStatus.h"
#include "data/SavedRecord.h"

namespace Model {

// The 64-bit set of applied packages and the purchase count of touch-gold package 5.
class PackageStatus final : public SavedRecord<PackageStatus> {
public:
    static constexpr std::uint32_t Signature = 0x9ACAA7EFu;
    static constexpr Header RecordHeader{Signature};
    static constexpr std::int32_t NewestVersion = 3;
    // Local version 0 stored the set plus this; saves depend on the value, so it never changes.
    static constexpr std::int64_t MagicNumber = 0x1D7F3A6C59E2B804;

    QMModel::SecValueInt32 LocalVersion;
    QMModel::SecValueInt64 m_status;
    QMModel::SecValueInt32 TouchGouldPackage5PurchaseCount;

    void Initialize() override;
    // Any local version. Images older than the tags (global version below 2) lose the piece steps; a record
    // without the purchase count that holds touch-gold package 5 counts it as bought once.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    // The set becomes empty; the purchase count stays.
    void Reset() override;

    // The bit of a package is its number mod 64.
    void Set(PackageApplyStatus item) { setBit(static_cast<std::int32_t>(item)); }
    void Clear(PackageApplyStatus item);
    bool IsSet(PackageApplyStatus item) const { return isBitSet(static_cast<std::int32_t>(item)); }
    // Clears Step1 to Step4.
    void ClearPieceStep();

private:
    static const FieldTable<PackageStatus> Fields;

    static std::uint64_t bit(std::int32_t value)
    {
        return std::uint64_t{1} << (static_cast<std::uint32_t>(value) % 64);
    }
    void setBit(std::int32_t value);
    bool isBitSet(std::int32_t value) const;
    std::uint64_t set() const { return static_cast<std::uint64_t>(m_status.Value()); }
    void store(std::uint64_t bits) { m_status.SetValue(static_cast<std::int64_t>(bits)); }
};

} // namespace Model
