#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/model/Util.h"
#include "raid/record/HeroStatDesc.h"
#include "raid/record/WorldRaid.h"

namespace Model {

// The top rankers of one raid, best first, with the heroes and nickname of each row once asked for.
class WorldRaidRanking {
public:
    struct Element {
        std::string Nick;
        std::int64_t Score = 0;
    };
    static constexpr const char* NoName = "No Name";
    // A list of the current or a calculating raid is refilled when older than this.
    static constexpr std::int64_t UpdateMilliseconds = 599'999;

    explicit WorldRaidRanking(WorldRaid::Type type);

    WorldRaid::Type GetType() const { return m_type; }
    int size() const { return static_cast<int>(m_elements.size()); }
    // "No Name" for an empty nickname; throws std::out_of_range for a row outside the list.
    std::string Nick(int row) const;
    std::int64_t Score(int row) const;
    // Refills from the reply's "rankers" and forgets the rows' heroes; false (nothing changes) without a list.
    // Throws RaidReplyError, changing nothing, when a ranker's "score" is missing or not an integer.
    bool Parse(const QMModel::JsonList* rankers);
    void SetStat(int ranking, std::vector<HeroStatDesc> stats, std::string nickname);
    // None when the row's heroes were not fetched.
    const std::vector<HeroStatDesc>* GetStat(int row) const;
    // The fetched nickname of the row; "No Name" when none or empty.
    std::string GetName(int row) const;
    // Whether the raid is `current` or calculating (`calculating`) and the list older than ten minutes.
    bool NeedUpdate(WorldRaid::Type current, bool calculating) const;

private:
    std::vector<Element> m_elements;
    std::map<int, std::vector<HeroStatDesc>> m_rankerStats;
    std::map<int, std::string> m_rankerNickNames;
    WorldRaid::Type m_type;
    std::int64_t m_lastUpdatedTime = 0;
};

} // namespace Model
