// The effects as the player sees them: every kind's template, the fireball and the summoned attack reaching
// their targets, and the heroes' shots aimed from their anchors.
#include <cstdlib>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "dungeon/AttackEffectObject.h"
#include "dungeon/BattleModel.h"
#include "dungeon/EffectLifetime.h"
#include "dungeon/EffectManager.h"
#include "dungeon/FireBallEffect.h"
#include "dungeon/ShotAim.h"
#include "dungeon/SummonAttackEffect.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "platform/random/SeededRandom.h"
#include "tests/dungeon/DungeonFixture.h"
#include "tests/support/Screenshot.h"

using namespace Model;
using Engine::Vector3;

namespace {

// Two generators started from this one seed give the same numbers, which lets a test work out the
// scatter that the code under test will draw.
constexpr std::uint32_t Seed = 77;

// The dungeon's records and battle with the widget toolkit and a battle field: a hero with its attack anchor,
// and the monster's place.
class EffectObjectsTest : public DungeonTest::DungeonFixture {
protected:
    // The widget toolkit goes in before the scene, and a frame runs after LoadScene before the
    // active scene is asked for, so that the objects below land in the new scene.
    EffectObjectsTest()
    {
        UI::UISystem::Install(engine.Loop());
        Engine::SceneManager::RegisterScene("EffectsTest", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("EffectsTest");
        engine.RunFrames();
        Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
        root = &scene.CreateObject("Battle");
        root->AddComponent<UI::Panel>();
        field = &child(*root, "BattleField", {0, -200, 0});
        // Places are local to the parent. The anchor at (20, 60) under a hero at (-400, 0) is at
        // (-380, 60) in the field, and the monster is at (300, 40) there. The expected positions
        // in the tests below come from these numbers.
        hero = &child(*field, "Hero", {-400, 0, 0});
        anchor = &child(*hero, "AttackEffect", {20, 60, 0});
        target = &child(*field, "Monster", {300, 40, 0});
    }

    // The parent is set before the position, so the position counts within the parent whatever the
    // change of parent did to the old one.
    Engine::GameObject& child(Engine::GameObject& parent, const char* name, Vector3 at)
    {
        Engine::GameObject& object = parent.GetScene().CreateObject(name);
        object.GetTransform().SetParent(&parent.GetTransform());
        object.GetTransform().SetLocalPosition(at);
        return object;
    }

    // The effects made directly under `parent`, by name.
    static std::multiset<std::string> effectsUnder(const Engine::GameObject& parent)
    {
        // A multiset, so that two effects of the same name count as two.
        std::multiset<std::string> names;
        for (const Engine::Transform* below : parent.GetTransform().Children()) {
            // Hidden children are left out, among them a shot that has landed and waits to be used
            // again. The field's own Hero and Monster are counted like any effect.
            if (below->Owner().ActiveInHierarchy()) {
                names.insert(below->Owner().Name());
            }
        }
        return names;
    }

    // Works with 64 frames a second and adds one for the part that the cast cuts off: 0.3 s is
    // 19.2 frames, cut to 19 and raised to 20. The time run is therefore a little more than asked
    // for, never less.
    void runSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 64) + 1); }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* field = nullptr;
    Engine::GameObject* hero = nullptr;
    Engine::GameObject* anchor = nullptr;
    Engine::GameObject* target = nullptr;
};

// Walks the effect and everything below it with a list of objects still to visit. Each missing
// picture is reported as a failure of its own without ending the walk, so one run names them all.
// The result is false only for an effect with no sprite at all; a missing picture does not change
// it.
bool allPicturesDrawn(const Engine::GameObject& effect)
{
    std::vector<const Engine::GameObject*> todo{&effect};
    int pictures = 0;
    while (!todo.empty()) {
        const Engine::GameObject* object = todo.back();
        todo.pop_back();
        for (const UI::Sprite* sprite : object->GetComponents<UI::Sprite>()) {
            if (!sprite->HasSprite()) {
                ADD_FAILURE() << sprite->SpriteName() << " is not in " << sprite->Atlas();
            }
            ++pictures;
        }
        for (const Engine::Transform* below : object->GetTransform().Children()) {
            todo.push_back(&below->Owner());
        }
    }
    return pictures > 0;
}

