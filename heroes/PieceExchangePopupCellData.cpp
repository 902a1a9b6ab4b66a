/*
 * Prices and carries out one row of the piece exchange. Costs are recomputed from the shared
 * ExchangeRate on each call, so a changed multiplier affects checks, button titles and exchanges
 * at once. DoExchange checks the balance, picks a target through chooseHero, and only then moves
 * pieces between the two store records.
 */
#include "heroes/PieceExchangePopupCellData.h"

#include <vector>

#include "data/CommonHeader.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "framework/model/Util.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroModel.h"

namespace Model {

// The piece count is a reference into the store record, so the row shows later changes and spends
// directly from the store. The grade is read once.
PieceExchangePopupCellData::PieceExchangePopupCellData(StoreType type)
    : m_type(type)
    , m_pieces(ZadaradeveStatus::Instance().getStatus(type).Piece)
    , m_grade(HeroModel::Instance().ClassGrade(static_cast<std::int32_t>(type)))
{
}

std::int64_t PieceExchangePopupCellData::ExchangeSameGradeAmount() const
{
    // With a rate of 10 and a configured price of 3, the cost is 30 pieces.
    return CheckedMath::Mul(ExchangeRate, CommonHeader::Instance().PieceExchangeSameGrade.Value());
}

std::int64_t PieceExchangePopupCellData::ExchangeHigerGradeAmount() const
{
    return CheckedMath::Mul(ExchangeRate, CommonHeader::Instance().PieceExchangeHigherGrade.Value());
}

bool PieceExchangePopupCellData::CanExchangeSameGrade() const
{
    return m_pieces.Value() >= ExchangeSameGradeAmount();
}

bool PieceExchangePopupCellData::CanExchangeHigherGrade() const
{
    return m_grade != HeroGrade::GradeA && m_pieces.Value() >= ExchangeHigerGradeAmount();
}

std::string PieceExchangePopupCellData::SameGradeButtonTitle() const
{
    return TextManager::Instance().Get("ExchangeDescribe", {ExchangeSameGradeAmount(), ExchangeRate});
}

std::string PieceExchangePopupCellData::HigherGradeButtonTitle() const
{
    return TextManager::Instance().Get("ExchangeDescribe", {ExchangeHigerGradeAmount(), ExchangeRate});
}

std::string PieceExchangePopupCellData::Name() const
{
    return HeroModel::Instance().getDefaultData(static_cast<std::int32_t>(m_type)).StoreName();
}

std::optional<StoreType> PieceExchangePopupCellData::chooseHero(bool isHigher) const
{
    HeroModel& heroes = HeroModel::Instance();
    // Adding 1 to reach the next grade relies on the grades having consecutive values.
    const auto wanted = static_cast<HeroGrade>(static_cast<std::int32_t>(m_grade) + (isHigher ? 1 : 0));
    std::vector<StoreType> targets;
    for (std::int32_t type = 0; type < HeroModel::ValorkeepCount; ++type) {
        if (type != static_cast<std::int32_t>(m_type) && heroes.ClassGrade(type) == wanted) {
            targets.push_back(static_cast<StoreType>(type));
        }
    }
    // Also keeps front() below from being called on an empty list.
    if (targets.empty()) {
        return std::nullopt;
    }
    QMModel::Util::Shuffle(targets);
    QMModel::Util::Shuffle(targets);
    return targets.front();
}

std::optional<std::string> PieceExchangePopupCellData::DoExchange(bool isHigher)
{
    if (!(isHigher ? CanExchangeHigherGrade() : CanExchangeSameGrade())) {
        return std::nullopt;
    }
    const std::optional<StoreType> target = chooseHero(isHigher);
    if (!target) {
        return std::nullopt;
    }
    // Computed once, so the amount taken and the amount in the message agree. At rate 10 and price
    // 3, this class loses 30 pieces and the target gains 10.
    const std::int64_t cost = isHigher ? ExchangeHigerGradeAmount() : ExchangeSameGradeAmount();
    m_pieces.Sub(cost);
    ZadaradeveStatus::Instance().getStatus(*target).Piece.Add(ExchangeRate);
    HeroModel& heroes = HeroModel::Instance();
    return TextManager::Instance().Get("ExchangePieceResult",
        {Name(), cost, heroes.getDefaultData(static_cast<std::int32_t>(*target)).StoreName(), ExchangeRate});
}

} // namespace Model
