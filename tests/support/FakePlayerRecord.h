#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/link/IPlayerRecordLink.h"
#include "framework/model/Util.h"

namespace TestSupport {

// The player's saved record as plain values; every id stored is kept in order. Installed for its own lifetime.
class FakePlayerRecord final : public QMModel::IPlayerRecordLink {
public:
    std::string playerId{QMModel::Util::UnknownPlayerId};
    std::vector<std::string> storedIds;
    std::int64_t playTime = 0;
    std::int32_t maxLevel = 0;
    bool tutorialFinished = false;

    std::string PlayerId() const override { return playerId; }
    void StorePlayerIdAndSave(std::string id) override
    {
        playerId = id;
        storedIds.push_back(std::move(id));
    }
    std::int64_t PlayTimeSeconds() const override { return playTime; }
    std::int32_t MaxLevel() const override { return maxLevel; }
    bool IsTutorialFinished() const override { return tutorialFinished; }

private:
    QMModel::LinkUse<QMModel::IPlayerRecordLink, QMModel::NullPlayerRecordLink> m_use{QMModel::PlayerRecordLink, *this};
};

} // namespace TestSupport
