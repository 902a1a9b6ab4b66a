/*
 * Collects a fight's score per hero kind in an unsorted list, found by linear search, with the
 * captain's sum kept apart from it. Hits add to the sums while the fight runs, and SortList then
 * reorders the same list that Scores gives.
 */
#include "raid/battle/HeroScores.h"

#include <utility>

#include "heroes/CheckedMath.h"
#include "heroes/HeroStatHolder.h"

namespace Model {

bool HeroScores::isSameTarget(const HeroStatHolder& a, const HeroStatHolder& b)
{
    return a.Class() == b.Class() && a.IsEnhancedHero() == b.IsEnhancedHero() && a.IsEpicHero() == b.IsEpicHero()
        && a.IsUniqueHero() == b.IsUniqueHero();
}

int HeroScores::findIndex(const HeroStatHolder& holder) const
{
    for (std::size_t i = 0; i < m_scores.size(); ++i) {
        if (isSameTarget(*m_scores[i].first, holder)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void HeroScores::AccumulateScore(std::shared_ptr<const HeroStatHolder> holder, std::int64_t score)
{
    // A score without a holder belongs to no kind and is dropped.
    if (!holder) {
        return;
    }
    const int index = findIndex(*holder);
    if (index < 0) {
        // The first holder of a kind is kept for its entry; later ones only add their score.
        m_scores.emplace_back(std::move(holder), score);
        return;
    }
    std::int64_t& sum = m_scores[static_cast<std::size_t>(index)].second;
    sum = CheckedMath::Add(sum, score);
}

void HeroScores::AccumulateScoreForCaptain(std::int64_t score)
{
    m_scoreForCaptain = CheckedMath::Add(m_scoreForCaptain, score);
}

const std::vector<HeroScores::Entry>& HeroScores::SortList()
{
    // A selection by swaps, highest first; entries of equal score may change places, as the result list allows.
    for (std::size_t i = 0; i + 1 < m_scores.size(); ++i) {
        // Scores 10, 30, 20 become 30, 10, 20 after the first pass and 30, 20, 10 after the
        // second.
        for (std::size_t j = i + 1; j < m_scores.size(); ++j) {
            if (m_scores[j].second > m_scores[i].second) {
                std::swap(m_scores[i], m_scores[j]);
            }
        }
    }
    return m_scores;
}

} // namespace Model
