#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "data/CaptainCostume.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// One captain entry of the captain record: upgrade levels, grade, boss-reward bonuses and the costumes.
class SuperHero {
public:
    static constexpr std::size_t CostumeCount = static_cast<std::size_t>(CaptainCostume::NUMBER_OF_COSTUME);
    // An owned costume stores its number plus this; saves depend on the value, so it never changes.
    static constexpr std::int32_t CostumeOwnedMarkerOffset = 0x2E91B4C3;

    // All levels, bonuses and the worn costume 0; CostumeCount costumes with only Default owned.
    SuperHero();
    SuperHero(const SuperHero&) = delete;
    SuperHero& operator=(const SuperHero&) = delete;

    QMModel::SecValueInt32 Class;
    QMModel::SecValueInt32 ATTLevel;
    QMModel::SecValueInt32 DEFLevel;
    QMModel::SecValueInt32 HPLevel;
    QMModel::SecValueInt32 GradeLevel;
    QMModel::SecValueInt32 BossRewardBonusDamage;
    QMModel::SecValueInt32 BossRewardBonusHP;
    QMModel::SecValueInt32 BossRewardBonusDefence;
    QMModel::SecValueInt32 m_currentCostumeIndex;
    // Owned markers and levels, indexed by CaptainCostume; both always equally long.
    std::deque<QMModel::SecValueInt32> Costumes;
    std::deque<QMModel::SecValueInt32> Levels;

    // The costume operations throw std::out_of_range outside Default .. Raincoat.
    void OpenCostume(CaptainCostume cos);
    bool IsOpendCostume(CaptainCostume cos) const;
    CaptainCostume CurrentCostume() const;
    void SetCurrentCostume(CaptainCostume cos);
    // Both lists anew with `count` entries, all 0: nothing owned.
    void allocCostumeArray(std::size_t count);
    // The costume's position in both lists.
    std::size_t CostumeIndex(CaptainCostume cos) const;
};

} // namespace Model