TEST_F(EffectObjectsTest, EveryKindIsBuiltWithItsPicturesAndOneShotsGoWhenTheyHavePlayed)
{
    // These stay until their owner acts: gates, turrets, a stun that lasts, the pointing hand, the dragon's shield
    // and slow, what flies on a tween, and the level-clear banner, which times itself.
    const std::set<EffectType> lastingKinds{EffectType::Turret1, EffectType::Turret2, EffectType::Turret3,
        EffectType::DuplicatorGate, EffectType::BarrierGate, EffectType::HandPointingEffect, EffectType::FireBall,
        EffectType::SummonAttack, EffectType::GreenDragonShield, EffectType::BigFireball,
        EffectType::BlueDragonSlowEffect, EffectType::StunLoop, EffectType::LevelClearCeremony};
    // Weak references, because the objects are expected to disappear; each turns false when its
    // object has gone.
    std::vector<Engine::WeakRef<Engine::GameObject>> oneShots;
    std::vector<Engine::WeakRef<Engine::GameObject>> lasting;
    // Counts through the enum up to NumberOfTypes, so a new kind is covered without a change here,
    // provided the values stay consecutive from zero. A kind that has no lifetime must also be
    // added to the set above.
    for (int n = 0; n < static_cast<int>(EffectType::NumberOfTypes); ++n) {
        const auto type = static_cast<EffectType>(n);
        SCOPED_TRACE(EffectName(type));
        Engine::GameObject* effect = View::EffectManager::MakeEffect(type, 10, 20, 0, &field->GetTransform());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetTransform().LocalPosition(), (Vector3{10, 20, 0}));
        EXPECT_EQ(effect->GetTransform().Parent(), &field->GetTransform());
        EXPECT_TRUE(allPicturesDrawn(*effect));
        const auto* lifetime = effect->GetComponent<View::EffectLifetime>();
        // Checks both ways: a kind in the set must have no lifetime, and a kind outside it must
        // have one.
        EXPECT_EQ(lifetime == nullptr, lastingKinds.contains(type));
        (lifetime != nullptr ? oneShots : lasting).emplace_back(effect);
        if (lifetime != nullptr) {
            EXPECT_LE(lifetime->Duration, 1.5f);
        }
    }
    // The effects were all made without a frame in between, so they are of the same age here. 1.6
    // s is past the longest allowed life of 1.5 s, so each one-shot must have gone.
    runSeconds(1.6f);
    for (const auto& gone : oneShots) {
        EXPECT_FALSE(gone);
    }
    for (const auto& kept : lasting) {
        EXPECT_TRUE(kept);
    }
}

// Goes through the classes 0 to 30, skips those without a ranged attack and looks up six frames
// for each of the others. The class number decides the atlas, so a shot drawn into the wrong one
// fails here and not as an empty picture in the game.
TEST_F(EffectObjectsTest, EveryShotFrameIsInItsClassAtlas)
{
    for (int type = 0; type <= 30; ++type) {
        if (!HeroAttackEffect::IsRangeAttack(type)) {
            continue;
        }
        const char* atlas = type < View::AttackEffectObject::FirstClassOfUI2 ? View::AttackEffectObject::AtlasUI
                                                                             : View::AttackEffectObject::AtlasUI2;
        for (int frame = 0; frame < 6; ++frame) {
            const std::string sprite = HeroAttackEffect::SpriteName(type, frame);
            EXPECT_TRUE(UI::AtlasLibrary::Instance().Find(atlas, sprite).has_value()) << sprite << " in " << atlas;
        }
    }
}

