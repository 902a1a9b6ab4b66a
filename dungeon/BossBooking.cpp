/*
 * Runs the boss cycle: waiting, booking allowed, booked, fighting, and back to waiting. Update
 * gathers the waited time until booking is allowed, the button then flips the booking, EnterBoss
 * clears the wait and marks the fight, and ClearBoss or RetireBoss ends it so that the time runs
 * again.
 */
#include "dungeon/BossBooking.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ObjectsStatus.h"
#include "dungeon/BattleModel.h"
#include "heroes/CheckedMath.h"
#include "shell/overlay/ToastMessage.h"

namespace Model {

void BossBooking::initialize()
{
    m_bIsInitialized = true;
    m_bossMonsterSpent = ObjectsStatus::Instance().BossMonsterWaitingTime.Value();
    m_bossMonsterDelay = static_cast<float>(CommonHeader::Instance().BossMonsterTiming.Value());
}

void BossBooking::Restart()
{
    m_bIsInitialized = false;
    m_bossMonsterDelay = 0;
    m_bossMonsterSpent = 0;
    m_bBossMonsterBooked = false;
    m_bIsBossMonsterNow = false;
    m_bCanBookBossMonster = false;
}

void BossBooking::Update(float seconds, bool timeBlocked)
{
    // Loading comes before the early return, so RemainSeconds has its numbers even while time is
    // blocked.
    if (!m_bIsInitialized) {
        initialize();
    }
    if (timeBlocked || CommonStatus::Instance().Level.Value() < FirstBossFloor) {
        return;
    }
    if (!m_bIsBossMonsterNow && !m_bCanBookBossMonster) {
        m_bossMonsterSpent += seconds;
        if (m_bossMonsterSpent >= m_bossMonsterDelay) {
            m_bCanBookBossMonster = true;
        }
        // The step that crosses the limit is saved too: 600.1 stored against a delay of 600 allows
        // booking again on the first counted step after a restart.
        ObjectsStatus::Instance().BossMonsterWaitingTime.SetValue(m_bossMonsterSpent);
    }
}

std::int32_t BossBooking::RemainSeconds() const
{
    return static_cast<std::int32_t>(CheckedMath::Truncate(m_bossMonsterDelay - m_bossMonsterSpent));
}

void BossBooking::BossMonsterEntranceButton()
{
    if (m_bCanBookBossMonster) {
        m_bBossMonsterBooked = !m_bBossMonsterBooked;
    }
}

void BossBooking::EnterBoss()
{
    m_bossMonsterSpent = 0;
    ObjectsStatus::Instance().BossMonsterWaitingTime.SetValue(0);
    m_bCanBookBossMonster = false;
    m_bBossMonsterBooked = false;
    m_bIsBossMonsterNow = true;
    View::ToastMessage::Show("BossBattleStarted");
}

void BossBooking::ClearBoss()
{
    // Counted before the signal, since BossMonsterModel::GetReward knows the first boss by a count
    // of 1.
    CommonStatus::Instance().BossClearCount.Add(1);
    BossCleared();
    EndBossFight();
}

void BossBooking::RetireBoss()
{
    BattleModel::Instance().RetireBoss();
    EndBossFight();
}

} // namespace Model
