#pragma once

#include <memory>
#include <vector>

#include "raid/battle/RaidDungeonLink.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "shell/link/IShellRaidLink.h"
#include "tests/dungeon/HeroFieldFixture.h"

namespace UI {
class Widget;
}
namespace View {
class HeroObject;
class HeroStateWorldRaidBase;
class WorldRaidDragon;
} // namespace View

namespace RaidTest {

// Whether the raid fights, as the raid's screens answer the shell: from the battle model.
class ShellRaidFromModel final : public Shell::IShellRaidLink {
public:
    bool EntranceBackKey() override { return false; }
    bool IsFighting() const override { return Model::WorldRaidBattleModel::Instance().IsFighting(); }

private:
    QMModel::LinkUse<Shell::IShellRaidLink, Shell::NullShellRaidLink> m_use{Shell::ShellRaidLink, *this};
};

// A new game's hero field with the captain, and in it a stand-in of the raid arena: the heroes' area, a dragon
// under it, the fighters placed in the arena's grid and the battle model stepped late in each frame. The raid's
// links are installed as the game installs them.
class RaidFightFixture : public DungeonTest::HeroFieldFixture {
protected:
    static constexpr int AreaWidth = 1040;
    static constexpr int AreaHeight = 360;
    static constexpr float Frame = 0.02f;

    void SetUp() override;
    void TearDown() override;

    // A finished store of the class with its enhanced hero, and its unique hero when asked.
    static void OpenStore(int type, bool unique);
    static void OpenSSClass(int type);

    // A fight of the run kind against the dragon of `dragonType`: the fighters made one a frame and placed, the
    // countdown over. Without `place` it stops once the fighters are made, before the empty places go.
    View::WorldRaidDragon& StartFight(int dragonType,
        Model::WorldRaidRepeatModel::Type kind = Model::WorldRaidRepeatModel::Type::X1, bool place = true);
    // Frames of the running fight, the model stepped by the arena's late step.
    void Fight(int frames, float seconds = Frame);
    std::vector<View::HeroObject*> Fighters() const;
    static View::HeroStateWorldRaidBase& StateOf(View::HeroObject& hero);
    // Objects under `parent` (at any depth) whose name holds `part`.
    static int CountNamed(const Engine::Transform& parent, const std::string& part);

    Model::WorldRaidBattleModel& battle = Model::WorldRaidBattleModel::Instance();
    UI::Widget* area = nullptr;

private:
    ShellRaidFromModel m_shellRaid;
    Model::RaidDungeonLink m_dungeonRaid;
    QMModel::LinkUse<Model::IDungeonRaidLink, Model::NullDungeonRaidLink> m_dungeonRaidUse{
        Model::DungeonRaidLink, m_dungeonRaid};
};

} // namespace RaidTest