TEST_F(EffectObjectsTest, AFireballFliesToItsTargetBurstsAndHitsOnce)
{
    Prepare();
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "small");
        // Read anew in each pass, since the small ball has already taken 25 when the big one
        // flies.
        const std::int64_t hp = monster.hp;
        int hits = 0;
        const auto hit = [&hits] {
            ++hits;
            BattleModel::Instance().AttackMonster(25, 1, false);
        };
        View::FireBallEffect& ball = big
            ? View::FireBallEffect::MakeBigOne(&field->GetTransform(), {0, 0, 0}, {200, 100, 0}, 0.5f, hit)
            : View::FireBallEffect::Make(&field->GetTransform(), {0, 0, 0}, {200, 100, 0}, 0.5f, hit);
        EXPECT_EQ(ball.IsBig(), big);
        // The ball destroys itself when it lands, so after the flight only this weak reference may
        // be used and not the reference to the ball.
        const Engine::WeakRef<Engine::GameObject> flying(&ball.Owner());
        // 17 frames, about 0.27 s of a flight of 0.5 s: the ball is on its way and has not hit.
        runSeconds(0.25f);
        EXPECT_EQ(hits, 0);
        EXPECT_GT(flying.Get()->GetTransform().LocalPosition().x, 0);
        // 20 more frames make 37 in all, about 0.58 s, so the flight is over and the burst has
        // just begun.
        runSeconds(0.3f);
        EXPECT_EQ(hits, 1);
        EXPECT_FALSE(flying);
        EXPECT_EQ(hp - monster.hp, 25);
        EXPECT_EQ(effectsUnder(*field).count(big ? "BigExplosion" : "Explosion"), 1u);
        // A further second in which the hit must not be called again.
        runSeconds(1);
        EXPECT_EQ(hits, 1);
    }
}

TEST_F(EffectObjectsTest, ASummonedAttackGrowsRunsAtItsTargetAndHitsOnce)
{
    Prepare();
    const std::int64_t hp = monster.hp;
    int hits = 0;
    const Vector3 from = View::SummonAttackEffect::SummonPosition(hero->GetTransform(), field->GetTransform());
    // The summoning place is given in the field's coordinates: 150 above the hero, who stands at
    // (-400, 0).
    EXPECT_EQ(from, (Vector3{-400, 150, 0}));
    View::SummonAttackEffect& summon = View::SummonAttackEffect::Make(
        &field->GetTransform(), from, target->GetTransform().LocalPosition(), 0.5f, [&hits] {
            ++hits;
            BattleModel::Instance().AttackMonster(40, 6, false);
        });
    const Engine::WeakRef<Engine::GameObject> running(&summon.Owner());
    std::set<std::string> pictures;
    // 16 frames are a quarter of a second, enough to pass through the three pictures of the
    // summoning. The set keeps each name once, however many frames show it.
    for (int frame = 0; frame < 16; ++frame) {
        engine.RunFrames();
        pictures.insert(summon.SpriteName());
    }
    EXPECT_EQ(pictures, (std::set<std::string>{"summoner_skill_1_1", "summoner_skill_1_2", "summoner_skill_1_3"}));
    // Still being summoned: it has not moved.
    EXPECT_EQ(summon.GetTransform().LocalPosition(), from);
    // 39 frames, about 0.61 s, which is more than the 0.5 s given to Make, so the attack has
    // arrived and destroyed itself.
    runSeconds(0.6f);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(running);
    EXPECT_EQ(hp - monster.hp, 40);
    ASSERT_EQ(effectsUnder(*field).count("WitchAttack"), 1u);
}

