#include "dungeon/view/MonsterViews.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/BossMagic.h"
#include "dungeon/view/BossRewardsView.h"
#include "dungeon/view/DungeonTemplates.h"
#include "dungeon/view/LevelClearCeremony.h"
#include "dungeon/view/MonsterArt.h"
#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/MonsterViewController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"

namespace View {
namespace {

// Field space: the field's top left at the origin, y up, so the screen's foot is at -760.
constexpr float FieldWidth = BattleFieldScene::Width;
constexpr float GaugeY = 370;

Engine::GameObject& part(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at)
{
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    object.GetTransform().SetLocalPosition(at);
    return object;
}

UI::Sprite& picture(Engine::GameObject& object, const char* sprite, int depth)
{
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetAtlas(MonsterArt::Atlas);
    image.SetSpriteName(sprite);
    image.MakePixelPerfect();
    image.SetDepth(depth);
    return image;
}

Engine::GameObject* child(Engine::GameObject& parent, const std::string& name)
{
    for (Engine::Transform* part : parent.GetTransform().Children()) {
        if (part->Owner().Name() == name) {
            return &part->Owner();
        }
    }
    return nullptr;
}

// A template of the field's made under `parent`, and the root its views bind from.
UI::Layout::TemplateRoot& made(const char* path, Engine::GameObject& parent)
{
    return *Engine::Resources::LoadPrefab(path)
                ->Instantiate(&parent.GetTransform())
                .GetComponent<UI::Layout::TemplateRoot>();
}

void buildMonster(Engine::GameObject& field, Engine::GameObject& spot)
{
    using UI::Layout::Bind;
    auto& monster = spot.AddComponent<MonsterObject>();
    monster.GameMainPanel = &field;

    const UI::Layout::TemplateRoot& parts = made(MonsterViews::PartsPath, spot);
    monster.BossAura = &Bind<UI::Sprite>(parts, "BossAura").Owner();
    monster.HPProgressFrame = &Bind<UI::Sprite>(parts, "HPProgressFrame");
    monster.HPProgress = &Bind<UI::Sprite>(parts, "HPProgressFrame/Fill");
    monster.HP = &Bind<UI::Label>(parts, "HPProgressFrame/HP");
    monster.Name = &Bind<UI::Label>(parts, "Name");
    monster.ResistanceLabel = &Bind<UI::Label>(parts, "Resistance");

    UI::Layout::TemplateRoot& gauge = made(MonsterViews::GaugePath, field);
    gauge.GetTransform().SetLocalPosition({spot.GetTransform().LocalPosition().x, -GaugeY, 0});
    monster.RemainTimeGaugeFrame = &Bind<UI::Sprite>(gauge, "RemainTimeGaugeFrame").Owner();
    monster.RemainTimeGauge = &Bind<UI::Sprite>(gauge, "RemainTimeGaugeFrame/Fill");
    monster.RemainSecond = &Bind<UI::Label>(gauge, "RemainTimeGaugeFrame/RemainSecond");
}

// The boss's magics over the whole field, hidden until a boss uses one.
void buildMagics(Engine::GameObject& field)
{
    const float mid = FieldWidth / 2;
    // Bolts and rocks fall on the heroes, between the field's gate and the monster's front.
    const float front = BattleFieldScene::MonsterX - 140;
    const float boltGap = (front - 260) / 4;
    const float rockGap = (front - 200) / 5;
    auto& thunder = part(field, "BossThunderMagic", {}).AddComponent<BossThunderMagic>();
    Engine::GameObject& sky = part(thunder.Owner(), "EffectRoot", {});
    for (int i = 0; i < 5; ++i) {
        picture(part(sky, "Bolt", {260 + boltGap * static_cast<float>(i), -330 - 40.0f * static_cast<float>(i % 2), 0}),
            "fx_boss_thunder", 60);
    }
    thunder.Parts = {&sky};

    auto& earth = part(field, "BossEarthMagic", {}).AddComponent<BossEarthMagic>();
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject& strike = part(earth.Owner(), "Strike" + std::to_string(i + 1),
            {200 + rockGap * static_cast<float>(i), -560 - 30.0f * static_cast<float>(i % 2), 0});
        picture(strike, "fx_boss_rock", 60);
        auto& drop = strike.AddComponent<UI::TweenScale>();
        drop.From = {0.4f, 0.4f, 1};
        drop.To = {1, 1, 1};
        drop.SetDuration(0.15f);
        drop.PlayForward();
        earth.Parts.push_back(&strike);
    }

    auto& wind = part(field, "BossWindMagic", {}).AddComponent<BossWindMagic>();
    Engine::GameObject& gust = part(wind.Owner(), "EffectRoot", {mid - 150, -470, 0});
    picture(gust, "fx_boss_wind", 60);
    picture(part(gust, "Second", {-330, -40, 0}), "fx_boss_wind", 60);
    auto& sweep = gust.AddComponent<UI::TweenScale>();
    sweep.From = {0.8f, 0.8f, 1};
    sweep.To = {1.2f, 1.1f, 1};
    sweep.SetDuration(0.75f);
    sweep.PlayForward();
    wind.Parts = {&gust};
}

void buildController(Engine::GameObject& field)
{
    using UI::Layout::Bind;
    const UI::Layout::TemplateRoot& controls = made(MonsterViews::ControlsPath, field);
    auto& controller = Bind<UI::Widget>(controls, "TouchArea").Owner().AddComponent<MonsterViewController>();
    controller.BattleField = &field;

    controller.BossBookTween = &Bind<UI::TweenAlpha>(controls, "BossBook");
    controller.BossBookPanel = &controller.BossBookTween->Owner();
    controller.BossBookButton = &Bind<UI::BoxCollider>(controls, "BossBook/BossBookButton");
    controller.BossBookButton->Owner().AddComponent<UI::Button>().AddOnClick(
        [&controller] { controller.BossMonsterEntranceButton(); });
    controller.BossBookCheck = &Bind<UI::Sprite>(controls, "BossBook/BossBookButton/Check").Owner();
    controller.BossBookLabel = &Bind<UI::Label>(controls, "BossBook/BossBookLabel");
    controller.BossDisabled = &Bind<UI::Sprite>(controls, "BossBook/BossDisabled").Owner();

    controller.RetireBossTween = &Bind<UI::TweenAlpha>(controls, "RetireBoss");
    controller.RetireBossTween->Owner().AddComponent<UI::Button>().AddOnClick(
        [&controller] { controller.RetireBossButton(); });
}

// Parents of what shows over the whole screen, above the town's panels.
void screenPanel(Engine::Scene& scene, const char* name, int order)
{
    scene.CreateObject(name).AddComponent<UI::Panel>().SetRenderOrder(order);
}

} // namespace

void MonsterViews::Build(Engine::Scene& scene)
{
    Engine::GameObject& field = BattleFieldScene::Field(scene);
    Engine::GameObject* spot = child(field, "Monster");
    if (spot == nullptr) {
        throw std::logic_error("The battle field has no monster spot");
    }
    DungeonTemplates::Register();
    buildMonster(field, *spot);
    buildMagics(field);
    buildController(field);
    screenPanel(scene, LevelClearCeremony::ParentName, ScreenEffectRenderOrder);
    screenPanel(scene, BossRewardsView::ParentName, UIPartRenderOrder);
}

} // namespace View
