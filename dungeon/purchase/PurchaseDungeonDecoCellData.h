#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/DungeonDecoStatus.h"
#include "data/tables/DungeonDecoItemDataFile.h"
#include "data/text/LanguageFreeText.h"
#include "framework/view/IReuseCellData.h"

namespace QMModel {
class SecValueIntLevelTuner;
}

namespace View {

// A line of the dungeon tab: one dungeon item with its level and what its next level adds. The soul-stone
// collector comes first in the list, then the items by number.
class PurchaseDungeonDecoCellData : public QMViewController::IReuseCellData {
public:
    using Items = Model::DungeonDecoStatus::Items;

    PurchaseDungeonDecoCellData(int listPosition, const Model::DungeonDecoItemData& row);

    // The item shown at a list position: the collector at 0, then item i - 1.
    static Items ItemType(int listPosition);
    // The text of what one more level adds, by item type; none for the collector.
    static std::optional<std::string> UpgradeEffectKey(Items item);

    Items ItemType() const { return ItemType(m_index); }
    bool IsCollector() const { return ItemType() == Items::SoulstoneCollector; }
    const std::string& Skin() const { return m_data.Skin; }
    std::string Name() const { return m_data.Name(); }
    std::string Describe() const { return m_data.Describe(); }
    bool IsPurchased() const;
    std::int32_t Price() const { return m_data.Price.Value(); }
    std::int32_t DecoLevel() const;
    const QMModel::SecValueIntLevelTuner& LevelTuner() const;
    // Empty for the collector.
    std::string UpgradeEffectText();
    const Model::DungeonDecoItemData& ItemData() const { return m_data; }

private:
    const int m_index;
    const Model::DungeonDecoItemData& m_data;
    std::optional<Model::LanguageFreeText> m_upgradeEffect;
};

} // namespace View