TEST(ShotAim, TheSourceIsTheAnchorPlusTheClassOffsetMirroredAboutTheHero)
{
    // This test has no fixture, so it brings its own engine, and with it the active scene that the
    // objects are made in.
    TestSupport::EngineHarness engine;
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    Engine::GameObject& field = scene.CreateObject("Field");
    Engine::GameObject& hero = scene.CreateObject("Hero");
    Engine::GameObject& anchor = scene.CreateObject("Anchor");
    hero.GetTransform().SetParent(&field.GetTransform());
    anchor.GetTransform().SetParent(&hero.GetTransform());
    hero.GetTransform().SetLocalPosition({100, 10, 5});
    anchor.GetTransform().SetLocalPosition({20, 30, 7});
    struct Case {
        int heroClass;
        bool right;
        Vector3 source;
    };
    // The anchor is at (120, 40) in the field and the hero at x 100. Class 3 shifts it by (-10,
    // -10) to (110, 30); facing left, the 10 to the right of the hero become 10 to the left, which
    // gives 90. Class 25 goes from 130 to 70 in the same way. Only x is mirrored, and z becomes 0.
    for (const Case c : {Case{3, true, {110, 30, 0}}, Case{3, false, {90, 30, 0}}, Case{8, false, {85, 65, 0}},
             Case{25, true, {130, 40, 0}}, Case{25, false, {70, 40, 0}}}) {
        EXPECT_EQ(ShotAim::Source(anchor.GetTransform(), c.heroClass, c.right), c.source)
            << c.heroClass << (c.right ? " right" : " left");
    }
    // Passed as the anchor, the hero has only the field above it, where a real anchor has a hero
    // and a field. Source throws on this.
    EXPECT_THROW(ShotAim::Source(hero.GetTransform(), 3, true), std::logic_error);
}

TEST(ShotAim, OutsideTheTowerTheShotLandsUpToOneHundredFiftyHigherAndFiftyAside)
{
    Platform::SeededRandom random(Seed);
    // Draws the same numbers as the generator handed to Destination, as long as both are asked in
    // the same order.
    Platform::SeededRandom expected(Seed);
    for (int shot = 0; shot < 50; ++shot) {
        const Vector3 at = ShotAim::Destination({300, 40, 9}, false, random);
        // The height is drawn first and the side second. Swapping the two draws in either place
        // would make the positions differ, even though the ranges stayed the same.
        const float up = expected.Range(0.0f, 150.0f);
        const float side = expected.Range(-50.0f, 50.0f);
        ASSERT_EQ(at, (Vector3{300 + side, 40 + up, 0}));
        ASSERT_GE(up, 0);
        ASSERT_LE(up, 150);
        ASSERT_LE(std::abs(side), 50);
    }
    // The tower aims true and draws nothing.
    EXPECT_EQ(ShotAim::Destination({300, 40, 9}, true, random), (Vector3{300, 40, 0}));
    // Both generators have made the same number of draws only if the tower's shot made none, so
    // their next numbers must agree.
    EXPECT_EQ(random.Range(0, 1000000), expected.Range(0, 1000000));
}

