#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "town/link/ITownCouponsLink.h"
#include "town/link/ITownEffectsLink.h"
#include "town/link/ITownHeroPopupsLink.h"
#include "town/link/ITownHeroesLink.h"
#include "town/link/ITownIncomeLink.h"
#include "town/link/ITownMissionsLink.h"
#include "town/link/ITownShopLink.h"
#include "town/link/ITownTowerLink.h"
#include "town/link/ITownTutorialLink.h"

// Small stand-ins for the layers above the town, each installed for its own lifetime.
namespace TownTests {

// The hero model: the packaged store tables, a growth rate the test sets, and the generation timers restarted.
class FakeTownHeroes final : public Model::ITownHeroesLink {
public:
    float growth = 0;
    std::vector<std::pair<int, int>> restarted;

    Model::ValorkeepData& StoreData() override
    {
        if (!m_tables) {
            m_tables = Model::LoadPackagedStoreData();
        }
        return *m_tables;
    }
    void SetHeroGenDelay(int storeType, int level) override { restarted.emplace_back(storeType, level); }
    int CraftPieceCost(int storeType) override { return StoreData().GetData(0, 0, storeType).CraftmanshipPieceInit; }
    float GrowthRate(long long, long long) override { return growth; }

private:
    // Read on first use, once the test's engine runs.
    std::unique_ptr<Model::ValorkeepData> m_tables;
    QMModel::LinkUse<Model::ITownHeroesLink, Model::NullTownHeroesLink> m_use{Model::TownHeroesLink, *this};
};

// The hero popups, as the names of the popups asked for: "upgrade <store>", "maintain", "captain", "sclass".
class FakeTownHeroPopups final : public Model::ITownHeroPopupsLink {
public:
    std::vector<std::string> opened;

    void ShowStoreUpgradePopup(int storeType) override { opened.push_back("upgrade " + std::to_string(storeType)); }
    void OpenMaintainPopup() override { opened.emplace_back("maintain"); }
    void ShowSuperHeroUpgradePanel() override { opened.emplace_back("captain"); }
    void OpenSClassStorePopup() override { opened.emplace_back("sclass"); }

private:
    QMModel::LinkUse<Model::ITownHeroPopupsLink, Model::NullTownHeroPopupsLink> m_use{Model::TownHeroPopupsLink, *this};
};

// The tutorial, running until the test ends it.
class FakeTownTutorial final : public Model::ITownTutorialLink {
public:
    bool running = true;

    bool IsTutorial() const override { return running; }

private:
    QMModel::LinkUse<Model::ITownTutorialLink, Model::NullTownTutorialLink> m_use{Model::TownTutorialLink, *this};
};

// The purchases' income estimates: the income per second the test sets.
class FakeTownIncome final : public Model::ITownIncomeLink {
public:
    FakeTownIncome(double goldPerSecond, double famePerSecond)
        : goldPerSecond(goldPerSecond)
        , famePerSecond(famePerSecond)
    {
    }

    double GoldEarnPerSecond() const override { return goldPerSecond; }
    double FameEarnPerSecond() const override { return famePerSecond; }

    double goldPerSecond;
    double famePerSecond;

private:
    QMModel::LinkUse<Model::ITownIncomeLink, Model::NullTownIncomeLink> m_use{Model::TownIncomeLink, *this};
};

// The shop: open or not as the test sets; nothing else opens.
class FakeTownShop final : public Model::ITownShopLink {
public:
    void OpenGachaShop() override { }
    bool IsShopOpen() const override { return open; }

    bool open = false;

private:
    QMModel::LinkUse<Model::ITownShopLink, Model::NullTownShopLink> m_use{Model::TownShopLink, *this};
};

// The coupon manager, granting what `apply` makes of a reply.
class FakeTownCoupons final : public Model::ITownCouponsLink {
public:
    explicit FakeTownCoupons(std::function<std::string(const std::string& reply)> apply)
        : m_apply(std::move(apply))
    {
    }

    bool CanApplyRewards() const override { return true; }
    std::string ApplyCouponReward(const std::string& reply) override { return m_apply(reply); }

private:
    std::function<std::string(const std::string&)> m_apply;
    QMModel::LinkUse<Model::ITownCouponsLink, Model::NullTownCouponsLink> m_use{Model::TownCouponsLink, *this};
};

// The missions: a daily mission waits while `notice` is set.
class FakeTownMissions final : public Model::ITownMissionsLink {
public:
    bool notice = false;
    int checks = 0;

    void CheckBeginnersMission() override { ++checks; }
    bool DailyMissionNotice() const override { return notice; }

private:
    QMModel::LinkUse<Model::ITownMissionsLink, Model::NullTownMissionsLink> m_use{Model::TownMissionsLink, *this};
};

// The battle tower's entrance, counting how often it showed.
class FakeTownTower final : public Model::ITownTowerLink {
public:
    int shown = 0;

    void ShowBattleTower() override { ++shown; }

private:
    QMModel::LinkUse<Model::ITownTowerLink, Model::NullTownTowerLink> m_use{Model::TownTowerLink, *this};
};

// The dungeon's effects: the touch effects played and where the fireworks went.
class FakeTownEffects final : public Model::ITownEffectsLink {
public:
    int touches = 0;
    std::vector<Engine::Vector3> fireworks;

    void PlayTouchEffect(Engine::GameObject&, Engine::Vector2) override { ++touches; }
    void PlayFireworks(Engine::GameObject&, Engine::Vector3 local) override { fireworks.push_back(local); }

private:
    QMModel::LinkUse<Model::ITownEffectsLink, Model::NullTownEffectsLink> m_use{Model::TownEffectsLink, *this};
};

} // namespace TownTests
