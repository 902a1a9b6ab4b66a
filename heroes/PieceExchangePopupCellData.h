#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/HeroGrade.h"
#include "data/StoreType.h"
#include "framework/model/SecValueInt64.h"
#include "framework/view/IReuseCellData.h"

namespace Model {

// One class's row of the piece exchange: its pieces traded for pieces of a random other class of the same
// grade, or at a higher rate of the next grade. Every exchange gives ExchangeRate pieces. Its list position is
// its Index.
class PieceExchangePopupCellData final : public QMViewController::IReuseCellData {
public:
    // The popup's multiplier for this run; the popup sets it from the stored preference.
    static inline std::int32_t ExchangeRate = 1;

    // Store classes 0 .. 21; others throw std::out_of_range.
    explicit PieceExchangePopupCellData(StoreType type);

    std::int64_t ExchangeSameGradeAmount() const;
    std::int64_t ExchangeHigerGradeAmount() const;
    bool CanExchangeSameGrade() const;
    // Never for a grade-A class.
    bool CanExchangeHigherGrade() const;
    std::string SameGradeButtonTitle() const;
    std::string HigherGradeButtonTitle() const;
    std::string Name() const;
    std::int64_t Amount() const { return m_pieces.Value(); }
    HeroGrade Grade() const { return m_grade; }

    // The target class is chosen first: without one nothing is taken. Returns the result message, or none when
    // the exchange did not happen.
    std::optional<std::string> DoExchange(bool isHigher);
    // A random class other than this one of this grade (or the next); none when there is no such class.
    std::optional<StoreType> chooseHero(bool isHigher) const;

    const StoreType m_type;

private:
    QMModel::SecValueInt64& m_pieces;
    const HeroGrade m_grade;
};

} // namespace Model