TEST_F(EffectObjectsTest, AShotOfAHeroFacingLeftFliesMirroredAndHitsTheMonsterOnce)
{
    Prepare();
    // With the tower showing the shot is aimed without scatter, so where it flies does not depend
    // on chance.
    tower.showing = true;
    const std::int64_t hp = monster.hp;
    View::AttackEffectObject::Launch launch;
    launch.heroClass = 3;
    // No attackHandler is set in this launch, so the shot itself takes this damage from the
    // monster when it lands.
    launch.damage = 9;
    launch.anchor = &anchor->GetTransform();
    launch.isRightDirection = false;
    launch.target = &target->GetTransform();
    View::AttackEffectObject::Fire(launch);

    // Fire hands nothing back to the test, so the shot is looked up among the field's children,
    // where there must be exactly one.
    const std::vector<View::AttackEffectObject*> shots = [this] {
        std::vector<View::AttackEffectObject*> found;
        for (const Engine::Transform* below : field->GetTransform().Children()) {
            if (auto* shot = below->Owner().GetComponent<View::AttackEffectObject>()) {
                found.push_back(shot);
            }
        }
        return found;
    }();
    ASSERT_EQ(shots.size(), 1u);
    View::AttackEffectObject& shot = *shots.front();
    // The anchor lies 20 ahead of the hero at -400, the archer's offset 10 back: mirrored about the hero.
    EXPECT_EQ(shot.GetTransform().LocalPosition(), (Vector3{-410, 50, 0}));
    EXPECT_TRUE(shot.Picture().FlipX());
    EXPECT_EQ(shot.Picture().SpriteName(), "effect_archer0");
    EXPECT_EQ(shot.Picture().Atlas(), "UI");
    EXPECT_NEAR(shot.GetTransform().LocalScale().x, 0.8f, 1e-6f);
    // 33 frames, about 0.52 s: still in the air, and the monster is not yet hurt.
    runSeconds(0.5f);
    EXPECT_TRUE(shot.IsFlying());
    EXPECT_EQ(monster.hp, hp);
    // 13 more frames make 46, about 0.72 s, by which time the shot has landed.
    runSeconds(0.2f);
    EXPECT_FALSE(shot.IsFlying());
    // A spent shot is hidden and not destroyed, which is why the reference stays good and the next
    // launch can take the same object.
    EXPECT_FALSE(shot.Owner().ActiveSelf());
    EXPECT_EQ(hp - monster.hp, 9);
    EXPECT_EQ(effectsUnder(*field).count("WitchAttack"), 1u);

    // The next shot reuses the picture.
    launch.heroClass = 29;
    launch.isRightDirection = true;
    // The reused object must lose all that the last shot left on it: the mirrored picture, the
    // atlas and the place. Class 29 starts 10 ahead of the anchor at -380, so at -370.
    View::AttackEffectObject::Fire(launch);
    EXPECT_TRUE(shot.IsFlying());
    EXPECT_FALSE(shot.Picture().FlipX());
    EXPECT_EQ(shot.Picture().Atlas(), "UI2");
    EXPECT_EQ(shot.GetTransform().LocalPosition(), (Vector3{-370, 60, 0}));
}

TEST(ShotAim, AShotLeansByTheTurnBetweenItsEndsTakenAsDegrees)
{
    struct Case {
        Vector3 source;
        Vector3 destination;
        float tilt;
    };
    // The angle is in radians, and the shot takes the bare number as its lean in degrees. A
    // quarter turn therefore leans the picture by about 1.57 degrees.
    constexpr float QuarterTurn = 1.5707963f;
    // The turn is measured between the two positions as seen from the field's origin, not along
    // the flight. It has no sign, so swapping the ends or aiming down gives the same value. Ends
    // in the same direction give 0, and so does a source at the origin, which has no direction.
    // From (-390, 50) at 3.014 to (300, 40) at 0.133 it is 2.8815.
    for (const Case c : {Case{{100, 0, 0}, {0, 100, 0}, QuarterTurn}, Case{{0, 100, 0}, {100, 0, 0}, QuarterTurn},
             Case{{100, 0, 0}, {0, -100, 0}, QuarterTurn}, Case{{100, 0, 0}, {300, 0, 0}, 0},
             Case{{0, 0, 0}, {300, 40, 0}, 0}, Case{{-390, 50, 0}, {300, 40, 0}, 2.8815f}}) {
        EXPECT_NEAR(ShotAim::Tilt(c.source, c.destination), c.tilt, 1e-3f)
            << c.source.x << "," << c.source.y << " to " << c.destination.x << "," << c.destination.y;
    }
}

