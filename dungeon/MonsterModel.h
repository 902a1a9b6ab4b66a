#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <deque>
#include <vector>

#include "data/tables/MonsterDataFile.h"
#include "data/tables/MonsterTypeDataFile.h"
#include "dungeon/DungeonMode.h"
#include "dungeon/MonsterResistance.h"
#include "framework/model/DataFile.h"
#include "framework/model/ModelBase.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"

namespace Model {

// Which monster comes next and how strong it is: the type for the normal floor, its numbers for the current
// difficulty, and the gold a touch of the battle field pays. It holds the numbers of the monster being prepared;
// the monster view copies them when the battle starts.
class MonsterModel final : public QMModel::ModelBase<MonsterModel> {
public:
    static constexpr std::int64_t MAX_HP = 9'200'000'000'000'000'000;
    static constexpr std::int64_t MAX_DAMAGE = 9'200'000'000'000'000'000;

    MonsterModel();

    void loadDataFile() override;
    void InitAsFirstPlay() override { }
    // Reads both tables through `loader` (tests give their own tables).
    void LoadTables(const QMModel::DataFile::ResourceLoader& loader);

    // A normal type for the normal floor: uniform among the non-boss types met by floor counter + 1.
    int ChooseMonster();
    // Uniform among the boss types. Both throw std::runtime_error when the table has none to offer.
    int chooseBoss();
    void setMonster(int type, bool isBoss);
    // The level the numbers are computed at: the normal floor for a boss, else the current mode's balance level.
    std::int32_t GetTargetLevelForCurrentDungeon(bool isBoss) const;

    std::string Name() const { return m_monsterBalance->Name(); }
    int Count() { return m_monsterBalance->Length(); }

    float GoldPerTouchPure() const;
    float GoldPerTouch() const;

    // The floor's time limit in seconds for the current mode, and whether the battle clock is within it.
    static float ClearLimitTime();
    static bool IsClear();
    // The kill pay-out, after the tutorial: gold per touch (without the touch-gold buff) x 150 and fame 10, plus a
    // tenth of the levels above 99. Returns whether anything was paid.
    bool PayKillReward(bool isBoss) const;
    std::int64_t KillGold() const;
    std::int64_t KillFame(bool isBoss) const;

    // Base damage and HP at a balance level, before the type's bonuses.
    std::int64_t BaseDamage(std::int32_t level);
    std::int64_t BaseHP(std::int32_t level);
    // Raises a value once per high-level threshold passed (100000, 500000, 1000000) by `step` per level beyond;
    // never above `cap`.
    static std::int64_t HighLevelIncrease(std::int64_t value, std::int32_t level, double step, std::int64_t cap);

    QMModel::SecValueInt64 Damage;
    QMModel::SecValueInt64 MaxHP;
    // Milliseconds between attacks.
    QMModel::SecValueInt32 AttackSpeed;
    QMModel::SecValueInt32 MonsterCharacteristics;
    QMModel::SecValueInt32 MonsterSize;
    std::string MonPrefeb;
    std::string Skin;
    std::string Missile;
    std::int32_t CurType = 0;
    MonsterResistance CurResistance = MonsterResistance::None;

private:
    static DungeonMode currentMode();
    static std::int32_t normalFloor();
    std::vector<int> typesWhere(bool boss, std::int32_t maxLevel) const;

    std::unique_ptr<MonsterDataFile> m_monsterData;
    std::unique_ptr<MonsterTypeDataFile> m_monsterBalance;
    float m_goldPerTouch = 0;
    std::deque<QMModel::SecValueInt32> m_minLevels;
};

} // namespace Model
