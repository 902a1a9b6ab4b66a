#include "data/PackageStatus.h"

namespace Model {

void PackageStatus::Initialize()
{
    LocalVersion.SetValue(0);
    m_status.SetValue(0);
    TouchGouldPackage5PurchaseCount.SetValue(0);
}

bool PackageStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    const std::int32_t localVersion = LoadHeader(stream, Signature, version, LocalVersion);
    const bool oldRecord = version < 2;
    if (localVersion == 0) {
        Status::Load(stream, m_status);
        store(set() - static_cast<std::uint64_t>(MagicNumber));
        if (oldRecord) {
            ClearPieceStep();
        }
        return true;
    }
    if (localVersion > 0) {
        Status::Load(stream, m_status);
        if (oldRecord) {
            ClearPieceStep();
        }
        if (localVersion == 3) {
            Status::Load(stream, TouchGouldPackage5PurchaseCount);
            return true;
        }
    }
    // Records without the purchase count knew package 5 only as a bit.
    if (TouchGouldPackage5PurchaseCount.Value() == 0 && IsSet(PackageApplyStatus::PKG_TouchGold5)) {
        Clear(PackageApplyStatus::PKG_TouchGold5);
        TouchGouldPackage5PurchaseCount.SetValue(1);
    }
    return true;
}

void PackageStatus::Save(QMModel::MemoryStream& stream)
{
    SaveHeader(stream, Signature, LocalVersion, NewestVersion);
    Status::Save(stream, m_status);
    Status::Save(stream, TouchGouldPackage5PurchaseCount);
}

void PackageStatus::Reset()
{
    m_status.SetValue(0);
}

void PackageStatus::Clear(PackageApplyStatus item)
{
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
