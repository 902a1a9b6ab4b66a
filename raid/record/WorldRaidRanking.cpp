/*
 * Keeps one raid's ranker rows in memory. Parse swaps in a whole new list from a reply, while
 * SetStat stores heroes and a nickname in two maps keyed by the row number that GetStat and
 * GetName later look up. The maps belong to the list they were filled for, so a successful Parse
 * empties them and restarts the clock that NeedUpdate reads.
 */
#include "raid/record/WorldRaidRanking.h"

#include "raid/record/Response.h"

namespace Model {

WorldRaidRanking::WorldRaidRanking(WorldRaid::Type type)
    : m_type(type)
{
}

std::string WorldRaidRanking::Nick(int row) const
{
    // A negative row becomes a huge unsigned index in the cast, so at() throws for it too.
    const std::string& nick = m_elements.at(static_cast<std::size_t>(row)).Nick;
    return nick.empty() ? NoName : nick;
}

std::int64_t WorldRaidRanking::Score(int row) const
{
    return m_elements.at(static_cast<std::size_t>(row)).Score;
}

bool WorldRaidRanking::Parse(const QMModel::JsonList* rankers)
{
    if (rankers == nullptr) {
        return false;
    }
    std::vector<Element> elements;
    for (const QMModel::JsonValue& entry : *rankers) {
        const auto* ranker = std::get_if<QMModel::JsonMap>(&entry.value);
        if (ranker == nullptr) {
            throw RaidReplyError("A raid ranker is not an object");
        }
        Element element;
        // A missing or non-text nick is tolerated and stays empty, which Nick() later turns into
        // NoName.
        if (const auto found = ranker->find("nick"); found != ranker->end()) {
            if (const auto* nick = std::get_if<std::string>(&found->second.value)) {
                element.Nick = *nick;
            }
        }
        element.Score = RaidJson::Long(*ranker, "score");
        elements.push_back(std::move(element));
    }
    m_elements = std::move(elements);
    m_rankerStats.clear();
    m_rankerNickNames.clear();
    m_lastUpdatedTime = QMModel::Util::GetTickCount();
    return true;
}

void WorldRaidRanking::SetStat(int ranking, std::vector<HeroStatDesc> stats, std::string nickname)
{
    m_rankerStats.insert_or_assign(ranking, std::move(stats));
    m_rankerNickNames.insert_or_assign(ranking, std::move(nickname));
}

const std::vector<HeroStatDesc>* WorldRaidRanking::GetStat(int row) const
{
    const auto found = m_rankerStats.find(row);
    return found != m_rankerStats.end() ? &found->second : nullptr;
}

std::string WorldRaidRanking::GetName(int row) const
{
    const auto found = m_rankerNickNames.find(row);
    return found != m_rankerNickNames.end() && !found->second.empty() ? found->second : NoName;
}

bool WorldRaidRanking::NeedUpdate(WorldRaid::Type current, bool calculating) const
{
    if (m_type != current && !calculating) {
        return false;
    }
    // The comparison is strict: after 599,999 ms the list is still fresh, after 600,000 ms it is
    // due.
    return QMModel::Util::TicksSince(m_lastUpdatedTime) > UpdateMilliseconds;
}

} // namespace Model
