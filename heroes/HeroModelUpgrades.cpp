// The store equipment economy of HeroModel: prices, payments and the upgrade pairs.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "data/BuffStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroModel.h"
#include "heroes/RuneModel.h"
#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"

namespace Model {

namespace {

using Row = ValorkeepDataRow;

// The sum of Init + Increase x (M - 1) over M = first .. first + count - 1, saturating at the int64 range.
std::int64_t linearSum(std::int64_t init, std::int64_t increase, std::int64_t first, std::int64_t count)
{
    // craftmanshipSum relies on this zero: when its range starts above the linear levels, the
    // count it passes here is zero or negative.
    if (count <= 0) {
        return 0;
    }
    // The increase is counted first - 1 times per term, plus 0 + 1 + .. + (count - 1). With init
    // 10, increase 5, first 3 and count 2, steps is 4 + 1 = 5 and the sum is 20 + 25 = 45: 20 for
    // level 3 and 25 for level 4. The 128-bit products let the clamps below see the sum before it
    // is narrowed to int64.
    const __int128 steps = static_cast<__int128>(count) * (first - 1) + static_cast<__int128>(count) * (count - 1) / 2;
    const __int128 sum = static_cast<__int128>(count) * init + static_cast<__int128>(increase) * steps;
    if (sum > std::numeric_limits<std::int64_t>::max()) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (sum < std::numeric_limits<std::int64_t>::min()) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(sum);
}

// Craftsmanship prices: linear up to level 200, then the level-200 price times 1.05 per level above it, each
// step truncated on its own.
std::int64_t craftmanshipSum(std::int64_t init, std::int64_t increase, std::int64_t first, std::int64_t count)
{
    constexpr std::int64_t linear = HeroModel::CraftmanshipLinearLevels;
    const std::int64_t last = first + count - 1;
    // Takes the part of the range that lies on the linear stretch, which may be empty.
    std::int64_t sum = linearSum(init, increase, first, std::min(last, linear) - first + 1);
    const double top = static_cast<double>(init + increase * (linear - 1));
    double price = top;
    // Starts right above the linear stretch even when first is higher, because a price is reached
    // by compounding through the levels below it; levels under first raise the price but are not
    // charged.
    for (std::int64_t m = linear + 1; m <= last; ++m) {
        price *= 1.05;
        if (m < first) {
            continue;
        }
        // The fraction is dropped from the charged step but stays in price. From a top of 1000 the
        // steps cost 1050, 1102 (from 1102.5) and 1157 (from 1157.625).
        const std::int64_t step = CheckedMath::Truncate(price);
        sum = CheckedMath::Add(sum, step);
        // A zero price stays zero however often it is multiplied, and a saturated sum cannot grow,
        // so the remaining levels would change nothing.
        if (step == 0 || sum == std::numeric_limits<std::int64_t>::max()) {
            break;
        }
    }
    return sum;
}

// Picks the elements that use the compound curve. CraftmanshipStat is left out, so the effect
// itself keeps growing linearly.
bool isCraftmanshipPrice(int elem)
{
    return elem == Row::CraftmanshipGold || elem == Row::CraftmanshipPiece;
}

std::string priceText(std::int64_t price)
{
    return Platform::StringFormat::Format("{0:#,###}", {price});
}

bool hasOneOf(std::int32_t type, std::initializer_list<std::int32_t> classes)
{
    return std::find(classes.begin(), classes.end(), type) != classes.end();
}

} // namespace

// Computes a stat from levels given by the caller: Init + Increase x level, then craft and bonus
// as one percentage on top. Init 100, Increase 10 and level 5 give 150; a craft effect of 20 and a
// bonus of 10 add 45, making 195. For CraftmanshipStat the craftLevel and bonus arguments are
// ignored, and elements other than the three stats give 0.
std::int64_t HeroModel::getAccumulatedStat(
    int elem, const ValorkeepDataRow& row, std::int64_t level, std::int64_t craftLevel, std::int64_t bonus)
{
    if (elem != Row::WeaponStat && elem != Row::ArmorStat && elem != Row::CraftmanshipStat) {
        return 0;
    }
    const auto& accumulate = row.AccumulatePackage[static_cast<std::size_t>(elem)];
    const std::int64_t a
        = CheckedMath::Add(std::int64_t{accumulate.Init.Value()}, CheckedMath::Mul(accumulate.Increase.Value(), level));
    if (elem == Row::CraftmanshipStat) {
        return a;
    }
    // The recursion is one call deep, as CraftmanshipStat returns above. The craft effect is read
    // from the class's default row, even when row is another one.
    const std::int64_t craft = getAccumulatedStat(
        Row::CraftmanshipStat, getDefaultData(static_cast<std::int32_t>(row.StoreType)), craftLevel, 0, 0);
    // Multiplying before dividing by 100 keeps small percentages from being cut to zero.
    return CheckedMath::Add(a, CheckedMath::Mul(a, CheckedMath::Add(craft, bonus)) / 100);
}

// Sums count steps of an element, starting at the level the row reports as current. For a price
// this is the cost of the next count upgrades; for a stat with count 1 it is the value at the
// current level. Unlike getAccumulatedStat, level 1 here yields Init without an Increase.
std::int64_t HeroModel::getAccumulatedValue(int elem, const ValorkeepDataRow& row, std::int32_t count)
{
    if (elem < 0 || elem >= Row::NUM_ACCUM) {
        throw std::out_of_range("No accumulating element " + std::to_string(elem));
    }
    const auto& accumulate = row.AccumulatePackage[static_cast<std::size_t>(elem)];
    const std::int64_t level = accumulate.CurrentLevel().Value();
    // Level 0 lies before the first term of the series, so it yields 0 rather than Init -
    // Increase.
    if (level == 0 || count < 1) {
        return 0;
    }
    const std::int64_t init = accumulate.Init.Value();
    const std::int64_t increase = accumulate.Increase.Value();
    const std::int64_t sum
        = isCraftmanshipPrice(elem) ? craftmanshipSum(init, increase, level, count) : linearSum(init, increase, level, count);
    // Prices and the craft effect are finished here. That also ends the nested call made through
    // CraftmanshipRate below.
    if (elem != Row::WeaponStat && elem != Row::ArmorStat) {
        return sum;
    }
    const auto type = static_cast<std::int32_t>(row.StoreType);
    // The gem bonus counts for rows whose Level is 1; other rows get the craft percentage and, for
    // armor, the HP rune.
    const double gem = row.Level == 1 ? GemLevelupBonus(type, 0) : 0;
    double bonus = static_cast<double>(CraftmanshipRate(type)) + gem;
    if (elem == Row::ArmorStat) {
        bonus += RuneModel::Instance().GetRuneBonus(type, Rune::HP);
    }
    // The percentages are added together before they are applied: a sum of 200 with craft 15 and
    // gem 10 becomes 250.
    return CheckedMath::Truncate(static_cast<double>(sum) * (bonus + 100.0) / 100.0);
}

// With a count of 1 the series has a single term, so this is the effect at the current craft
// level, in percent, and 0 at level 0.
std::int64_t HeroModel::CraftmanshipRate(std::int32_t type)
{
    return getAccumulatedValue(Row::CraftmanshipStat, getDefaultData(type), 1);
}

// The offset lets a caller ask for the bonus some levels away from the stored one, for example 1
// for the next level.
std::int32_t HeroModel::GemLevelupBonus(std::int32_t type, std::int32_t offset)
{
    const std::int64_t gemLevel = std::int64_t{store(type).GemUpgrade.Value()} + offset;
    if (gemLevel <= 0) {
        return 0;
    }
    const auto& bonuses = CommonHeader::Instance().HeroGemUpgradeBonus(ClassGrade(type));
    // Level 1 reads entry 0, and levels past the end of the table keep its last entry: with five
    // entries, level 7 reads entry 4.
    const auto index = std::min<std::int64_t>(gemLevel, static_cast<std::int64_t>(bonuses.size())) - 1;
    return bonuses.at(static_cast<std::size_t>(index)).Value();
}

std::int64_t HeroModel::priceOf(int elem, std::int32_t type, std::int32_t count)
{
    return getAccumulatedValue(elem, getDefaultData(type), count);
}

std::string HeroModel::weaponUpgradePriceString(std::int32_t type)
{
    return priceText(priceOf(Row::WeaponPrice, type, 1));
}

std::string HeroModel::armorUpgradePriceString(std::int32_t type)
{
    return priceText(priceOf(Row::ArmorPrice, type, 1));
}

std::string HeroModel::craftmanshipUpgradePriceGoldString(std::int32_t type)
{
    return priceText(priceOf(Row::CraftmanshipGold, type, 1));
}

// The price depends on the level alone, not on what was paid for it. 100 per level at level 30
// sells for 3000, or 6000 while the shop gold buff runs.
std::int64_t HeroModel::weaponSellPrice(std::int32_t type)
{
    const std::int64_t price
        = CheckedMath::Mul(getDefaultData(type).WeaponSellPricePerLevel, store(type).WeaponLV.Value());
    return BuffStatus::Instance().HasBuff(BuffStatus::Type::SHOP_GOLD_2X) ? CheckedMath::Mul(price, 2) : price;
}

std::int64_t HeroModel::armorSellPrice(std::int32_t type)
{
    const std::int64_t price
        = CheckedMath::Mul(getDefaultData(type).ArmorSellPricePerLevel, store(type).ArmorLV.Value());
    return BuffStatus::Instance().HasBuff(BuffStatus::Type::SHOP_GOLD_2X) ? CheckedMath::Mul(price, 2) : price;
}

// Levels above the linear stretch add nothing to the sell price, and the shop gold buff is not
// applied here.
std::int64_t HeroModel::CraftmanshipSellPrice(std::int32_t type)
{
    const std::int64_t level = std::min(store(type).CraftmanshipLV.Value(), CraftmanshipLinearLevels);
    return CheckedMath::Mul(getDefaultData(type).CraftmanshipSellPricePerLevel, level);
}

// Both parts already include the shop gold buff, so a caller must not double the result again.
// Craftmanship is not part of it.
std::int64_t HeroModel::EquipmentPrice(std::int32_t type)
{
    return CheckedMath::Add(weaponSellPrice(type), armorSellPrice(type));
}

std::string HeroModel::craftmanshipEffectString(std::int32_t type)
{
    const ValorkeepDataRow& row = getDataLevel(type, store(type).GetGrade(), 0);
    const std::int64_t v = getAccumulatedValue(Row::CraftmanshipStat, row, 1);
    // The next value is reached by adding one Increase to the current one, without pricing or
    // raising a level.
    const std::int64_t next = CheckedMath::Add(v, std::int64_t{row.CraftmanshipStatIncrease});
    return gradeEffectTxt.Get({v, next, v, next});
}

// The count test matters because a count below 1 is priced at 0, which an empty wallet could pay.
bool HeroModel::canUpgradeWeapon(std::int32_t type, std::int32_t count)
{
    return count >= 1 && CommonStatus::Instance().Gold.Value() >= priceOf(Row::WeaponPrice, type, count);
}

bool HeroModel::canUpgradeArmor(std::int32_t type, std::int32_t count)
{
    return count >= 1 && CommonStatus::Instance().Gold.Value() >= priceOf(Row::ArmorPrice, type, count);
}

namespace {

// Raises a level holder by count unless that leaves the int32 range.
bool raiseLevel(QMModel::SecValueInt32& level, std::int32_t count)
{
    std::int32_t raised = 0;
    // The builtin returns true on overflow, and the holder is then left untouched.
    if (__builtin_add_overflow(level.Value(), count, &raised)) {
        return false;
    }
    level.SetValue(raised);
    return true;
}

// Makes the same overflow test as raiseLevel without changing the level, so that a purchase can be
// refused before anything is modified.
bool fitsLevel(const QMModel::SecValueInt32& level, std::int32_t count)
{
    std::int32_t raised = 0;
    return !__builtin_add_overflow(level.Value(), count, &raised);
}

} // namespace

// Checks first and changes afterwards, so a refused purchase leaves level, gold and counter as
// they were.
bool HeroModel::tryUpgradeWeapon(std::int32_t type, std::int32_t count)
{
    StoreStatus& s = store(type);
    // Passing fitsLevel here is what allows the result of raiseLevel to be ignored below.
    if (!canUpgradeWeapon(type, count) || !fitsLevel(s.WeaponLV, count)) {
        return false;
    }
    // The price has to be read before the level rises, since the sum starts at the current level.
    // With Init 10 and Increase 5, two steps from level 3 cost 20 + 25 = 45; read after the raise
    // they would cost 30 + 35 = 65.
    const std::int64_t price = priceOf(Row::WeaponPrice, type, count);
    raiseLevel(s.WeaponLV, count);
    CommonStatus::Instance().Gold.Sub(price);
    // The counter grows by the levels bought, not by the number of purchases.
    ZadaradeveStatus::Instance().WeaponUpgrade.Add(count);
    return true;
}

// Follows the order of tryUpgradeWeapon: test, read the price, raise the level, then pay.
bool HeroModel::tryUpgradeArmor(std::int32_t type, std::int32_t count)
{
    StoreStatus& s = store(type);
    if (!canUpgradeArmor(type, count) || !fitsLevel(s.ArmorLV, count)) {
        return false;
    }
    const std::int64_t price = priceOf(Row::ArmorPrice, type, count);
    raiseLevel(s.ArmorLV, count);
    CommonStatus::Instance().Gold.Sub(price);
    ZadaradeveStatus::Instance().ArmorUpgrade.Add(count);
    return true;
}

bool HeroModel::canUpgradeCraftmanship(std::int32_t type, std::int32_t count)
{
    const StoreStatus& s = store(type);
    // The addition is done in 64 bits, so a huge count cannot wrap around and slip under the cap.
    if (count < 1 || std::int64_t{s.CraftmanshipLV.Value()} + count > MaxCraftmanshipLevel) {
        return false;
    }
    return CommonStatus::Instance().Gold.Value() >= priceOf(Row::CraftmanshipGold, type, count)
        && s.Piece.Value() >= priceOf(Row::CraftmanshipPiece, type, count);
}

bool HeroModel::tryUpgradeCraftmanship(std::int32_t type, std::int32_t count)
{
    StoreStatus& s = store(type);
    if (count < 1 || !fitsLevel(s.CraftmanshipLV, count)) {
        return false;
    }
    const ValorkeepDataRow& row = getDataLevel(type, s.GetGrade(), 0);
    // Both costs are read once, before the raise, and the same two values are then checked and
    // charged.
    const std::int64_t gold = getAccumulatedValue(Row::CraftmanshipGold, row, count);
    const std::int64_t pieces = getAccumulatedValue(Row::CraftmanshipPiece, row, count);
    CommonStatus& wallet = CommonStatus::Instance();
    if (wallet.Gold.Value() < gold || s.Piece.Value() < pieces) {
        return false;
    }
    raiseLevel(s.CraftmanshipLV, count);
    wallet.Gold.Sub(gold);
    s.Piece.Sub(pieces);
    ZadaradeveStatus::Instance().CraftmanshipUpgrades.Add(count);
    // The check comes after the pieces are paid, so it runs against the reduced stock. Without a
    // controller the upgrade still succeeds.
    if (m_controller != nullptr) {
        m_controller->CheckPieceFullIndicators();
    }
    return true;
}

bool HeroModel::HasMoreGemLevelUp(std::int32_t type)
{
    const auto& bonuses = CommonHeader::Instance().HeroGemUpgradeBonus(ClassGrade(type));
    return store(type).GemUpgrade.Value() < static_cast<std::int32_t>(bonuses.size());
}

// Prices are indexed by the current level, so entry 0 buys level 1, while the bonus of level 1 is
// entry 0 of its own table. A result of 0 can mean that no level is left, not that the step is
// free.
std::int32_t HeroModel::GemLevelupPrice(std::int32_t type)
{
    if (!HasMoreGemLevelUp(type)) {
        return 0;
    }
    const auto& prices = CommonHeader::Instance().HeroGemUpgradePrice(ClassGrade(type));
    return prices.at(static_cast<std::size_t>(store(type).GemUpgrade.Value())).Value();
}

// The level test cannot be dropped: at the last level the price is 0 and would look affordable.
bool HeroModel::CanGemLevelUp(std::int32_t type)
{
    return HasMoreGemLevelUp(type) && CommonStatus::Instance().MagicStone.Value() >= GemLevelupPrice(type);
}

bool HeroModel::GemLevelUp(std::int32_t type)
{
    if (!CanGemLevelUp(type)) {
        return false;
    }
    // Read before the level rises; afterwards it would be the price of the following level, or 0
    // after the last one.
    const std::int32_t price = GemLevelupPrice(type);
    store(type).GemUpgrade.Add(1);
    CommonStatus::Instance().MagicStone.Sub(price);
    return true;
}

bool HeroModel::HasMoreUniqueLevel(std::int32_t type)
{
    const auto grade = static_cast<std::size_t>(ClassGrade(type));
    return CommonHeader::Instance().UniqueHeroBalances.at(grade).HasMoreLevel(store(type).UniqueLevel());
}

float HeroModel::GrowthRate(std::int64_t decorationScore, std::int64_t buildScore)
{
    // Guards the division; a score of zero or less counts as no growth.
    if (buildScore <= 0) {
        return 0.0f;
    }
    // 30 of 120 gives 0.25, and 150 of 120 is held at 1.
    const double rate = static_cast<double>(decorationScore) / static_cast<double>(buildScore);
    return static_cast<float>(std::clamp(rate, 0.0, 1.0));
}

// The grade argument only chooses between the two image sets; the class's own grade picks the
// entry. Class grade 1 gives ui_build_grade_b at grade 0 and ui_store_grade_2 at any other grade.
// Class grades outside 0 .. 2 are logged and throw.
std::string HeroModel::HeroGradeImage(std::int32_t type, std::int32_t grade)
{
    const std::int32_t classGrade = getDefaultData(type).iHeroGrade;
    if (classGrade < 0 || classGrade > 2) {
        Platform::Log::Error("HeroGrade Value is incorrect");
        throw std::runtime_error("HeroGrade Value is incorrect");
    }
    static const std::array<const char*, 3> build = {"ui_build_grade_c", "ui_build_grade_b", "ui_build_grade_a"};
    static const std::array<const char*, 3> upgraded = {"ui_store_grade_1", "ui_store_grade_2", "ui_store_grade_3"};
    return (grade == 0 ? build : upgraded)[static_cast<std::size_t>(classGrade)];
}

// Part 0 and part 1 each show four different stats as label and value lines; another part throws
// before any text is fetched.
std::string HeroModel::getHeroDescribe(
    std::int32_t type, std::int32_t grade, std::int32_t level, std::int32_t part, bool needIndicator)
{
    if (part != 0 && part != 1) {
        throw std::invalid_argument("Unknown Argument " + std::to_string(part));
    }
    HeroDescribes& describes = TextManager::HeroDescribes();
    const HeroStatDescriber labels = describes.Label();
    const HeroStatDescriber values = describes.Get(type, grade, level);
    struct Line {
        std::string label;
        std::string value;
        bool up;
    };
    const std::array<Line, 4> lines = part == 0
        ? std::array<Line, 4>{{{labels.AttackSpeed(), values.AttackSpeed(), values.AttackSpeedUp},
            {labels.Damage(), values.Damage(), values.DamageUp},
            {labels.GoldProfit(), values.GoldProfit(), values.GoldProfitUp},
            {labels.CriticalRate(), values.CriticalRate(), values.CriticalRateUp}}}
        : std::array<Line, 4>{{{labels.Frequency(), values.Frequency(), values.FrequencyUp},
            {labels.HP(), values.HP(), values.HPUp}, {labels.MovingSpeed(), values.MovingSpeed(), values.MovingSpeedUp},
            {labels.CriticalPower(), values.CriticalPower(), values.CriticalPowerUp}}};
    // Line i puts its label at argument 2i and its value at 2i + 1, which the numbers in both
    // format strings depend on.
    std::vector<Platform::FormatArg> args;
    for (const Line& line : lines) {
        args.emplace_back(line.label);
        args.emplace_back(line.value);
    }
    if (!needIndicator) {
        return Platform::StringFormat::Format("{0}{1}\n{2}{3}\n{4}{5}\n{6}{7}", args);
    }
    // The markers are appended as arguments 8 .. 11, so the label and value positions stay the
    // same. A line that does not rise gets spaces in place of the arrow.
    for (const Line& line : lines) {
        args.emplace_back(line.up ? "\u25B2 " : "    ");
    }
    return Platform::StringFormat::Format("[FF0000]{8}[-]{0}{1}\n[FF0000]{9}[-]{2}{3}\n[FF0000]{10}[-]{4}{5}\n"
                                          "[FF0000]{11}[-]{6}{7}",
        args);
}

// This list and the one in IsPhysicalAttack share no class and together cover 0 .. 30 except 22.
// Class 22 answers false to both, so one is not simply the negation of the other.
bool HeroModel::IsMagicAttack(std::int32_t type)
{
    return hasOneOf(type, {1, 5, 6, 7, 8, 11, 12, 13, 16, 17, 21, 25, 26, 29, 30});
}

bool HeroModel::IsPhysicalAttack(std::int32_t type)
{
    return hasOneOf(type, {0, 2, 3, 4, 9, 10, 14, 15, 18, 19, 20, 23, 24, 27, 28});
}

bool HeroModel::IsRangeAttack(std::int32_t type)
{
    return hasOneOf(type, {1, 3, 5, 6, 7, 12, 15, 18, 19, 20, 21, 24, 25, 26, 28, 29, 30});
}

// Splits the classes against IsRangeAttack in the same way, again with 22 in neither list. A new
// class needs an entry in one list of each pair.
bool HeroModel::IsMilliAttack(std::int32_t type)
{
    return hasOneOf(type, {0, 2, 4, 8, 9, 10, 11, 13, 14, 16, 17, 23, 27});
}

} // namespace Model
