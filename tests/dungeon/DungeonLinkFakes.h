/*
 * Records what the battle asks of the subsystems around it, so that tests can check which calls
 * were made and in what order. The fakes that take a CallLog hold it by reference: give several
 * the same log and their calls stand in one sequence, but the log must outlive them. The other
 * outputs are plain public fields that a test sets to steer an answer or reads afterwards. Tests
 * compare entries as text, so changing a string here changes what they must expect.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/link/IDungeonMissionsLink.h"
#include "dungeon/link/IDungeonPackageOfferLink.h"
#include "dungeon/link/IDungeonPackagesLink.h"
#include "dungeon/link/IDungeonRaidLink.h"
#include "dungeon/link/IDungeonReviewLink.h"
#include "dungeon/link/IDungeonServicesLink.h"
#include "dungeon/link/IDungeonShopLink.h"
#include "dungeon/link/IDungeonTowerLink.h"

namespace DungeonTest {

// Every call the battle makes outward, in order, by name.
using CallLog = std::vector<std::string>;

// Stand-ins for the subsystems above the dungeon, each installed for its own lifetime. The ones that take a log
// write every call they hear into it, by name.

class FakeDungeonShop final : public Model::IDungeonShopLink {
public:
    explicit FakeDungeonShop(CallLog& log)
        : m_log(log)
    {
    }
    void ShowShopSuggest() override { m_log.push_back("shop suggestion"); }

private:
    CallLog& m_log;
    // Declared last here and in the other fakes. Members are built in order and destroyed in
    // reverse, so the link use begins when the log is already bound and ends before any other
    // member goes.
    QMModel::LinkUse<Model::IDungeonShopLink, Model::NullDungeonShopLink> m_use{Model::DungeonShopLink, *this};
};

class FakeDungeonPackageOffer final : public Model::IDungeonPackageOfferLink {
public:
    explicit FakeDungeonPackageOffer(CallLog& log)
        : m_log(log)
    {
    }
    // The kind is part of the entry: kind 3 is logged as "package popup 3".
    void ShowPackagePopup(int kind) override { m_log.push_back("package popup " + std::to_string(kind)); }

private:
    CallLog& m_log;
    QMModel::LinkUse<Model::IDungeonPackageOfferLink, Model::NullDungeonPackageOfferLink> m_use{
        Model::DungeonPackageOfferLink, *this};
};

class FakeDungeonPackages final : public Model::IDungeonPackagesLink {
public:
    explicit FakeDungeonPackages(CallLog& log)
        : m_log(log)
    {
    }
    // The flag picks between two entries, so a test can tell a check after a purchase from an
    // ordinary one.
    void CheckOnGoingPackage(bool newlyBought) override { m_log.push_back(newlyBought ? "packages new" : "packages"); }
    // Pulses leave no entry, so a test that compares the whole log need not count them.
    void PackagePulse(float) override { }
    float PackageTouchGoldBonus() const override { return touchGoldBonus; }

    // Returned to the battle as it stands; with 0 there is no bonus unless a test sets one.
    float touchGoldBonus = 0;

private:
    CallLog& m_log;
    QMModel::LinkUse<Model::IDungeonPackagesLink, Model::NullDungeonPackagesLink> m_use{
        Model::DungeonPackagesLink, *this};
};

class FakeDungeonMissions final : public Model::IDungeonMissionsLink {
public:
    explicit FakeDungeonMissions(CallLog& log)
        : m_log(log)
    {
    }
    void DailyMissionIncrease(Model::DailyMissionType type) override
    {
        using Model::DailyMissionType;
        // Three types have entries of their own. The rest share "mission other", which shows that
        // a mission advanced but not which one.
        m_log.push_back(type == DailyMissionType::BossKill ? "mission boss kill"
                : type == DailyMissionType::MonsterKill    ? "mission monster kill"
                : type == DailyMissionType::MonsterTouch   ? "mission touch"
                                                           : "mission other");
    }

private:
    CallLog& m_log;
    QMModel::LinkUse<Model::IDungeonMissionsLink, Model::NullDungeonMissionsLink> m_use{
        Model::DungeonMissionsLink, *this};
};

class FakeDungeonServices final : public Model::IDungeonServicesLink {
public:
    explicit FakeDungeonServices(CallLog& log)
        : m_log(log)
    {
    }
    // The flag is not logged, so the entry is the same for both of its values.
    void PostDungeonRanking(bool) override { m_log.push_back("ranking"); }

private:
    CallLog& m_log;
    QMModel::LinkUse<Model::IDungeonServicesLink, Model::NullDungeonServicesLink> m_use{
        Model::DungeonServicesLink, *this};
};

class FakeDungeonReview final : public Model::IDungeonReviewLink {
public:
    explicit FakeDungeonReview(CallLog& log)
        : m_log(log)
    {
    }
    void ReviewPopup() override { m_log.push_back("review"); }

private:
    CallLog& m_log;
    QMModel::LinkUse<Model::IDungeonReviewLink, Model::NullDungeonReviewLink> m_use{Model::DungeonReviewLink, *this};
};

// A raid whose tickets drop at every roll unless a test says otherwise.
class FakeDungeonRaid final : public Model::IDungeonRaidLink {
public:
    explicit FakeDungeonRaid(CallLog& log)
        : m_log(log)
    {
    }
    bool CanGetRaidTicket() const override { return ticketsDrop; }
    // Stays at 100 whatever the flag says; a test turns tickets off through ticketsDrop alone.
    float RaidTicketRatio() const override { return 100; }
    void GetRaidTicket(int quantity) override { m_log.push_back("raid ticket " + std::to_string(quantity)); }
    // Logs that a hero was added but not which one.
    void RaidAddHero(Model::IBattleHero&) override { m_log.push_back("raid hero"); }

    bool ticketsDrop = true;

private:
    CallLog& m_log;
    QMModel::LinkUse<Model::IDungeonRaidLink, Model::NullDungeonRaidLink> m_use{Model::DungeonRaidLink, *this};
};

// A tower screen that is open as a test sets it; each stun of a hero's target is kept.
class FakeDungeonTower final : public Model::IDungeonTowerLink {
public:
    // What is kept of one stun: its length and the class flag. The hero it came from is not kept.
    struct Stun {
        float seconds;
        bool fromSSClassHero;
    };

    bool IsTowerShowing() const override { return showing; }
    float BattleTowerTouchGoldBonus() const override { return 0; }
    // Records the stun and answers true whether or not the tower is set as showing.
    bool TowerStunTarget(Model::IBattleHero&, float seconds, bool fromSSClassHero) override
    {
        targetStuns.push_back({seconds, fromSSClassHero});
        return true;
    }
    // Not recorded, so targetStuns holds only stuns aimed at a single target.
    void TowerStunAllEnemies(float, bool) override { }
    void TowerSetHolyPower(Model::IFightingState&) override { }
    // No hero has a target here, so callers get null.
    View::HeroObjectBase* TowerTargetOf(Model::IBattleHero&) override { return nullptr; }
    void TowerAttackTarget(View::HeroObjectBase&, std::int64_t) override { }
    void TowerAddCloneHero(Model::IBattleHero&) override { }
    void TowerHPIncreased(std::int64_t, Model::IBattleHero&) override { }
    void TowerHealSide(Model::IBattleHero&, std::int64_t) override { }

    bool showing = false;
    std::vector<Stun> targetStuns;

private:
    QMModel::LinkUse<Model::IDungeonTowerLink, Model::NullDungeonTowerLink> m_use{Model::DungeonTowerLink, *this};
};

} // namespace DungeonTest
