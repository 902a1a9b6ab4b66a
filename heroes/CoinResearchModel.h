#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/CoinResearch.h"
#include "data/text/LanguageFreeText.h"
#include "data/tables/CoinResearchDataFile.h"
#include "framework/model/ModelBase.h"

namespace Model {

// The coin laboratory: fifteen research items whose levels, bought with gold and coins and won only with each
// level's chance, give permanent percent boosts. A level of -1 stands for the item's saved level.
class CoinResearchModel final : public QMModel::ModelBase<CoinResearchModel> {
public:
    static constexpr std::int32_t SavedLevel = -1;
    static constexpr int NumberOfItems = static_cast<int>(CoinResearch::NumberOfItems);

    CoinResearchModel();

    void loadDataFile() override;
    void InitAsFirstPlay() override { }

    std::int32_t Level(CoinResearch item) const;
    std::int32_t NeedGold(CoinResearch item, std::int32_t lv = SavedLevel);
    std::int32_t NeedCoin(CoinResearch item, std::int32_t lv = SavedLevel);
    // The level's success chance in whole percent.
    std::int32_t UpgradeProbability(CoinResearch item, std::int32_t lv = SavedLevel);
    std::int32_t Effect(CoinResearch item, std::int32_t lv = SavedLevel);
    bool HasMoreLevel(CoinResearch item, std::int32_t lv = SavedLevel);
    bool CanUpgrade(CoinResearch item);
    // Pays both prices, then rolls the chance: a failed roll keeps the payment and the level. False without a
    // further level or with money short (nothing paid).
    bool TryUpgrade(CoinResearch item);

    // Damage percents of a hero class: by mode, by attack range and by attack kind; the raid adds the item of
    // the dragon (raid 0 .. 3).
    std::int32_t DungeonEffect(std::int32_t type);
    std::int32_t BattleTowerEffect(std::int32_t type);
    std::int32_t WorldRaidEffect(std::int32_t type, std::int32_t raid);

    std::string Name(CoinResearch item);
    // The description with its current effect, "↑" for the touch gold and "%" for the others.
    std::string Ability(CoinResearch item);
    // The top level: the table's rows - 1.
    std::int32_t MaxLevel();

private:
    CoinResearchDataFile& table();
    const CoinResearchDataRow& row(CoinResearch item, std::int32_t lv);
    std::int32_t levelOf(CoinResearch item, std::int32_t lv) const;
    std::int32_t kindEffects(std::int32_t type);

    std::unique_ptr<CoinResearchDataFile> m_dataFile;
    std::array<LanguageFreeText, NumberOfItems> itemNames;
    std::array<LanguageFreeText, NumberOfItems> itemAbilities;
};

} // namespace Model
