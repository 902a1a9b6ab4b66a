/*
 * Answers the framework's questions about the player from CommonStatus, so callers need not
 * include the record types. Reads go straight to the record; a new id also goes through
 * DataManager.
 */
#include "data/link/PlayerRecordLink.h"

#include <utility>

#include "data/CommonStatus.h"
#include "data/DataManager.h"

namespace Model {

std::string PlayerRecordLink::PlayerId() const
{
    return CommonStatus::Instance().GetUUID();
}

void PlayerRecordLink::StorePlayerIdAndSave(std::string id)
{
    // Set before SaveData so that the save includes the new id. Without a manager the id changes
    // in the record but is not saved here.
    CommonStatus::Instance().SetUUID(std::move(id));
    if (DataManager* manager = DataManager::Instance()) {
        manager->SaveData();
    }
}

std::int64_t PlayerRecordLink::PlayTimeSeconds() const
{
    return static_cast<std::int64_t>(CommonStatus::Instance().TotalPlayTimeInSecond.Value());
}

std::int32_t PlayerRecordLink::MaxLevel() const
{
    return CommonStatus::DungeonFloor(0)->Value();
}

bool PlayerRecordLink::IsTutorialFinished() const
{
    return CommonStatus::Instance().TutorialState() == CommonStatus::TutorialFinishedState;
}

} // namespace Model
