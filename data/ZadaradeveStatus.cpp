/*
 * Holds the records of all store classes and SS-class heroes, saves them as one tagged record and
 * hands them out by class number. The stream has the header, the stores in class order, then the
 * fields of the table, and Load reads in just that order. The three upgrade totals are not saved
 * but derived from the stores after each load.
 */
#include "data/ZadaradeveStatus.h"

#include <stdexcept>
#include <string>

namespace Model {
// What follows the stores from local version 5 on; a record of more SS classes than there are is refused.
const QMModel::Status::FieldTable<ZadaradeveStatus> ZadaradeveStatus::Fields{
    {&ZadaradeveStatus::SClassOpened, SSClassHeroStatus::FirstSavedVersion},
    FieldTable<ZadaradeveStatus>::List(
        &ZadaradeveStatus::m_SClassHeroStatus, SSClassHeroStatus::Fields, {}, SSClassHeroStatus::FirstSavedVersion),
};

void ZadaradeveStatus::Initialize()
{
    for (StoreStatus& store : m_stores) {
        store.Initialize();
    }
    WeaponUpgrade.SetValue(0);
    ArmorUpgrade.SetValue(0);
    CraftmanshipUpgrades.SetValue(0);
    LocalVersion.SetValue(0);
    SClassOpened.SetValue(0);
    for (int i = 0; i < SSClassCount; ++i) {
        m_SClassHeroStatus[i].Initialize();
        // Class is neither saved nor touched by Reset, so it is set here: entry 2 gets 23 + 2 =
        // 25, LordOfTerror.
        m_SClassHeroStatus[i].Class = static_cast<StoreType>(static_cast<int>(StoreType::SSClassStart) + i);
    }
}

void ZadaradeveStatus::Reset()
{
    for (StoreStatus& store : m_stores) {
        store.Reset();
    }
    WeaponUpgrade.SetValue(0);
    ArmorUpgrade.SetValue(0);
    CraftmanshipUpgrades.SetValue(0);
    for (SSClassHeroStatus& hero : m_SClassHeroStatus) {
        hero.Reset();
    }
}

void ZadaradeveStatus::Save(QMModel::MemoryStream& stream)
{
    // The stores write their fields with this same version and have no header of their own, so the
    // two must agree.
    RecordHeader.Save(stream, LocalVersion, StoreRecordsVersion);
    for (StoreStatus& store : m_stores) {
        store.Save(stream);
    }
    Fields.Save(stream, *this, StoreRecordsVersion);
}

bool ZadaradeveStatus::Load(QMModel::MemoryStream& stream, std::int32_t globalVersion)
{
    const std::int32_t version = RecordHeader.Load(stream, globalVersion, LocalVersion);
    for (StoreStatus& store : m_stores) {
        // The stores take the record's local version, not the global one, because their fields are
        // numbered by it.
        store.Load(stream, version);
    }
    // Needs only the stores, so the totals match them even when the fields after them fail to
    // load.
    calculateUpgradeCount();
    return Fields.Load(stream, *this, version);
}

StoreStatus& ZadaradeveStatus::getStatus(int type)
{
    if (type < 0 || type >= StoreCount) {
        throw std::out_of_range("No store of class " + std::to_string(type));
    }
    return m_stores[static_cast<std::size_t>(type)];
}

std::array<StoreStatus*, ZadaradeveStatus::StoreCount> ZadaradeveStatus::getStatuslist()
{
    std::array<StoreStatus*, StoreCount> list{};
    for (int i = 0; i < StoreCount; ++i) {
        // The pointers lead into m_stores, so changes through them reach this record, and they
        // last no longer than it does.
        list[static_cast<std::size_t>(i)] = &m_stores[static_cast<std::size_t>(i)];
    }
    return list;
}

SSClassHeroStatus* ZadaradeveStatus::getSSClassStatus(int type)
{
    if (type < static_cast<int>(StoreType::SSClassStart) || type >= static_cast<int>(StoreType::EndOfSSClass)) {
        // Unlike getStatus, which throws, a number outside the SS classes gives null, so callers
        // have to test the result.
        return nullptr;
    }
    // Class 30 is entry 30 - 23 = 7.
    return &m_SClassHeroStatus[static_cast<std::size_t>(type - static_cast<int>(StoreType::SSClassStart))];
}

void ZadaradeveStatus::calculateUpgradeCount()
{
    // A fresh store supplies the starting levels, so the totals count only upgrades made beyond
    // them and follow any change in StoreStatus::Reset.
    StoreStatus fresh;
    fresh.Reset();
    // Starting again from 0 keeps repeated calls from adding up.
    WeaponUpgrade.SetValue(0);
    ArmorUpgrade.SetValue(0);
    CraftmanshipUpgrades.SetValue(0);
    for (const StoreStatus& store : m_stores) {
        // Equipment starts at level 1: weapon levels 5 and 3 in two stores, with 1 in the others,
        // give 4 + 2 = 6.
        WeaponUpgrade.Add(store.WeaponLV.Value());
        WeaponUpgrade.Sub(fresh.WeaponLV.Value());
        ArmorUpgrade.Add(store.ArmorLV.Value());
        ArmorUpgrade.Sub(fresh.ArmorLV.Value());
        CraftmanshipUpgrades.Add(store.CraftmanshipLV.Value());
        CraftmanshipUpgrades.Sub(fresh.CraftmanshipLV.Value());
    }
}

} // namespace Model
