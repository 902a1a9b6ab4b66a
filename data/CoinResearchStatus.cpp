#include "data/CoinResearchStatus.h"

#include <stdexcept>
#include <string>

namespace Model {

void CoinResearchStatus::Initialize()
{
    for (auto& level : m_levels) {
        level.SetValue(0);
    }
}

bool CoinResearchStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    if (version < FirstGlobalVersion) {
        return true;
    }
    CheckSignature(stream, Signature);
    QMModel::SecValueInt32 versionWord(0, 1);
    Status::Load(stream, versionWord);
    if (versionWord.Value() != VersionWord) {
        return false;
    }
    const auto count = static_cast<std::size_t>(LoadCount(stream, 4));
    if (count > NumberOfItems) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        Status::Load(stream, m_levels[i]);
    }
    return true;
}

void CoinResearchStatus::Save(QMModel::MemoryStream& stream)
{
    SaveSignature(stream, Signature);
    Status::Save(stream, VersionWord);
    Status::Save(stream, static_cast<std::int32_t>(NumberOfItems));
    for (const auto& level : m_levels) {
        Status::Save(stream, level);
    }
}

std::size_t CoinResearchStatus::index(CoinResearch item)
{
    const auto number = static_cast<std::size_t>(item);
    if (number >= NumberOfItems) {
        throw std::out_of_range("No coin research " + std::to_string(static_cast<std::int32_t>(item)));
    }
    return number;
}

} // namespace Model
