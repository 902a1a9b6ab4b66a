#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "framework/link/Signal.h"
#include "framework/model/ModelBase.h"
#include "framework/model/SecValueInt64.h"
#include "raid/battle/HeroScores.h"
#include "raid/battle/WorldRaidRepeatModel.h"
#include "raid/record/HeroStatDesc.h"

namespace UI {
class Widget;
}
namespace View {
class HeroObject;
class HeroStateReadyForFight;
class SuperHeroObject;
class WorldRaidDragon;
} // namespace View

namespace Model {

// One raid fight of the player's enhanced, unique and SS-class heroes and the captain against the current dragon:
// it prepares the fighters, steps them and the dragon late in each frame, turns every hit into score by hero kind
// and for the captain, knows the run's repeat kind and cleans the fight up. The arena (the raid's battle view)
// drives it; the fighter states and the dragons call back into it.
//
// Everything a fight leaves running (the fighters' routines, projectiles in flight, the red breath's delayed kill)
// ends at CleanUpBattle: a late callback of a fight that is over changes nothing.
class WorldRaidBattleModel final : public QMModel::ModelBase<WorldRaidBattleModel> {
public:
    // The distance unit by which the raid states turn a hero's attack distance into a reach.
    static constexpr float AttackDistantFactor = 150;
    static constexpr int MinimumFighters = 3;

    WorldRaidBattleModel();
    ~WorldRaidBattleModel() override;

    // No tables and no first-play set-up.
    void loadDataFile() override { }
    void InitAsFirstPlay() override { }

    // From PrepareNewBattle until CleanUpBattle.
    bool IsFighting() const { return m_isFighting; }

    View::SuperHeroObject* GetCaptain() const { return m_captain.Get(); }
    View::WorldRaidDragon* GetEnemy() const { return m_currentDragon.Get(); }
    // The fighters in order. While they are being placed an empty entry (null) stands for every store hero the
    // player lacks, so the arena can lay them out by position; FinishPlacing removes those.
    std::vector<View::HeroObject*> HeroList() const;
    std::size_t DeadCount() const { return m_deadList.size(); }
    const WorldRaidRepeatModel& RepeatModel() const { return m_repeatModel; }
    WorldRaidRepeatModel& RepeatModel() { return m_repeatModel; }
    // The fight's total score and the captain's part of it.
    std::int64_t AccumulatedDamage() const { return m_accumulatedScore->Value(); }
    std::int64_t AccumulatedCaptinScore() const { return m_heroScores.CaptainScore(); }
    const std::vector<HeroScores::Entry>& GetSortedScores() { return m_heroScores.SortList(); }
    // One description per prepared fighter, in fighter order, for the score upload; a skill's clone has none.
    const std::vector<HeroStatDesc>& HeroDescs() const { return m_heroDescs; }

    // Whether the class's store stands (a broken one too): its heroes are the player's. And whether the player's
    // SS-class hero of the class is opened.
    static bool IsStoreBuilt(std::int32_t type);
    static bool IsSSClassOpened(std::int32_t type);
    // Whether the player has enough raid fighters: a built store's enhanced hero and unique hero each count, as
    // every opened SS-class hero does; at least MinimumFighters.
    bool CanEnterBattle() const;

    // A new fight against the arena's dragon: empty scores, total 0, fighting, a new repeat model.
    void PrepareNewBattle(View::WorldRaidDragon& dragon, WorldRaidRepeatModel::Type repeatType, bool repeat);
    // Makes the fighters, one a frame, then the captain. Start it on the arena; IsPreparingHeros tells its end.
    Engine::Routine PrepareHeros();
    bool IsPreparingHeros() const { return m_preparing; }
    // The arena has placed the fighters: the empty entries go.
    void FinishPlacing();
    // The countdown is over: the captain walks up.
    void StartFight();
    // One late-frame step of the running fight: the heroes killed last frame leave, every fighter steps, then the
    // dragon.
    void Update(float timeDelta);
    // Time is up: the captain stops and the dragon takes no more hits. Scores stay until the next fight.
    void FinishBattle();
    // The result has closed: every fighter, the dragon and the captain go; not fighting any more.
    void CleanUpBattle();

    // The arena's fighting area, where the fighters stand; its width and height size the knockback flight and
    // the red dragon's fireballs.
    void SetHerosArea(UI::Widget* area) { m_herosArea = area; }
    UI::Widget* HerosArea() const { return m_herosArea; }

    // A hero that joins the running fight (a skill's clone).
    void AddHero(View::HeroObject& hero);
    // The hero leaves the fighters at the next step (the red dragon's breath killed it).
    void KillHero(View::HeroObject& hero);
    // A hero's hit on the dragon, and the captain's.
    void AttackTarget(View::HeroStateReadyForFight& state, std::int64_t damage, bool wasCritical);
    void AttackTargetForCaptain(std::int64_t damage, bool wasCritical);
    // The score of a hero's hit of `damage` before the dragon weighs it (0 for a hero of no raid kind).
    std::int64_t translateToScore(const View::HeroStateReadyForFight& state, std::int64_t damage) const;

    // The number of the running fight, which the fight's late callbacks carry: a callback whose number is not
    // the running fight's does nothing.
    std::uint64_t FightSerial() const { return m_fightSerial; }
    bool IsCurrentFight(std::uint64_t serial) const { return m_isFighting && serial == m_fightSerial; }

    // The score label's cue: a hit was counted.
    QMModel::Signal<> ScoreChanged;

private:
    bool isNaturalEnemy(std::int32_t heroClass) const;
    void prepareCandidate(const std::shared_ptr<HeroStatHolder>& holder);
    void makeCaptain();
    static void destroyFighter(View::HeroObject& hero);

    using HeroRef = Engine::WeakRef<View::HeroObject>;

    Engine::WeakRef<View::WorldRaidDragon> m_currentDragon;
    HeroScores m_heroScores;
    Engine::WeakRef<View::SuperHeroObject> m_captain;
    std::vector<HeroRef> m_deadList;
    std::vector<HeroRef> m_willDeadList;
    std::vector<HeroRef> m_heros;
    std::vector<HeroStatDesc> m_heroDescs;
    std::unique_ptr<QMModel::SecValueInt64> m_accumulatedScore = std::make_unique<QMModel::SecValueInt64>(0);
    bool m_isFighting = false;
    WorldRaidRepeatModel m_repeatModel{WorldRaidRepeatModel::Type::X1, false};
    bool m_preparing = false;
    std::uint64_t m_fightSerial = 0;
    UI::Widget* m_herosArea = nullptr;
};

} // namespace Model
