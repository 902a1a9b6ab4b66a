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
#include "dungeon/view/MonsterLabels.h"
#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/MonsterViewController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "framework/view/UIReuseDragScrollView.h"

namespace View {
namespace {

// Field space: the field's top left at the origin, y up, so the screen's foot is at -760.
constexpr float FieldWidth = BattleFieldScene::Width;
constexpr float FieldHeight = 760;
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

// A bar: its frame and a fill cut from the left.
UI::Sprite& bar(Engine::GameObject& frame, const char* frameSprite, const char* fillSprite, int depth)
{
    picture(frame, frameSprite, depth);
    UI::Sprite& fill = picture(part(frame, "Fill", {}), fillSprite, depth + 1);
    fill.SetFill(UI::Sprite::FillDirection::Horizontal);
    return fill;
}

void buildMonster(Engine::GameObject& field, Engine::GameObject& spot)
{
    auto& monster = spot.AddComponent<MonsterObject>();
    monster.GameMainPanel = &field;

    Engine::GameObject& aura = part(spot, "BossAura", {0, 150, 0});
    picture(aura, "ui_boss_aura", -5);
    auto& pulse = aura.AddComponent<UI::TweenScale>();
    pulse.From = {0.95f, 0.95f, 1};
    pulse.To = {1.05f, 1.05f, 1};
    pulse.SetDuration(0.8f);
    aura.SetActive(false);
    monster.BossAura = &aura;

    Engine::GameObject& hpFrame = part(spot, "HPProgressFrame", {0, -52, 0});
    monster.HPProgress = &bar(hpFrame, "ui_monster_hp_frame", "ui_monster_hp_fill", 30);
    monster.HPProgressFrame = hpFrame.GetComponent<UI::Widget>();
    monster.HP = &MonsterLabels::Make(part(hpFrame, "HP", {0, 1, 0}), 20, "FFFFFF");
    monster.Name = &MonsterLabels::Make(part(spot, "Name", {0, -22, 0}), 24, "FFF3C4");
    monster.ResistanceLabel = &MonsterLabels::Make(part(spot, "Resistance", {0, -84, 0}), 20, "B3E5FC");

    Engine::GameObject& gauge
        = part(field, "RemainTimeGaugeFrame", {spot.GetTransform().LocalPosition().x, -GaugeY, 0});
    monster.RemainTimeGaugeFrame = &gauge;
    monster.RemainTimeGauge = &bar(gauge, "ui_time_gauge_frame", "ui_time_gauge_fill", 30);
    picture(part(gauge, "Clock", {-126, 0, 0}), "ui_time_clock", 33);
    monster.RemainSecond = &MonsterLabels::Make(part(gauge, "RemainSecond", {0, 28, 0}), 26, "FFFFFF");
    gauge.SetActive(false);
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

// A picture button of the booking panel.
UI::Button& button(Engine::GameObject& object, const char* sprite, int depth, std::function<void()> onClick)
{
    const UI::Sprite& image = picture(object, sprite, depth);
    object.AddComponent<UI::BoxCollider>().SetSize(
        {static_cast<float>(image.Width()), static_cast<float>(image.Height())});
    auto& pressed = object.AddComponent<UI::Button>();
    pressed.AddOnClick(std::move(onClick));
    return pressed;
}

void buildController(Engine::GameObject& field)
{
    Engine::GameObject& area = part(field, "TouchArea", {FieldWidth / 2, -FieldHeight / 2, 0});
    auto& widget = area.AddComponent<UI::Widget>();
    widget.SetDimensions(static_cast<int>(FieldWidth), static_cast<int>(FieldHeight));
    widget.SetDepth(-20);
    area.AddComponent<UI::BoxCollider>().SetSize({FieldWidth, FieldHeight});
    // Drags on the field still scroll the strip.
    area.AddComponent<QMViewController::UIReuseDragScrollView>();
    auto& controller = area.AddComponent<MonsterViewController>();
    controller.BattleField = &field;

    Engine::GameObject& panel = part(field, "BossBook", {FieldWidth - 130, -300, 0});
    controller.BossBookPanel = &panel;
    auto& dim = panel.AddComponent<UI::TweenAlpha>();
    dim.From = 1;
    dim.To = 0.45f;
    dim.SetDuration(0.3f);
    controller.BossBookTween = &dim;
    Engine::GameObject& book = part(panel, "BossBookButton", {});
    button(book, "ui_boss_book", 50, [&controller] { controller.BossMonsterEntranceButton(); });
    controller.BossBookButton = book.GetComponent<UI::BoxCollider>();
    Engine::GameObject& check = part(book, "Check", {34, 30, 0});
    picture(check, "ui_boss_book_check", 52);
    check.SetActive(false);
    controller.BossBookCheck = &check;
    controller.BossBookLabel = &MonsterLabels::Make(part(panel, "BossBookLabel", {0, -58, 0}), 20, "FFFFFF");

    Engine::GameObject& retire = part(field, "RetireBoss", {FieldWidth - 130, -420, 0});
    button(retire, "ui_boss_retire", 50, [&controller] { controller.RetireBossButton(); });
    auto& fade = retire.AddComponent<UI::TweenAlpha>();
    fade.From = 0;
    fade.To = 1;
    fade.SetDuration(0.3f);
    fade.Sample(0);
    retire.SetActive(false);
    controller.RetireBossTween = &fade;

    Engine::GameObject& cover = part(panel, "BossDisabled", {});
    picture(cover, "ui_boss_book_locked", 54);
    controller.BossDisabled = &cover;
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
