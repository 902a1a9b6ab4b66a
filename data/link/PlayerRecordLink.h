#pragma once

#include "framework/link/IPlayerRecordLink.h"

namespace Model {

// The framework's view of the player's saved record: the primary record, and the save manager for a new id.
class PlayerRecordLink final : public QMModel::IPlayerRecordLink {
public:
    std::string PlayerId() const override;
    void StorePlayerIdAndSave(std::string id) override;
    std::int64_t PlayTimeSeconds() const override;
    std::int32_t MaxLevel() const override;
    bool IsTutorialFinished() const override;
};

} // namespace Model
