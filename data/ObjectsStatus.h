#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/IHeroObject.h"
#include "data/IHeroState.h"
#include "data/SavedRecord.h"

namespace Model {

// The saved waiting times of the dungeon boss and of the special heroes, and
// the town's run-time objects: the heroes' states, the captain and the
// touch-bonus counters, which are not saved.
class ObjectsStatus final : public SavedRecord<ObjectsStatus> {
public:
    static constexpr std::uint32_t Signature = 0x0BAEC75Au;
    static constexpr Header RecordHeader{Signature};
    static constexpr std::int32_t NewestVersion = 1;
    // A waiting time outside 0 .. this is damaged and starts again from 0.
    static constexpr float MaxWaitingTime = 2400.0f;
    static constexpr std::size_t NumberOfTouchBonuses = 5;

    QMModel::SecValueInt32 LocalVersion;
    QMModel::SecValueFloat BossMonsterWaitingTime;
    QMModel::SecValueFloat SpecialHeroWaitingTime;

    // The states of the heroes in the town, kept by the hero views.
    std::vector<IHeroState*> AllHeros;
    // The captain's view object, once the captain's house has made it.
    IHeroObject* SuperHero = nullptr;
    // A captain state read from a local-version-0 record, for the captain's
    // house.
    std::unique_ptr<IHeroState> LoadedSuperHero;
    // No layout fills it.
    std::vector<std::unique_ptr<IHeroState>> LoadedHeros;
    // Novices left until each touch bonus is tried again: speed, gold, damage,
    // shield, heal.
    std::array<QMModel::SecValueInt32, NumberOfTouchBonuses> HeroTouchBonusStatus;

    void Initialize() override;
    // Local versions 1 and 0 (captain states of the oldest layout); any other
    // reads nothing more. Waiting times outside 0 .. 2400 become 0.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    // Empties the run-time lists, zeroes the waiting times and draws new
    // touch-bonus counters.
    void Reset() override;

    void AddHero(const IHeroObject& hero);
    void RemoveHero(const IHeroObject& hero);
    // Puts `to` in the place of `from`; nothing when `from` is not listed.
    void switchHeroState(const IHeroState& from, IHeroState& to);
    // Every hero's view object, then the captain's; a hero that fails is skipped.
    void SetActiveAllHero(bool active);
    // A random hero walking in the village (a novice, or going to the portal), or
    // none.
    IHeroObject* ChooseHeroInVilage() const;

private:
    void loadOldCaptainStates(QMModel::MemoryStream& stream, std::int32_t version);

    static const FieldTable<ObjectsStatus> Fields;
};

} // namespace Model