// A shot flying right leans with its aim all the way; one of a hero facing left flies level and mirrored; the
// priest's spins clockwise a step a frame while shown and stops with the game's clock.
TEST_F(EffectObjectsTest, AShotLeansWithItsAimAndThePriestsSpins)
{
    Prepare();
    tower.showing = true;
    View::AttackEffectObject::Launch launch;
    launch.anchor = &anchor->GetTransform();
    launch.target = &target->GetTransform();
    // An empty handler, so the shots fly without hurting the monster.
    launch.attackHandler = [] {};
    // Fires one shot and returns the field's last child as the new one. That holds only while no
    // landed shot is waiting to be reused, because a reused object keeps its old place among the
    // children.
    const auto fire = [&](std::int32_t heroClass, bool right, bool shown) -> const Engine::Transform& {
        launch.heroClass = heroClass;
        launch.isRightDirection = right;
        launch.isActive = shown;
        View::AttackEffectObject::Fire(launch);
        const Engine::Transform* newest = field->GetTransform().Children().back();
        return *newest;
    };

    // The archer's shot starts at (-390, 50) and flies level at the monster (300, 40).
    const Engine::Transform& arrow = fire(3, true, true);
    EXPECT_NEAR(arrow.LocalAngle(), ShotAim::Tilt({-390, 50, 0}, {300, 40, 0}), 1e-4f);
    // Guards the check above, which would also pass if both the shot's angle and Tilt were zero.
    EXPECT_GT(arrow.LocalAngle(), 2.5f);
    const Engine::Transform& mirrored = fire(3, false, true);
    const Engine::Transform& priest = fire(12, false, true);
    const float priestStart = priest.LocalAngle();
    EXPECT_NE(priestStart, 0) << "a spinning shot starts from its lean";
    EXPECT_FALSE(priest.Owner().GetComponent<UI::Sprite>()->FlipX());
    // Fired with isActive false; its angle is kept to show that spinning depends on being shown.
    const Engine::Transform& hidden = fire(18, true, false);
    const float hiddenStart = hidden.LocalAngle();

    engine.RunFrames(4);
    EXPECT_NEAR(arrow.LocalAngle(), ShotAim::Tilt({-390, 50, 0}, {300, 40, 0}), 1e-4f) << "it keeps its lean";
    EXPECT_EQ(mirrored.LocalAngle(), 0);
    EXPECT_TRUE(mirrored.Owner().GetComponent<UI::Sprite>()->FlipX());
    // Four frames take four steps off the angle, since clockwise is the negative direction.
    EXPECT_NEAR(priest.LocalAngle(), priestStart - 4 * HeroAttackEffect::SpinPerFrame, 1e-3f);
    EXPECT_EQ(hidden.LocalAngle(), hiddenStart) << "a hidden shot does not spin";
    // Frames still run with the time scale at 0, so an angle changed on every frame regardless of
    // the clock would show here.
    Engine::Time::SetTimeScale(0);
    const float paused = priest.LocalAngle();
    engine.RunFrames(3);
    EXPECT_EQ(priest.LocalAngle(), paused);
    // The time scale is set on the engine and not on this test, so it is put back before the test
    // ends.
    Engine::Time::SetTimeScale(1);
}

// No frame is run: the handler has to be called inside Fire itself. The field then holds just the
// hero and the monster, so neither a shot nor a hit effect was made.
TEST_F(EffectObjectsTest, AThiefHitsAtOnceWithoutAPicture)
{
    int hits = 0;
    View::AttackEffectObject::Launch launch;
    launch.heroClass = 2;
    launch.anchor = &anchor->GetTransform();
    launch.target = &target->GetTransform();
    launch.attackHandler = [&hits] { ++hits; };
    View::AttackEffectObject::Fire(launch);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(effectsUnder(*field), (std::multiset<std::string>{"Hero", "Monster"}));
    // A target is required even of a class that fires no picture.
    launch.target = nullptr;
    EXPECT_THROW(View::AttackEffectObject::Fire(launch), std::logic_error);
}

} // namespace

