#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/StoreStatus.h"
#include "data/StoreType.h"
#include "heroes/IHeroSpawner.h"
#include "tests/support/EngineHarness.h"

namespace HeroesTest {

// A hero made by the fake views; it records what generation did to it.
class FakeHero final : public Model::IHeroObject {
public:
    FakeHero(Model::StoreType type, bool enhanced)
        : Type(type)
        , Enhanced(enhanced)
    {
    }
    Model::IHeroState* State() const override { return nullptr; }
    void SetActive(bool) override { }

    const Model::StoreType Type;
    const bool Enhanced;
    bool Wandering = false;
    bool Special = false;
    bool SSClass = false;
};

// A touch-bonus candidate with the answers a test gives it.
class FakeTarget final : public Model::ITouchBonusTarget {
public:
    bool HasState() const override { return hasState; }
    bool CanSetBonus(int) const override { return canSet; }
    void SetBonus(int bonus) override { given.push_back(bonus); }
    bool IsHurt() const override { return hurt; }

    bool hasState = true;
    bool canSet = true;
    bool hurt = true;
    std::vector<int> given;
};

// The hero views as generation sees them: every hero made is kept in order.
class FakeSpawner final : public Model::IHeroSpawner {
public:
    Model::IHeroObject& createNoviceForClass(Model::StoreType type, bool isEnhanced) override;
    Model::IHeroObject& createSSClassHero(Model::StoreType type) override;
    void setWandering(Model::IHeroObject& hero) override { static_cast<FakeHero&>(hero).Wandering = true; }
    void SetSpecialHero(Model::IHeroObject& hero) override { static_cast<FakeHero&>(hero).Special = true; }
    std::vector<Model::ITouchBonusTarget*> VillageHeroes() override { return village; }
    std::vector<Model::ITouchBonusTarget*> BattleHeroes() override { return battle; }
    void ClearHeroLists() override { ++clears; }
    void CheckPieceFullIndicators() override { ++pieceChecks; }

    // How many heroes of the class were made (SS heroes included).
    int Count(Model::StoreType type) const;

    std::vector<std::unique_ptr<FakeHero>> heroes;
    std::vector<Model::ITouchBonusTarget*> village;
    std::vector<Model::ITouchBonusTarget*> battle;
    int clears = 0;
    int pieceChecks = 0;
};

// A new game's records, the packaged tables and texts, the hero, rune, captain and coin-research models
// loaded, a seeded random source and the fake views.
class HeroesFixture : public ::testing::Test {
protected:
    HeroesFixture();
    ~HeroesFixture() override;

    // A finished store of the class on a new land.
    static void AddStore(Model::StoreType type);
    static Model::StoreStatus& Store(Model::StoreType type);

    TestSupport::EngineHarness engine;
    FakeSpawner spawner;
};

} // namespace HeroesTest
