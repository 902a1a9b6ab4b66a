#pragma once

#include <cstdint>

#include "framework/link/Signal.h"
#include "framework/model/ModelBase.h"

namespace Model {

// The boss timer of the battle field: from normal floor counter 49 on, a boss may be booked once 600 s have
// passed since the last boss fight; a booked boss comes with the next monster. The waited time is saved in the
// objects record, so it continues after a restart. The monster view controller shows it and forwards its buttons.
class BossBooking final : public QMModel::ModelBase<BossBooking> {
public:
    // Below this normal floor counter the timer does not run.
    static constexpr std::int32_t FirstBossFloor = 49;

    void loadDataFile() override { }
    void InitAsFirstPlay() override { }

    // The late-frame step; nothing moves while town time is blocked.
    void Update(float seconds, bool timeBlocked);
    // The booking toggle: flips the booking while booking is allowed.
    void BossMonsterEntranceButton();
    // A booked boss starts (from the battle model's preparation).
    void EnterBoss();
    // The boss died: counted, the reward choice opens, the fight ends.
    void ClearBoss();
    // The player gave the boss up (after confirming): the monster retires without reward and the fight ends.
    void RetireBoss();
    void EndBossFight() { m_bIsBossMonsterNow = false; }

    bool IsBossBooked() const { return m_bBossMonsterBooked; }
    bool IsBossNow() const { return m_bIsBossMonsterNow; }
    bool CanBookBoss() const { return m_bCanBookBossMonster; }
    // Whole seconds until booking is allowed; 0 or less once it is.
    std::int32_t RemainSeconds() const;
    // Forgets the run's state, so the next step loads the saved waited time again (for a new scene and tests).
    void Restart();

    // The boss died: the reward choice opens.
    QMModel::Signal<> BossCleared;

private:
    void initialize();

    bool m_bIsInitialized = false;
    float m_bossMonsterDelay = 0;
    float m_bossMonsterSpent = 0;
    bool m_bBossMonsterBooked = false;
    bool m_bIsBossMonsterNow = false;
    bool m_bCanBookBossMonster = false;
};

} // namespace Model
