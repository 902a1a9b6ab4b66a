#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "data/StoreType.h"
#include "framework/model/ModelBase.h"
#include "heroes/SSClassMaterial.h"

namespace Model {

// The eight SS classes: opened and levelled with soul stones once the unique heroes of their material classes
// are far enough, and made from ordinary heroes sacrificed as material. Every operation takes types 23 .. 30
// and throws std::invalid_argument for others.
class SSClassHeroModel final : public QMModel::ModelBase<SSClassHeroModel> {
public:
    static constexpr std::int32_t FirstType = static_cast<std::int32_t>(StoreType::SSClassStart);
    static constexpr std::int32_t Count = 8;

    // Made from the hero model's SS-class table, which must be loaded first.
    void loadDataFile() override;
    void InitAsFirstPlay() override { }

    // After the material roll, the first unlocked open class still needing that store class takes the hero;
    // a class that is complete then makes its SS hero and starts again. True when the hero was taken.
    bool TryStockAsMaterial(StoreType storeClass);
    SSClassMaterial& GetMaterialHolder(std::int32_t type);

    std::int64_t OpenPrice(std::int32_t type) const;
    // The soul stones of the step from the saved level; throws std::out_of_range at the last level.
    std::int64_t UpgradePrice(std::int32_t type) const;
    bool HasMoreLevel(std::int32_t type) const;
    bool CanOpen(std::int32_t type) const;
    bool CanUpgrade(std::int32_t type) const;
    // The paid steps of the SS popup's button; each changes nothing and answers false when its test fails.
    bool TryOpen(std::int32_t type);
    bool TryUpgrade(std::int32_t type);

    // The mark a material class must meet: open the class, or upgrade it from the saved level.
    std::int32_t RequiredMark(std::int32_t type) const;
    // A store class's unique mark: its unique level + 1 while its unique hero is open, else 0.
    static std::int32_t UniqueMark(StoreType storeClass);
    // How far toward a goal, within [0, 1]; a goal of 0 or less counts as reached.
    static float ProgressRatio(std::int64_t value, std::int64_t goal);

private:
    static std::size_t index(std::int32_t type);
    static SSClassHeroStatus& savedStatus(std::int32_t type);
    bool materialsMeet(std::int32_t type, std::int32_t mark) const;

    std::array<std::unique_ptr<SSClassMaterial>, Count> m_heros;
};

} // namespace Model
