#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "heroes/IHeroSpawner.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine
namespace UI {
class Label;
class Widget;
} // namespace UI

namespace View {

class HeroAnimations;
class HeroObject;
class HeroState;
class SuperHeroHouse;
class Timer;

// The view side of the heroes in the town's scene: the pool of hero objects and the heroes at play, whose states it
// runs late in every frame, their delayed return, the places they walk to (spawn area, store doors, the portal,
// the battle positions around the monster), the payment balloons, and the game tick that drives hero generation.
class HeroViewController final : public Engine::Component, public Model::IHeroSpawner {
public:
    static constexpr float BattlePositionMinAngle = 70;
    static constexpr float BattlePositionMaxAngle = 110;
    static constexpr float BattlePositionJitter = 15;
    static constexpr float StoreBalloonHeight = 100;
    static constexpr float FameBalloonHeight = 60;

    static HeroViewController* Instance();

    const Engine::Prefab* NovicePrefeb = nullptr;
    UI::Widget* HeroGenSpot = nullptr;
    Engine::GameObject* Portal = nullptr;
    Engine::GameObject* FieldPortal = nullptr;
    Engine::GameObject* ScrollView = nullptr;
    Engine::GameObject* BattlePositionGuide = nullptr;
    Engine::GameObject* Monster = nullptr;
    Engine::GameObject* BattleField = nullptr;
    // The captain's template, its spawn spot, its house (the picture greys while it is dead) with the revive timer
    // and the instant-revive button; without a template no captain is made.
    const Engine::Prefab* SuperHeroPrefeb = nullptr;
    Engine::GameObject* SuperHeroGenSpot = nullptr;
    Engine::GameObject* SuperHeroHouseObject = nullptr;
    Engine::GameObject* CaptainReviveCompleteButton = nullptr;
    UI::Label* CaptainReviveCompletePrice = nullptr;
    Timer* SuperHeroReviveTimer = nullptr;

    HeroViewController();
    ~HeroViewController() override;

    // Town time stops while the tower or the raid is open: nobody moves and nobody is made.
    bool BlockTimeSPend() const { return m_bIsBlockedTimeSpend; }
    void SetBlockTimeSPend(bool blocked) { m_bIsBlockedTimeSpend = blocked; }

    // A hero object from the pool (or a new one), active and at play.
    HeroObject& getHeroObject();
    // A new hero object outside the pool and the heroes at play (the tower's and the raid's fighters).
    HeroObject& getHeroObjectWithoutPooling();
    // The hero leaves play: figure and state back to their pools, the object to the pool at the next late frame.
    void ReturnHeroObject(HeroObject& hero);
    void DelayedDestroy(float seconds, HeroObject& hero);
    // A hero object that is going: out of every list of the controller.
    void Forget(HeroObject& hero);
    HeroObject& LoadHero(HeroState& state);

    Model::IHeroObject& createNoviceForClass(Model::StoreType type, bool isEnhanced) override;
    Model::IHeroObject& createSSClassHero(Model::StoreType type) override;
    void setWandering(Model::IHeroObject& hero) override;
    void SetSpecialHero(Model::IHeroObject& hero) override;
    std::vector<Model::ITouchBonusTarget*> VillageHeroes() override;
    std::vector<Model::ITouchBonusTarget*> BattleHeroes() override;
    void ClearHeroLists() override;
    void CheckPieceFullIndicators() override;

    // Places in the town's hero layer.
    Engine::Vector3 heroGenSpot() const;
    Engine::Vector3 getStorePositionByIndex(int index) const;
    Engine::Vector3 getPortalPosition();
    void MarkLandChanged() { m_bLandStatusChanged = true; }
    // A place beside the monster in the battle field for a hero of that attack distance.
    Engine::Vector3 BattleFieldPosition(float distanceFactor) const;
    static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, float angle);
    float BattleRadiusUnit() const { return m_battlePositionGuide; }

    // The captain's house; none until the controller starts with a captain template.
    SuperHeroHouse* SuperHero() const { return m_superHeroHouse.get(); }
    // The instant-revive button: asks to pay the shown price while the captain is dead and the gems suffice.
    void DoCaptainReviveComple();
    // The answer yes: checked again, since the countdown and the gems went on while the question was open.
    void doCaptainRevive();

    // A gold balloon (the payment icon and sound without an icon) in the town's hero layer.
    Engine::GameObject* PaymentEffect(float x, float y, float z, std::int64_t amount, const std::string& icon);
    void PaymentEffectOnStore(std::int32_t type, std::int64_t amount);
    void EarnFameEffectOnStore(std::int32_t type, std::int64_t amount);

    // The town's scrolled layer, where town heroes and balloons live.
    Engine::Transform& TownLayer() const;
    Engine::Vector3 InTownLayer(const Engine::Transform& object) const;
    // How far the strip is scrolled (0 at its start, negative to the right) and how wide the view is.
    float ScrollOffset() const;
    float ScrollWidth() const;
    HeroAnimations& Animations() { return *m_animations; }

    std::size_t PoolCount() const { return m_heroPool.size(); }
    std::size_t PlayingCount() const { return m_playingHeros.size(); }
    std::size_t ReturningCount() const { return m_returingQueue.size(); }
    std::size_t DelayedCount() const { return m_delayedDestroyQueue.size(); }
    const std::vector<HeroObject*>& PlayingHeros() const { return m_playingHeros; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    HeroObject& makeHero();

    std::unique_ptr<HeroAnimations> m_animations;
    std::unique_ptr<SuperHeroHouse> m_superHeroHouse;
    bool m_bLandStatusChanged = true;
    Engine::Vector3 m_portalPosition;
    Engine::Vector3 m_monsterPosition;
    Engine::Vector3 m_ssClassHeroGenPosition;
    float m_battlePositionGuide = 0;
    std::vector<HeroObject*> m_heroPool;
    std::vector<HeroObject*> m_playingHeros;
    std::vector<HeroObject*> m_returingQueue;
    std::vector<std::pair<float, HeroObject*>> m_delayedDestroyQueue;
    bool m_bIsBlockedTimeSpend = false;
};

} // namespace View
