#include "dungeon/view/BattleFieldViews.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "data/BuffStatus.h"

#include "dungeon/view/BattleFieldBGImageManager.h"
#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/BattleFieldTopBar.h"
#include "dungeon/view/CaptainEffectIndicator.h"
#include "dungeon/view/DropSomething.h"
#include "dungeon/view/DungeonDecoBarrierGate.h"
#include "dungeon/view/DungeonDecoDevilShrine.h"
#include "dungeon/view/DungeonDecoDuplicatorGate.h"
#include "dungeon/view/DungeonDecoGreatRescue.h"
#include "dungeon/view/DungeonDecoRescue.h"
#include "dungeon/view/DungeonDecoSoulstoneCollector.h"
#include "dungeon/view/DungeonDecoTurret.h"
#include "dungeon/view/DungeonTemplates.h"
#include "dungeon/view/FieldArt.h"
#include "dungeon/view/FloatingStuff.h"
#include "dungeon/view/GoldBonusDeco.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "dungeon/view/StunDeco.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "town/view/CitizenCage.h"

namespace View {
namespace {

using Items = Model::DungeonDecoStatus::Items;

// The fighters' feet, as the field scene places them.
constexpr float FloorY = -608;
// The small items stand in the foreground, below the fighters' feet.
constexpr float ForegroundY = -748;
constexpr float BossFadeSeconds = 0.6f;
constexpr std::array<std::pair<float, float>, 3> Torches{{{180, -300}, {720, -310}, {1260, -300}}};

Engine::GameObject& childNamed(Engine::GameObject& parent, const char* name)
{
    for (Engine::Transform* child : parent.GetTransform().Children()) {
        if (child->Owner().Name() == name) {
            return child->Owner();
        }
    }
    throw std::logic_error(std::string("The battle field has no ") + name);
}

// The town's scrolled strip, where its heroes walk: the field hangs off the village end of its store grid.
Engine::GameObject& heroLayer(Engine::GameObject& field)
{
    Engine::Transform* end = field.GetTransform().Parent();
    Engine::Transform* grid = end != nullptr ? end->Parent() : nullptr;
    if (grid == nullptr || grid->Parent() == nullptr) {
        throw std::logic_error("The battle field needs the town's strip");
    }
    return grid->Parent()->Owner();
}

UI::Sprite& standing(Engine::GameObject& parent, const char* name, const char* sprite, float x, float y, int depth)
{
    UI::Sprite& picture = FieldArt::AddSprite(parent, name, sprite, x, y, depth);
    picture.SetPivot({0.5f, 0});
    return picture;
}

// Pieces that bob in place, each a little out of step with the one before.
Engine::GameObject& floating(Engine::GameObject& parent, const char* name, const char* sprite,
    std::initializer_list<std::pair<float, float>> spots, float alpha)
{
    Engine::GameObject& group = FieldArt::Child(parent, name);
    int i = 0;
    for (const auto& [x, y] : spots) {
        UI::Sprite& piece = FieldArt::AddSprite(
            group, "Piece", sprite, x, y + static_cast<float>(i % 3) * 6, FieldArt::FieldEffectDepth);
        piece.SetAlpha(alpha);
        piece.Owner().AddComponent<FloatingStuff>();
        ++i;
    }
    return group;
}

void buildBackground(Engine::GameObject& field, Engine::GameObject& villageEnd)
{
    Engine::GameObject& background = childNamed(field, "Background");
    auto& looks = background.AddComponent<BattleFieldBGImageManager>();
    const auto image = [&background](const char* name, const char* sprite, int depth) -> UI::Sprite& {
        UI::Sprite& picture = FieldArt::AddSprite(background, name, sprite, 0, 0, depth);
        picture.SetPivot({0, 1});
        return picture;
    };
    looks.NormalFieldImage = &image("NormalFieldImage", "field_bg_normal", FieldArt::BackgroundDepth);
    looks.ClearedFieldImage = &image("ClearedFieldImage", "field_bg_cleared", FieldArt::BackgroundDepth);
    UI::Sprite& boss = image("BossFieldImage", "field_bg_boss", FieldArt::BossLookDepth);
    boss.SetAlpha(0);
    looks.BossBattleTween = &boss.Owner().AddComponent<UI::TweenAlpha>();
    looks.BossBattleTween->From = 0;
    looks.BossBattleTween->To = 1;
    looks.BossBattleTween->SetDuration(BossFadeSeconds);

    Engine::GameObject& flames = FieldArt::Child(background, "NormalFieldEffect");
    for (const auto& [x, y] : Torches) {
        FieldArt::AddSprite(flames, "Flame", "field_torch_flame", x, y, FieldArt::FieldEffectDepth)
            .Owner()
            .AddComponent<FloatingStuff>();
    }
    looks.NormalFieldEffect = &flames;
    looks.ClearedFieldEffect = &floating(background, "ClearedFieldEffect", "field_crystal_glow",
        {{180, -300}, {720, -310}, {1260, -300}, {560, -200}, {900, -230}}, 0.8f);
    looks.BossFieldEffect = &floating(background, "BossFieldEffect", "field_ember",
        {{120, -560}, {300, -480}, {460, -590}, {640, -520}, {820, -600}, {980, -470}, {1100, -560}, {1260, -500},
            {1380, -580}, {760, -420}},
        1.0f);
    looks.BossFieldEffect->SetActive(false);

    looks.VillagePortalImage
        = &standing(childNamed(villageEnd, "Portal"), "Image", "ui_normal_dungeon_portal", 0, 0, FieldArt::GateDepth);
    looks.DungeonGateImage
        = &standing(childNamed(field, "FieldPortal"), "Image", "ui_normal_dungeon_gate", 0, 0, FieldArt::GateDepth);

    // The captive stands behind the monster, at the far end of the field.
    CitizenCage& cage = CitizenCage::Build(field);
    cage.GetTransform().SetLocalPosition({BattleFieldScene::CageX, FloorY + 6, 0});
    FieldArt::RaiseDepth(cage.Owner(), FieldArt::CageDepth);
    looks.Cage = &cage;
}

// A template of the field's, made under `parent` at a local position.
Engine::GameObject& made(const char* path, Engine::GameObject& parent, float x = 0, float y = 0)
{
    Engine::GameObject& object = Engine::Resources::LoadPrefab(path)->Instantiate(&parent.GetTransform());
    object.GetTransform().SetLocalPosition({x, y, 0});
    return object;
}

template <class T> T& item(Engine::GameObject& parent, const char* name, const char* sprite, float x, float y)
{
    Engine::GameObject& root = FieldArt::Child(parent, name, x, y);
    auto& view = root.AddComponent<T>();
    view.ItemImage = &standing(root, "ItemImage", sprite, 0, 0, FieldArt::ItemDepth);
    return view;
}

void buildItems(Engine::GameObject& field)
{
    Engine::GameObject& items = FieldArt::Child(field, "DungeonItems");
    item<DungeonDecoDuplicatorGate>(items, "DuplicatorGate", "deco_dup_gate", 300, FloorY - 4);
    item<DungeonDecoBarrierGate>(items, "BarrierGate", "deco_barrier_gate", 420, FloorY - 4);
    item<DungeonDecoSoulstoneCollector>(items, "SoulstoneCollector", "deco_soulstone_collector", 90, ForegroundY);
    item<GoldBonusDeco>(items, "GoldBonus", "deco_gold_bonus", 250, ForegroundY);
    item<DungeonDecoRescue>(items, "Rescue", "deco_rescue", 410, ForegroundY);
    item<DungeonDecoGreatRescue>(items, "GreatRescue", "deco_great_rescue", 575, ForegroundY);
    item<StunDeco>(items, "Stun", "deco_stun", 740, ForegroundY);
    item<DungeonDecoDevilShrine>(items, "DevilShrine", "deco_devil_shrine", 900, ForegroundY);

    Engine::GameObject& turrets = FieldArt::Child(items, "Turrets");
    auto& view = turrets.AddComponent<DungeonDecoTurret>();
    constexpr std::array<std::pair<float, float>, DungeonDecoTurret::Count> spots{
        {{520, -470}, {660, -450}, {800, -470}}};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        view.Turrets[i]
            = &standing(turrets, "Turret", "deco_turret", spots[i].first, spots[i].second, FieldArt::ItemDepth);
    }
    view.ItemImage = view.Turrets[0];
}

void buildPanelAndDrops(Engine::GameObject& field)
{
    made(CaptainEffectIndicator::PrefabPath, field, 200, -215);

    // Stones and drops fall where heroes stand, so they live beside them, where positions mean the same.
    Engine::GameObject& heroes = heroLayer(field);
    FieldArt::Child(heroes, "SoulstoneDrop").AddComponent<SoulstoneDrop>();
    FieldArt::Child(heroes, "DropSomething").AddComponent<DropSomething>();
}

} // namespace

void BattleFieldViews::Build(Engine::Scene& scene)
{
    DungeonTemplates::Register();
    Engine::GameObject& field = BattleFieldScene::Field(scene);
    buildBackground(field, field.GetTransform().Parent()->Owner());
    buildItems(field);
    made(BattleFieldTopBar::PrefabPath, childNamed(field, "TopBar"));
    buildPanelAndDrops(field);
}

} // namespace View
