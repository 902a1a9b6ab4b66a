#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Model {

class HeroStatHolder;

// The score of one raid fight by hero kind, and the captain's. A kind is the class with the enhanced, epic and
// unique flags, so a hero and its skill's clone add into one entry. Sums saturate at the int64 range.
class HeroScores {
public:
    using Entry = std::pair<std::shared_ptr<const HeroStatHolder>, std::int64_t>;

    void AccumulateScore(std::shared_ptr<const HeroStatHolder> holder, std::int64_t score);
    void AccumulateScoreForCaptain(std::int64_t score);
    std::int64_t CaptainScore() const { return m_scoreForCaptain; }
    const std::vector<Entry>& Scores() const { return m_scores; }
    // Sorts the entries in place, highest score first, and gives them.
    const std::vector<Entry>& SortList();

private:
    static bool isSameTarget(const HeroStatHolder& a, const HeroStatHolder& b);
    // The first entry of the holder's kind, or -1.
    int findIndex(const HeroStatHolder& holder) const;

    std::int64_t m_scoreForCaptain = 0;
    std::vector<Entry> m_scores;
};

} // namespace Model
