/*
 * Calls the subclass's startSkill when skillDue says so, asking only while m_bDoingSkill is down;
 * the subclass must lower that flag before another skill can start.
 */
#include "raid/dragon/WorldRaidTimedSkillDragon.h"

namespace View {

WorldRaidTimedSkillDragon::WorldRaidTimedSkillDragon(float skillInterval)
{
    m_skillInterval = skillInterval;
}

void WorldRaidTimedSkillDragon::Initialize()
{
    play("waiting", true);
    listenToSkeleton();
}

bool WorldRaidTimedSkillDragon::UpdateSelf(float delta)
{
    if (!WorldRaidDragon::UpdateSelf(delta)) {
        return false;
    }
    if (!m_bDoingSkill && skillDue(delta)) {
        startSkill();
    }
    return true;
}

} // namespace View
