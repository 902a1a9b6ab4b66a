/*
 * Fills a battle field that already holds its monster spot with the monster's view, the boss
 * magics and the touch and booking controls. Each builder makes a template under its parent, finds
 * the parts by path and stores plain pointers to them in the component it adds, so the paths here
 * and the names in the templates must change together. Build registers the templates before any of
 * them is made, and ends with two empty screen panels.
 */
#include "dungeon/view/MonsterViews.h"

#include <stdexcept>
#include <string>

#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/BossMagic.h"
#include "dungeon/view/BossRewardsView.h"
#include "dungeon/view/DungeonTemplates.h"
#include "dungeon/view/LevelClearCeremony.h"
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

// The boss's time gauge hangs this far below the field's top (its top left is the origin, y up).
constexpr float GaugeY = 370;
// Must match the template, whose strikes are bound by name from Strike1 to Strike6.
constexpr int EarthStrikes = 6;

// Looks at direct children only and returns the first match, or null when there is none.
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
    // Both the prefab and its TemplateRoot are used without a check, so `path` must lead to a
    // template that has one on its top object.
    return *Engine::Resources::LoadPrefab(path)
                ->Instantiate(&parent.GetTransform())
                .GetComponent<UI::Layout::TemplateRoot>();
}

void buildMonster(Engine::GameObject& field, Engine::GameObject& spot)
{
    using UI::Layout::Bind;
    auto& monster = spot.AddComponent<MonsterObject>();
    monster.GameMainPanel = &field;

    // Made under the spot, so the HP bar, name and aura move along with the monster.
    const UI::Layout::TemplateRoot& parts = made(MonsterViews::PartsPath, spot);
    monster.BossAura = &Bind<UI::Sprite>(parts, "BossAura").Owner();
    monster.HPProgressFrame = &Bind<UI::Sprite>(parts, "HPProgressFrame");
    monster.HPProgress = &Bind<UI::Sprite>(parts, "HPProgressFrame/Fill");
    monster.HP = &Bind<UI::Label>(parts, "HPProgressFrame/HP");
    monster.Name = &Bind<UI::Label>(parts, "Name");
    monster.ResistanceLabel = &Bind<UI::Label>(parts, "Resistance");

    UI::Layout::TemplateRoot& gauge = made(MonsterViews::GaugePath, field);
    // Placed once under the field, so the gauge takes the spot's x but does not follow the monster
    // afterwards. A spot at x 300 puts it at (300, -370).
    gauge.GetTransform().SetLocalPosition({spot.GetTransform().LocalPosition().x, -GaugeY, 0});
    monster.RemainTimeGaugeFrame = &Bind<UI::Sprite>(gauge, "RemainTimeGaugeFrame").Owner();
    monster.RemainTimeGauge = &Bind<UI::Sprite>(gauge, "RemainTimeGaugeFrame/Fill");
    monster.RemainSecond = &Bind<UI::Label>(gauge, "RemainTimeGaugeFrame/RemainSecond");
}

// The boss's magics over the whole field, hidden until a boss uses one.
void buildMagics(Engine::GameObject& field)
{
    using UI::Layout::Bind;
    const UI::Layout::TemplateRoot& magics = made(MonsterViews::MagicsPath, field);
    auto& thunder = Bind<UI::Widget>(magics, "BossThunderMagic").Owner().AddComponent<BossThunderMagic>();
    // Thunder hands over one root that holds its whole effect, while the earth magic below lists
    // each strike as a part of its own, in number order.
    thunder.Parts = {&Bind<UI::Widget>(magics, "BossThunderMagic/EffectRoot").Owner()};

    auto& earth = Bind<UI::Widget>(magics, "BossEarthMagic").Owner().AddComponent<BossEarthMagic>();
    for (int i = 1; i <= EarthStrikes; ++i) {
        earth.Parts.push_back(&Bind<UI::Sprite>(magics, "BossEarthMagic/Strike" + std::to_string(i)).Owner());
    }

    auto& wind = Bind<UI::Widget>(magics, "BossWindMagic").Owner().AddComponent<BossWindMagic>();
    Engine::GameObject& gust = Bind<UI::Sprite>(magics, "BossWindMagic/EffectRoot").Owner();
    // The gust sweeps wider than it grows tall, which the theme's even scale tweens cannot say.
    auto& sweep = gust.AddComponent<UI::TweenScale>();
    // Over the 0.75 seconds the width grows by half, from 0.8 to 1.2, and the height by a little
    // over a third, from 0.8 to 1.1.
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
    // The controller sits on the touch area, so it needs the field itself to turn touches into
    // field positions and to drop coins there.
    controller.BattleField = &field;

    // The tween sits on the panel's own object, so this one bind also gives the panel that is
    // switched on and off.
    controller.BossBookTween = &Bind<UI::TweenAlpha>(controls, "BossBook");
    controller.BossBookPanel = &controller.BossBookTween->Owner();
    controller.BossBookButton = &Bind<UI::BoxCollider>(controls, "BossBook/BossBookButton");
    // BossBookButton keeps the collider and not the Button added beside it, so the controller's
    // SetEnabled acts on the collider. The lambda's reference is to the component itself, not to a
    // local, so it holds after this function returns for as long as the component lives.
    controller.BossBookButton->Owner().AddComponent<UI::Button>().AddOnClick(
        [&controller] { controller.BossMonsterEntranceButton(); });
    controller.BossBookCheck = &Bind<UI::Sprite>(controls, "BossBook/BossBookButton/Check").Owner();
    controller.BossBookLabel = &Bind<UI::Label>(controls, "BossBook/BossBookLabel");
    controller.BossDisabled = &Bind<UI::Sprite>(controls, "BossBook/BossDisabled").Owner();

    controller.RetireBossTween = &Bind<UI::TweenAlpha>(controls, "RetireBoss");
    // The click goes on the object that fades, which showBossFight also switches off once no boss
    // fights.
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
    // Checked before any template is made, so a field without the spot fails here and not halfway
    // through the build.
    if (spot == nullptr) {
        throw std::logic_error("The battle field has no monster spot");
    }
    DungeonTemplates::Register();
    buildMonster(field, *spot);
    buildMagics(field);
    buildController(field);
    // The names come from the views that use these panels, which keeps both sides on the same
    // string.
    screenPanel(scene, LevelClearCeremony::ParentName, ScreenEffectRenderOrder);
    screenPanel(scene, BossRewardsView::ParentName, UIPartRenderOrder);
}

} // namespace View