namespace {

// Writes a volley in flight over the dungeon floor for a look at 1:1. The folder is $VK_SCREENSHOT_DIR, or the
// system's temporary folder.
TEST_F(EffectObjectsTest, AScreenshotOfShotsAndEffectsInFlight)
{
    Prepare();
    Engine::GameObject& floor = child(*root, "Floor", {0, 0, 0});
    auto& stone = floor.AddComponent<UI::Sprite>();
    stone.SetSpriteName("white");
    stone.SetDimensions(1440, 760);
    stone.SetColour(UI::Colour::FromHex("3E3A4A"));
    // The lower depth lies further back: the floor at -10 is behind the ground at -9, and both are
    // behind the rest.
    stone.SetDepth(-10);
    Engine::GameObject& ground = child(*root, "Ground", {0, -330, 0});
    auto& earth = ground.AddComponent<UI::Sprite>();
    earth.SetSpriteName("white");
    earth.SetDimensions(1440, 100);
    earth.SetColour(UI::Colour::FromHex("6B5B4B"));
    earth.SetDepth(-9);
    Engine::GameObject& boss = child(*field, "MonsterPicture", {450, 60, 0});
    auto& picture = boss.AddComponent<UI::Sprite>();
    picture.SetAtlas("Monsters");
    picture.SetSpriteName("dragon_boss");
    picture.MakePixelPerfect();
    // Moves the point the shots aim at onto the boss picture, which stands at (450, 60).
    target->GetTransform().SetLocalPosition({420, 20, 0});

    // Heroes along the field, each firing its class's shot; a few from the newer classes and two facing left.
    struct Shooter {
        int heroClass;
        float x;
        float y;
        bool right;
    };
    // The last two stand at x 700 and 660, to the right of the target at 420, so they face left to
    // shoot at it.
    const Shooter shooters[]{{3, -620, -60, true}, {1, -560, 40, true}, {6, -500, -20, true}, {8, -440, 80, true},
        {19, -380, -80, true}, {20, -320, 10, true}, {15, -260, 100, true}, {18, -200, -40, true}, {25, -140, 60, true},
        {29, -80, -10, true}, {30, -20, 90, true}, {28, 40, -70, true}, {24, 100, 30, true}, {5, -660, 140, true},
        {11, -600, 180, true}, {26, 700, 150, false}, {21, 660, -60, false}};
    std::vector<Engine::GameObject*> anchors;
    for (const Shooter& s : shooters) {
        Engine::GameObject& shooter = child(*field, "Shooter", {s.x, s.y, 0});
        anchors.push_back(&child(shooter, "AttackEffect", {20, 40, 0}));
    }
    for (std::size_t i = 0; i < std::size(shooters); ++i) {
        View::AttackEffectObject::Launch launch;
        launch.heroClass = shooters[i].heroClass;
        launch.anchor = &anchors[i]->GetTransform();
        launch.isRightDirection = shooters[i].right;
        launch.target = &target->GetTransform();
        launch.heroLevel = 2500;
        launch.attackHandler = [] {};
        View::AttackEffectObject::Fire(launch);
        // A frame runs after every third shot, starting with the first, so the shots are spread
        // along their paths and not all at the same stage. 17 shooters make 6 such frames.
        engine.RunFrames(i % 3 == 0 ? 1 : 0);
    }
    View::FireBallEffect::Make(&field->GetTransform(), {-300, 250, 0}, {420, 60, 0}, 1.0f, [] {});
    View::FireBallEffect::MakeBigOne(&field->GetTransform(), {-600, 300, 0}, {420, 80, 0}, 1.6f, [] {});
    View::SummonAttackEffect::Make(&field->GetTransform(), {-250, 150, 0}, {420, 40, 0}, 0.8f, [] {});
    View::EffectManager::MakeEffect(EffectType::MonsterStun, 420, 210, 0, &field->GetTransform());
    View::EffectManager::MakeEffect(EffectType::Explosion, 380, -40, 0, &field->GetTransform());
    View::EffectManager::MakeEffect(EffectType::Weaken, 520, 120, 0, &field->GetTransform());
    View::EffectManager::MakeEffect(EffectType::DuplicatorGate, -560, -120, 0, &field->GetTransform());
    View::EffectManager::MakeEffect(EffectType::Turret2, -660, -110, 0, &field->GetTransform());
    // 14 more frames are about 0.22 s, short of the 0.8 s and more given to the fireballs and the
    // summoned attack, so they are caught under way. The oldest shot is then 20 frames old, about
    // 0.31 s.
    engine.RunFrames(14);

    const std::filesystem::path file = TestSupport::ScreenshotFolder() / "valorkeep-effects.png";
    engine.Loop().SaveScreenshot(file);
    // Only the existence of the file is checked; how the picture looks is for a person to judge.
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace
