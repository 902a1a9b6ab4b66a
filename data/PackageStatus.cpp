/*
 * Stores applied packages as bits of one 64-bit number and brings older records up to the present
 * meaning while loading. The order there matters: the stored offset comes off first, since the
 * bits cannot be read before that.
 */
#include "data/PackageStatus.h"

namespace Model {

const QMModel::Status::FieldTable<PackageStatus> PackageStatus::Fields{
    {&PackageStatus::m_status, 0}, {&PackageStatus::TouchGouldPackage5PurchaseCount, 3, 3}};

void PackageStatus::Initialize()
{
    LocalVersion.SetValue(0);
    m_status.SetValue(0);
    TouchGouldPackage5PurchaseCount.SetValue(0);
}

bool PackageStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    const std::int32_t localVersion = RecordHeader.Load(stream, version, LocalVersion);
    Fields.Load(stream, *this, localVersion);
    if (localVersion == 0) {
        // Subtracts as unsigned, where wrapping past zero is well defined.
        store(set() - static_cast<std::uint64_t>(MagicNumber));
    }
    // Images older than the tags lose the piece steps.
    if (localVersion >= 0 && version < 2) {
        ClearPieceStep();
    }
    if (localVersion == 0 || localVersion == 3) {
        return true;
    }
    // Records without the purchase count knew package 5 only as a bit.
    if (TouchGouldPackage5PurchaseCount.Value() == 0 && IsSet(PackageApplyStatus::PKG_TouchGold5)) {
        // The bit turns into a count of 1, so the same purchase is not held in both forms.
        Clear(PackageApplyStatus::PKG_TouchGold5);
        TouchGouldPackage5PurchaseCount.SetValue(1);
    }
    return true;
}

void PackageStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, LocalVersion, NewestVersion);
    Fields.Save(stream, *this, NewestVersion);
}

void PackageStatus::Reset()
{
    m_status.SetValue(0);
}

void PackageStatus::Clear(PackageApplyStatus item)
{
    // Item 13 gives the mask 1 << 13 = 8192, and the inverted mask leaves the other 63 bits alone.
    store(set() & ~bit(static_cast<std::int32_t>(item)));
}

void PackageStatus::ClearPieceStep()
{
    for (const auto step :
        {PackageApplyStatus::Step1, PackageApplyStatus::Step2, PackageApplyStatus::Step3, PackageApplyStatus::Step4}) {
        Clear(step);
    }
}

void PackageStatus::setBit(std::int32_t value)
{
    store(set() | bit(value));
}

bool PackageStatus::isBitSet(std::int32_t value) const
{
    return (set() & bit(value)) != 0;
}

} // namespace Model
