#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "shop/EventPackageModel.h"
#include "shop/IAPProduct.h"

namespace Model {

// The rows of the shop's first three tabs, each worked out from its list position and the models at the moment
// it is read: what it sells, its picture, its labels (with colour markup) and its price, and the buy itself.
namespace ShopRows {

// Packs of each kind of goods (gold, fame, keys, runes, soul stones) a tab sells.
constexpr int Packs = 3;
constexpr int Buffs = 6;

// Tab 0: the gem packs for real money, after the first unbought event gem box while one is left.
class GemRow {
public:
    static int NumberOfItems();
    explicit GemRow(int index);

    const int Index;
    // Which event box (0 to 2) the event row shows.
    int EventIndex = 0;

    bool IsEventItem() const;
    IAPProduct Product() const;
    std::string ItemSkin() const;
    // The name, then the amount in red: the regular one beside a bonus.
    std::string ItemName() const;
    std::string ItemPrice() const;
    // The bonus panel's title and amount; empty for the first pack, which has no bonus.
    std::string EventTitle() const;
    std::string EventQuantity() const;
    // Moves to the next unbought event box, at most three steps.
    void RefreshEventPackage();
};

// Tab 1: buffs and goods for gems, and the event boxes for real money.
class GemGoodsRow {
public:
    enum class GoodsType { Gold, Fame, Buff, Key, Rune, SoulStone, EventSoulStone, EventGold, EventFame };
    using Item = std::pair<GoodsType, int>;

    static int NumberOfItems();
    explicit GemGoodsRow(int index);

    const int Index;
    Item ItemType;

    bool IsEventItem() const;
    // The product of an event row; others throw std::logic_error.
    IAPProduct Product() const;
    // Throw std::invalid_argument for a pair the tab does not sell.
    std::string ItemSkin() const;
    std::string ItemNameText() const;
    std::string ItemQuantityString() const;
    // "[000000]name[-]\n[FF0000]quantity[-]".
    std::string ItemName() const;
    // The gem price, or the event box's price text.
    std::string ItemPrice() const;
    std::int64_t Price() const;
    bool CanPurchase() const;
    // False, and nothing changed, when the gems are short.
    bool PurchaseGoods() const;
    void RefreshEventPackage();

private:
    Item makeItemType() const;
};

// Tab 2: buffs and goods for magic dust.
class DustGoodsRow {
public:
    enum class GoodsType { Gold, Fame, Key, Rune };

    static int NumberOfItems();
    explicit DustGoodsRow(int index);

    const int Index;

    bool IsBuff() const { return Index < Buffs; }
    std::string ItemSkin() const;
    std::string ItemNameText() const;
    std::string ItemQuantityString() const;
    std::string ItemName() const;
    std::string ItemPrice() const;
    std::int64_t Price() const;
    bool CanPurchase() const;
    bool PurchaseGoods() const;

private:
    GoodsType goods() const;
    int pack() const;
};

// Tab 3: one of the captain's costumes.
class CostumeRow {
public:
    static int NumberOfItems();
    // Throws std::invalid_argument for a costume of 10 or more.
    explicit CostumeRow(int index);

    const int Index;

    std::string SpriteName() const;
    // The price's currency: gold or gems; another price type throws std::logic_error.
    std::string PurchaseTypeIcon() const;
    std::string Price() const;
};

// After every second watched ad the magic-dust ad rests two minutes from the end of that ad.
constexpr float AdRestSeconds = 120.0f;
// The whole minutes left to show, or 0 when the ad may play.
int AdRestMinutes(int adsSeen, float lastAdEnd, float now);

} // namespace ShopRows
} // namespace Model
