#pragma once

#include <vector>

#include "data/IHeroObject.h"
#include "data/StoreType.h"

namespace Model {

// A hero that a touch bonus may be handed to, as the hero views see it.
class ITouchBonusTarget {
public:
    virtual ~ITouchBonusTarget() = default;
    // A hero without a state is never given a bonus.
    virtual bool HasState() const = 0;
    // The state accepts that bonus kind (1 Speed .. 5 Heal): not an SS class, not holding it, not given it before.
    virtual bool CanSetBonus(int bonus) const = 0;
    virtual void SetBonus(int bonus) = 0;
    // HP below its maximum.
    virtual bool IsHurt() const = 0;
};

// The hero views of town and dungeon, as hero generation and the SS-class model use them. The dungeon's hero
// view controller implements it and hands itself to HeroModel::SetController at its start.
class IHeroSpawner {
public:
    virtual ~IHeroSpawner() = default;

    // A live hero of the class at a spawn spot, registered in the objects record.
    virtual IHeroObject& createNoviceForClass(StoreType type, bool isEnhanced) = 0;
    // An SS hero of the class at the SS spawn point, walking to the portal, registered in the objects record.
    virtual IHeroObject& createSSClassHero(StoreType type) = 0;
    virtual void setWandering(IHeroObject& hero) = 0;
    // Character NORMAL, the special indicator shown, marked special.
    virtual void SetSpecialHero(IHeroObject& hero) = 0;

    // The heroes that bought equipment in the village (the Speed and Gold candidates).
    virtual std::vector<ITouchBonusTarget*> VillageHeroes() = 0;
    // Every hero of the dungeon battle (the Damage, Shield and Heal candidates).
    virtual std::vector<ITouchBonusTarget*> BattleHeroes() = 0;
    // Empties the list of heroes that bought equipment in the village.
    virtual void ClearHeroLists() = 0;
    // Every town store cell that holds data re-checks its piece-full mark (without force).
    virtual void CheckPieceFullIndicators() = 0;
};

} // namespace Model
