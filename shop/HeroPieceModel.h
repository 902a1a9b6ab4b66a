#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/model/ModelBase.h"

namespace Model {

// Pieces of one store class won by a chest.
struct HeroPieceQuantity {
    int type = 0;
    std::int64_t quantity = 0;

    bool operator==(const HeroPieceQuantity&) const = default;
};

// One entry per store class, in the order the classes were first drawn.
using HeroPieceResult = std::vector<HeroPieceQuantity>;

// The gacha chests: their prices, what they can be paid with, and the draws that put hero pieces into the stores.
// It keeps nothing itself; tickets, counters and pieces live in the saved records. Main thread only.
class HeroPieceModel final : public QMModel::ModelBase<HeroPieceModel> {
public:
    // Chest kinds, the same numbers as the gamble ticket kinds.
    static constexpr int NormalChest = 0;
    static constexpr int GoldChest = 1;
    static constexpr int DiamondChest = 2;
    // Larger normal draws are counted in bulk (the same chances), so that any fame is drawn within one frame.
    static constexpr std::int64_t DrawnOneByOne = 4096;
    static constexpr std::int64_t TenChests = 10;

    void loadDataFile() override { }
    void InitAsFirstPlay() override { }

    // Percent off the single normal draw: 99 for the first fame-paid draw, one less with each.
    int NormalChestDiscountRate() const;
    int NormalGemblePrice() const;
    // Full price, no discount; saturates.
    static std::int64_t NormalGemblePrice(std::int64_t count);
    // Full-price normal draws the fame pays for.
    std::int64_t NormalGembleCapability() const;

    bool CanBuyNormalChest() const;
    bool CanBuyGoldChest() const;
    bool CanBuyDiamondChest() const;
    // Fame only: tickets do not pay multi-draws.
    bool CanBuyNormalChest(std::int64_t count) const;
    bool CanGotcha() const;
    // The ten-draw and the all-fame draw open once the single draw's discount is used up.
    bool CanBuyTenChests() const;
    bool CanBuyAllFameChests() const;

    // Each draw pays and applies its result; none, with nothing changed, when it cannot be paid.
    std::optional<HeroPieceResult> NormalGemble();
    std::optional<HeroPieceResult> NormalGemble(std::int64_t count);
    std::optional<HeroPieceResult> NormalGembleAll();
    std::optional<HeroPieceResult> GoldGemble();
    std::optional<HeroPieceResult> DiamondGemble();

    // Throws std::invalid_argument for a kind other than 0 to 2.
    std::string PriceLabel(int kind, bool simple);
};

} // namespace Model
