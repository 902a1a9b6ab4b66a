#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/BattleTowerDataFile.h"
#include "framework/model/DataFile.h"
#include "framework/model/ModelBase.h"
#include "framework/model/SecValueInt32.h"
#include "shop/IAPProduct.h"

namespace Model {

// Everything the shop sells: the goods of a bought product, the timed buffs for gems or magic dust, the exchanges of
// gems and magic dust for gold, fame, tower keys, runes and soul stones, and the town's estimated income, which
// sizes every amount worth some seconds of it. It owns no saved state: purchases write into the wallet, the buffs,
// the tower record and the stores. Main thread only.
class PurchaseModel final : public QMModel::ModelBase<PurchaseModel> {
public:
    const QMModel::SecValueInt32 Gem1Quantity{160};
    const QMModel::SecValueInt32 Gem2Quantity{810};
    const QMModel::SecValueInt32 Gem3Quantity{1615};
    const QMModel::SecValueInt32 Gem4Quantity{3270};
    const QMModel::SecValueInt32 Gem5Quantity{8055};
    const QMModel::SecValueInt32 Gem6Quantity{16125};
    const QMModel::SecValueInt32 RaidTicketQuantity{2000};
    const QMModel::SecValueInt32 CoinQuantity{100000};

    void loadDataFile() override { }
    void InitAsFirstPlay() override { }
    // The tower floors the rune packs are sized from; the packaged table unless a test gives another.
    void LoadTowerTable(const QMModel::DataFile::ResourceLoader& loader);

    // Grants a bought product and saves at once; nothing when the purchase did not go through.
    void PurchaseResult(IAPProduct product, bool succeeded);

    // Products 0 to 5; another throws std::invalid_argument.
    static std::int64_t GemPurchaseQuantity(IAPProduct product);
    static bool IsEventItem(IAPProduct product);
    static int EventPercentage(IAPProduct product);

    // Minutes, and the price in gems or magic dust, for types 0 to 6 (6, the count, answers as the common buffs);
    // another throws std::invalid_argument.
    static int BuffTime(int type, bool byGem);
    static int BuffPrice(int type, bool byGem);
    bool PurchaseBuff(int type, bool byGem);

    // Pack idx 0 to 2; another throws std::out_of_range.
    std::int64_t GemToGoldPrice(int idx) const;
    std::int64_t GemToFamePrice(int idx) const;
    std::int64_t GemToKeyPrice(int idx) const;
    std::int64_t GemToRaidTicketPrice(int idx) const;
    std::int64_t GemToRunePrice(int idx) const;
    std::int64_t GemToSoulStonePrice(int idx) const;
    std::int64_t DustToGoldPrice(int idx) const;
    std::int64_t DustToFamePrice(int idx) const;
    std::int64_t DustToKeyPrice(int idx) const;
    std::int64_t DustToRunePrice(int idx) const;

    // Packs sized from income saturate rather than wrap.
    std::int64_t GemToGold(int idx) const;
    std::int64_t GemToFame(int idx) const;
    std::int64_t DustToGold(int idx) const;
    std::int64_t DustToFame(int idx) const;
    std::int64_t GemToSoulStone(int idx) const;
    int GemToKey(int idx) const;
    int GemToRaidTicket(int idx) const;
    int GemToRune(int idx);
    int DustToKey(int idx) const;
    int DustToRune(int idx);

    // Goods first, price after; false and no change when the wallet is short.
    bool PurchaseGoldByGem(int idx);
    bool PurchaseFameByGem(int idx);
    bool PurchaseKeyByGem(int idx);
    bool PurchaseRuneByGem(int idx);
    bool PurchaseSoulStoneByGem(int idx);
    bool PurchaseGoldByDust(int idx);
    bool PurchaseFameByDust(int idx);
    bool PurchaseKeyByDust(int idx);
    bool PurchaseRuneByDust(int idx);

    // The gold novices pay at the town's stores per second, and the fame their craftsmanship pays.
    double GoldEarnPerSecond() const;
    double FameEarnPerSecond() const;
    // One store's part: a novice pays `price` every (genMin + genMax) / 2 milliseconds, twice as rarely at an
    // enhanced store (level 1). A store whose table gives no interval adds nothing rather than an infinite rate.
    static float EarnPerSecond(std::int64_t price, std::int32_t genMinMs, std::int32_t genMaxMs, int level);

private:
    int runePack(float rate, int idx);

    std::unique_ptr<BattleTowerDataFile> m_tower;
};

} // namespace Model
