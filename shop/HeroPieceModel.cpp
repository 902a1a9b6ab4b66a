/*
 * Sells hero pieces through normal, gold and diamond chests. A purchase checks that it can be
 * paid, rolls a grade per pick, draws a store class of that grade, and only then changes the
 * pieces, the wallet and the draw count. Drawing builds a HeroPieceResult without touching the
 * player's data, so a failed class lookup costs nothing. Single normal chests start at a discount
 * that shrinks with each chest paid in fame; buying several at once goes by the full price.
 */
#include "shop/HeroPieceModel.h"

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <stdexcept>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/StoreStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "heroes/CheckedMath.h"
#include "platform/random/Random.h"
#include "town/LandStoreModel.h"

namespace Model {
namespace {

constexpr int GradeC = 0;
constexpr int GradeB = 1;
constexpr int GradeA = 2;
constexpr int Grades = 3;
// Price types of the chests.
constexpr int PaidWithFame = 100;

const CommonHeader& header()
{
    return CommonHeader::Instance();
}

CommonStatus& wallet()
{
    return CommonStatus::Instance();
}

bool hasTicket(int kind)
{
    return wallet().GembleTickets(kind) > 0;
}

int uniformIndex(std::size_t count)
{
    // `count` must be at least 1; the top of the range is left out, so 4 classes give 0 to 3.
    return Platform::Random::Instance().Range(0, static_cast<int>(count));
}

// Grade A on its dice, else grade B on its dice, else grade C.
int normalGrade()
{
    if (header().HeroPieceNormalChestRateGradeA.Play(0)) {
        return GradeA;
    }
    // B is rolled only when A has failed: with chances of 0.1 and 0.3, A comes up in 10% of picks,
    // B in 27% and C in 63%.
    return header().HeroPieceNormalChestRateGradeB.Play(0) ? GradeB : GradeC;
}

int goldGrade()
{
    if (header().HeroPieceGoldChestRateGradeA.Play(0)) {
        return GradeA;
    }
    header().HeroPieceGoldChestRateGradeB.Play(0); // rolled as every pick rolls it; it always passes
    return GradeB;
}

int diamondGrade()
{
    return header().HeroPieceDiamondChestRateGradeA.Play(0) ? GradeA : GradeB;
}

std::vector<int> classesOf(int grade)
{
    std::vector<int> classes = LandStoreModel::Instance().StoresFilteredByGrade(grade);
    // Refused here, so callers can draw an index without checking for an empty list.
    if (classes.empty()) {
        throw std::out_of_range("No store class of hero grade " + std::to_string(grade));
    }
    return classes;
}

void addPieces(HeroPieceResult& result, int type, std::int64_t quantity)
{
    const auto found = std::ranges::find(result, type, &HeroPieceQuantity::type);
    if (found == result.end()) {
        result.push_back({type, quantity});
    } else {
        found->quantity = CheckedMath::Add(found->quantity, quantity);
    }
}

// `picks` classes, none twice, each drawn uniformly among its grade's classes not drawn yet. A grade whose
// classes are all drawn gives no further pick.
HeroPieceResult distinctPicks(int picks, int (*grade)(), std::int64_t quantity)
{
    HeroPieceResult result;
    for (int pick = 0; pick < picks; ++pick) {
        // The grade is rolled again for each pick, and only then are the classes already drawn
        // struck out, so a used-up grade is not swapped for another. With two classes in grade A
        // and three A rolls, the diamond chest gives two entries.
        std::vector<int> classes = classesOf(grade());
        std::erase_if(classes,
            [&](int type) { return std::ranges::find(result, type, &HeroPieceQuantity::type) != result.end(); });
        if (!classes.empty()) {
            result.push_back({classes[static_cast<std::size_t>(uniformIndex(classes.size()))], quantity});
        }
    }
    return result;
}

// The same counts as `count` single normal picks, drawn as binomial counts per grade and then per class.
HeroPieceResult bulkNormalPicks(std::int64_t count)
{
    auto& random = Platform::Random::Instance();
    const auto high = static_cast<std::uint64_t>(random.Range(0, std::numeric_limits<int>::max()));
    const auto low = static_cast<std::uint64_t>(random.Range(0, std::numeric_limits<int>::max()));
    // Two draws of at most 31 bits each fill the halves of a 64-bit seed, so the bulk counts still
    // follow the game's random source.
    std::mt19937_64 engine(high << 32 | low);
    // Of `n` picks, how many pass a chance of p.
    const auto binomial = [&engine](std::int64_t n, double p) {
        // Settles the certain cases here and keeps the distribution's chance strictly between 0
        // and 1.
        if (n <= 0 || p <= 0.0) {
            return std::int64_t{0};
        }
        return p >= 1.0 ? n : std::binomial_distribution<std::int64_t>(n, p)(engine);
    };

    std::array<std::int64_t, Grades> perGrade{};
    perGrade[GradeA] = binomial(count, header().HeroPieceNormalChestRateGradeA.Chance());
    // Drawn from the picks that failed A, as normalGrade does: of 1000 picks with 100 at A, B is
    // drawn from 900 and C gets what is left.
    perGrade[GradeB] = binomial(count - perGrade[GradeA], header().HeroPieceNormalChestRateGradeB.Chance());
    perGrade[GradeC] = count - perGrade[GradeA] - perGrade[GradeB];

    HeroPieceResult result;
    const std::int64_t each = header().HeroPieceNormalChestQuantity.Value();
    for (const int grade : {GradeA, GradeB, GradeC}) {
        const std::vector<int> classes = classesOf(grade);
        std::int64_t left = perGrade[static_cast<std::size_t>(grade)];
        for (std::size_t i = 0; i < classes.size() && left > 0; ++i) {
            // Each class takes its share of what the earlier ones left, and the last takes the
            // rest, so the counts add up exactly. With 90 picks over three classes, the first
            // draws at 1/3; if it gets 30, the second draws at 1/2 from 60.
            const std::int64_t drawn
                = i + 1 == classes.size() ? left : binomial(left, 1.0 / static_cast<double>(classes.size() - i));
            left -= drawn;
            if (drawn > 0) {
                addPieces(result, classes[i], CheckedMath::Mul(drawn, each));
            }
        }
    }
    return result;
}

void apply(const HeroPieceResult& result)
{
    for (const HeroPieceQuantity& entry : result) {
        QMModel::SecValueInt64& pieces = ZadaradeveStatus::Instance().getStatus(entry.type).Piece;
        pieces.SetValue(CheckedMath::Add(pieces.Value(), entry.quantity));
    }
}

void countDraws(std::int64_t draws)
{
    QMModel::SecValueInt32& total = wallet().TotalGotchaCount;
    // Summed in 64 bits and held at 2147483647, so a large bulk purchase cannot wrap the 32-bit
    // counter.
    const std::int64_t sum = CheckedMath::Add(static_cast<std::int64_t>(total.Value()), draws);
    total.SetValue(static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
}

// A ticket of the kind when there is one, else the price from the fame or the gems.
void pay(int kind, std::int64_t price, int priceType)
{
    // A ticket leaves the try count alone, so the discount shrinks only with chests paid in fame.
    // Callers check the balance first.
    if (hasTicket(kind)) {
        wallet().AddGembleTicket(kind, -1);
    } else if (priceType == PaidWithFame) {
        wallet().Fame.Sub(price);
        wallet().NormalGotchaTryCount.Add(1);
    } else {
        wallet().MagicStone.Sub(price);
    }
}

} // namespace

int HeroPieceModel::NormalChestDiscountRate() const
{
    // 99 percent off before the first paid chest, one less after each, and none once 99 are paid.
    return std::max(0, 99 - wallet().NormalGotchaTryCount.Value());
}

int HeroPieceModel::NormalGemblePrice() const
{
    const int price = header().NormalChestGemblePrice.Value();
    const int discount = NormalChestDiscountRate();
    if (discount <= 0) {
        return price;
    }
    // At a price of 500 and 40 paid chests the discount is 59: 295 comes off and 205 is left. The
    // cast cuts the fraction off the discount, so the price rounds up.
    return price - static_cast<int>(static_cast<float>(price * discount) / 100.0f);
}

std::int64_t HeroPieceModel::NormalGemblePrice(std::int64_t count)
{
    return CheckedMath::Mul(header().NormalChestGemblePrice.Value(), count);
}

std::int64_t HeroPieceModel::NormalGembleCapability() const
{
    const std::int64_t price = header().NormalChestGemblePrice.Value();
    // A zero price gives 0 instead of a division by zero, and NormalGembleAll then buys nothing.
    return price == 0 ? 0 : wallet().Fame.Value() / price;
}

bool HeroPieceModel::CanBuyNormalChest() const
{
    return hasTicket(NormalChest) || wallet().Fame.Value() >= NormalGemblePrice();
}

bool HeroPieceModel::CanBuyGoldChest() const
{
    return hasTicket(GoldChest) || wallet().MagicStone.Value() >= header().GoldChestGemblePrice.Value();
}

bool HeroPieceModel::CanBuyDiamondChest() const
{
    return hasTicket(DiamondChest) || wallet().MagicStone.Value() >= header().DiamondChestGemblePrice.Value();
}

bool HeroPieceModel::CanBuyNormalChest(std::int64_t count) const
{
    // Tickets and the discount do not count when several are bought.
    return wallet().Fame.Value() >= NormalGemblePrice(count);
}

bool HeroPieceModel::CanGotcha() const
{
    return wallet().Fame.Value() >= NormalGemblePrice() || hasTicket(NormalChest) || hasTicket(GoldChest)
        || hasTicket(DiamondChest);
}

bool HeroPieceModel::CanBuyTenChests() const
{
    // Held back until the discount has run out, since ten at once cost the full price.
    return CanBuyNormalChest() && NormalChestDiscountRate() == 0 && CanBuyNormalChest(TenChests);
}

bool HeroPieceModel::CanBuyAllFameChests() const
{
    return CanBuyNormalChest() && NormalChestDiscountRate() == 0 && NormalGembleCapability() >= 2;
}

std::optional<HeroPieceResult> HeroPieceModel::NormalGemble()
{
    if (!CanBuyNormalChest()) {
        return std::nullopt;
    }
    const int price = NormalGemblePrice();
    const std::vector<int> classes = classesOf(normalGrade());
    HeroPieceResult result{{classes[static_cast<std::size_t>(uniformIndex(classes.size()))],
        header().HeroPieceNormalChestQuantity.Value()}};
    apply(result);
    pay(NormalChest, price, header().NormalChestGembleType.Value());
    countDraws(1);
    return result;
}

std::optional<HeroPieceResult> HeroPieceModel::NormalGemble(std::int64_t count)
{
    if (count <= 0 || !CanBuyNormalChest(count)) {
        return std::nullopt;
    }
    HeroPieceResult result;
    // Above the limit the work grows with the number of classes instead of the number of chests;
    // the odds are the same.
    if (count > DrawnOneByOne) {
        result = bulkNormalPicks(count);
    } else {
        for (std::int64_t i = 0; i < count; ++i) {
            const std::vector<int> classes = classesOf(normalGrade());
            addPieces(result, classes[static_cast<std::size_t>(uniformIndex(classes.size()))],
                header().HeroPieceNormalChestQuantity.Value());
        }
    }
    apply(result);
    countDraws(count);
    // Taken directly and not through pay: tickets are left alone and the try count does not move.
    wallet().Fame.Sub(NormalGemblePrice(count));
    return result;
}

std::optional<HeroPieceResult> HeroPieceModel::NormalGembleAll()
{
    return NormalGemble(NormalGembleCapability());
}

std::optional<HeroPieceResult> HeroPieceModel::GoldGemble()
{
    if (!CanBuyGoldChest()) {
        return std::nullopt;
    }
    HeroPieceResult result = distinctPicks(2, goldGrade, header().HeroPieceGoldChestQuantity.Value());
    apply(result);
    pay(GoldChest, header().GoldChestGemblePrice.Value(), header().GoldChestGembleType.Value());
    // One chest is one draw, however many picks it held.
    countDraws(1);
    return result;
}

std::optional<HeroPieceResult> HeroPieceModel::DiamondGemble()
{
    if (!CanBuyDiamondChest()) {
        return std::nullopt;
    }
    HeroPieceResult result = distinctPicks(3, diamondGrade, header().HeroPieceDiamondChestQuantity.Value());
    apply(result);
    pay(DiamondChest, header().DiamondChestGemblePrice.Value(), header().DiamondChestGembleType.Value());
    countDraws(1);
    return result;
}

std::string HeroPieceModel::PriceLabel(int kind, bool simple)
{
    if (kind < NormalChest || kind > DiamondChest) {
        throw std::invalid_argument("Not a chest kind: " + std::to_string(kind));
    }
    TextManager& texts = TextManager::Instance();
    const int tickets = wallet().GembleTickets(kind);
    // Tickets come first, as pay spends them first, so the label names what the purchase will
    // take.
    if (tickets > 0) {
        return texts.Get(simple ? "RemainPieceTicket" : "UsePieceTicket", tickets);
    }
    if (kind == NormalChest) {
        return texts.Get("PieceFame", NormalGemblePrice());
    }
    return texts.Get("PieceGem",
        kind == GoldChest ? header().GoldChestGemblePrice.Value() : header().DiamondChestGemblePrice.Value());
}

} // namespace Model
