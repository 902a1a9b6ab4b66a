#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/PackageApplyStatus.h"
#include "data/text/LanguageFreeText.h"
#include "framework/model/ModelBase.h"
#include "framework/model/SecValueInt32.h"
#include "shop/IAPProduct.h"

namespace Model {

// The packages: bundles of four rewards sold as one product. Holds the catalogue, grants a package (bought or from
// a coupon), pays the parts of the challenge packages as the normal dungeon is climbed, keeps the touch-gold
// packages' extra gold per touch and picks the offers. What the player owns is saved in PackageStatus. Main thread
// only.
class PackageModel final : public QMModel::ModelBase<PackageModel> {
public:
    enum class RewardType : std::int32_t {
        AllPiece = 0,
        Fame = 1,
        Gold = 2,
        MagicStone = 3,
        GoldGembleTicket = 4,
        DiamondGembleTicket = 5,
        HPWarriorStore = 6,
        BuffTouchGold = 7,
        BuffStoreGold = 8,
        BuffAutoTouch = 9,
        BuffHeroBarrier = 10,
        MerchantStore = 11,
        GreatMerchantStore = 12,
        PigDungeonDeco = 13,
        HighMagicianStore = 14,
        MetalFighterStore = 15,
        FastGunnerStore = 16,
        TouchGold = 17,
        SoulStone = 18,
        UniqueWarrior = 19,
        UniqueMagician = 20,
        UniqueThief = 21,
        UniqueArcher = 22,
        UniqueLancer = 23,
        UniqueWitch = 24,
        UniqueElfWarrior = 25,
        UniqueElfArcher = 26,
        UniqueAngel = 27,
        UniqueDevil = 28,
        UniqueGunner = 29,
        UniqueWitchDoctor = 30,
        UniqueSummoner = 31,
        UniqueSorcerer = 32,
        UniqueBlackMagician = 33,
        UniqueKnight = 34,
        UniqueFighter = 35,
        UniqueNecromancer = 36,
        UniquePriest = 37,
        UniquePaladin = 38,
        UniqueMerchant = 39,
        UniqueAlchemist = 40,
        BuffStoreSafe = 41,
        SoulstoneCollector = 42,
    };

    struct Reward {
        RewardType Type;
        LanguageFreeText description;
        // An amount, a count, or seconds for the buffs and the soul-stone collector.
        std::int32_t Quantity;

        std::string Desc() const { return description; }
    };

    struct PackageDesc {
        PackageItem Item;
        LanguageFreeText name;
        // The display price of the package's product, taken when the description is built.
        std::string Price;
        std::array<Reward, 4> Rewards;

        std::string Name() const { return name; }
    };

    // A challenge package's four parts and the normal floors at which each is paid.
    struct ChallengeParts {
        std::array<PackageItem, 4> Parts;
        std::array<int, 4> Floors;
    };

    // The single offers of GetCurrentPackage.
    static constexpr int TouchGoldLadder = 0;
    static constexpr int StepLadder = 1;

    void loadDataFile() override { }
    void InitAsFirstPlay() override { }

    // Items, products, lines and kinds outside the catalogue throw std::invalid_argument.
    static PackageDesc GetPackageDesc(PackageItem item);
    PackageDesc GetPackageSetDescLine(int line) const;
    // None for a ladder with nothing left to offer, or another kind.
    std::optional<PackageDesc> GetCurrentPackage(int kind);
    static std::string RewardImageName(RewardType type);
    // None for a package that is no challenge.
    static std::optional<ChallengeParts> GetChallenge(PackageItem item);
    // NumberOfClass for the rewards that are no unique hero.
    static std::int32_t TranslateToStoreType(RewardType type);
    static PackageItem GetPackageItem(IAPProduct product);
    static IAPProduct GetIAProductId(PackageItem item);

    // Grants a package once; the buff set, the dungeon-decoration package and touch-gold package 5 any number of
    // times.
    void ApplyReward(const PackageDesc& desc);
    void ApplyReward(IAPProduct product);
    // Pays the challenge parts that became due and shows each package's result.
    void CheckOnGoingPackage(bool newPurchased);
    std::int32_t TouchGoldBonus() const { return m_touchGoldBonus ? m_touchGoldBonus->Value() : 0; }
    // The game tick; the first marks the packages whose goods the player already holds.
    void Pulse(float seconds);
    void showRandomPackage();

private:
    void applyReward(const Reward& reward);
    void calcTouchGoldBonus();
    void markOwnedFromGoods();

    bool m_bInit = false;
    std::optional<QMModel::SecValueInt32> m_touchGoldBonus;
};

} // namespace Model
