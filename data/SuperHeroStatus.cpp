#include "data/SuperHeroStatus.h"

#include <algorithm>
#include <string>

namespace Model {
namespace {

// The nine levels and bonuses and the costume count.
constexpr std::size_t MinimumEntryBytes = 10 * 4;

} // namespace

void SuperHeroStatus::Initialize()
{
    LocalVersion.SetValue(0);
    Reset();
}

bool SuperHeroStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    const std::int32_t localVersion = LoadHeader(stream, Signature, version, LocalVersion);
    if (localVersion < OldestVersion) {
        return false;
    }
    QMModel::SecValueInt32 count(0, 1);
    Status::Load(stream, count);
    // Everything that uses the captain reads the first entry.
    if (count.Value() < 1) {
        return false;
    }
    if (static_cast<std::size_t>(count.Value()) > stream.Remaining() / MinimumEntryBytes) {
        throw QMModel::StreamError("Captain entry count " + std::to_string(count.Value()) + " beyond the data");
    }
    std::vector<std::unique_ptr<SuperHero>> entries;
    for (std::int32_t i = 0; i < count.Value(); ++i) {
        entries.push_back(loadEntry(stream, localVersion));
    }
    m_superHeros = std::move(entries);
    return true;
}

std::unique_ptr<SuperHero> SuperHeroStatus::loadEntry(QMModel::MemoryStream& stream, std::int32_t localVersion)
{
    auto entry = std::make_unique<SuperHero>();
    entry->m_fields.Load(stream, 0);
    const bool hasLevels = localVersion >= 4;
    const auto costumes = static_cast<std::size_t>(LoadCount(stream, hasLevels ? 8 : 4));
    entry->allocCostumeArray(std::max(costumes, SuperHero::CostumeCount));
    for (std::size_t i = 0; i < costumes; ++i) {
        Status::Load(stream, entry->Costumes[i]);
    }
    for (std::size_t i = 0; hasLevels && i < costumes; ++i) {
        Status::Load(stream, entry->Levels[i]);
    }
    return entry;
}

void SuperHeroStatus::Save(QMModel::MemoryStream& stream)
{
    SaveHeader(stream, Signature, LocalVersion, NewestVersion);
    Status::Save(stream, static_cast<std::int32_t>(m_superHeros.size()));
    for (const auto& entry : m_superHeros) {
        saveEntry(stream, *entry);
    }
}

void SuperHeroStatus::saveEntry(QMModel::MemoryStream& stream, const SuperHero& entry)
{
    entry.m_fields.Save(stream, 0);
    Status::Save(stream, static_cast<std::int32_t>(entry.Costumes.size()));
    for (const auto& marker : entry.Costumes) {
        Status::Save(stream, marker);
    }
    for (const auto& level : entry.Levels) {
        Status::Save(stream, level);
    }
}

void SuperHeroStatus::Reset()
{
    m_superHeros.clear();
    m_superHeros.push_back(std::make_unique<SuperHero>());
}

std::int32_t SuperHeroStatus::Level(CaptainCostume item) const
{
    const SuperHero& captain = Get();
    return captain.Levels[captain.CostumeIndex(item)].Value();
}

void SuperHeroStatus::Upgrade(CaptainCostume item)
{
    SuperHero& captain = Get();
    captain.Levels[captain.CostumeIndex(item)].Add(1);
}

} // namespace Model
