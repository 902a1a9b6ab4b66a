/*
 * Fills the anchor objects that BattleFieldScene::Build left in the scene with the battle field's
 * views. Build registers the templates, finds the field and then makes each group under its
 * anchor, with small helpers that instantiate a template by path and bind its parts by name.
 * Pictures that a view needs from another template are handed to it here. A missing anchor ends
 * the build with an exception.
 */
#include "dungeon/view/BattleFieldViews.h"

#include <stdexcept>
#include <string>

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
#include "dungeon/view/GoldBonusDeco.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "dungeon/view/StunDeco.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "shell/view/WidgetKit.h"
#include "town/view/CitizenCage.h"

namespace View {
namespace {

// The fighters' feet, as the field scene places them.
constexpr float FloorY = -608;

// Looks at direct children only, so an object of that name deeper down is not found. It throws
// rather than return null, so callers use the result directly.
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
    // Climbs from the field to the village end, the store grid and the strip; the checks stop at a
    // missing link before it is dereferenced.
    Engine::Transform* end = field.GetTransform().Parent();
    Engine::Transform* grid = end != nullptr ? end->Parent() : nullptr;
    if (grid == nullptr || grid->Parent() == nullptr) {
        throw std::logic_error("The battle field needs the town's strip");
    }
    return grid->Parent()->Owner();
}

// A template of the field's, made under `parent` at a local position.
Engine::GameObject& made(const char* path, Engine::GameObject& parent, float x = 0, float y = 0)
{
    // The loaded template is used directly, so its path has to be registered before this runs.
    Engine::GameObject& object = Engine::Resources::LoadPrefab(path)->Instantiate(&parent.GetTransform());
    object.GetTransform().SetLocalPosition({x, y, 0});
    return object;
}

const UI::Layout::TemplateRoot& templateOf(Engine::GameObject& made)
{
    // The object has to carry a TemplateRoot, since the pointer is dereferenced directly.
    return *made.GetComponent<UI::Layout::TemplateRoot>();
}

void buildBackground(Engine::GameObject& field, Engine::GameObject& villageEnd)
{
    using UI::Layout::Bind;
    // The portal hangs under the village end and the gate under the field's own portal, outside
    // the looks' template, so their pictures are bound here and handed over.
    auto& looks = *made(BattleFieldBGImageManager::PrefabPath, childNamed(field, "Background"))
                       .GetComponent<BattleFieldBGImageManager>();
    looks.VillagePortalImage = &Bind<UI::Sprite>(
        templateOf(made(BattleFieldViews::VillagePortalPath, childNamed(villageEnd, "Portal"))), "Image");
    looks.DungeonGateImage = &Bind<UI::Sprite>(
        templateOf(made(BattleFieldViews::DungeonGatePath, childNamed(field, "FieldPortal"))), "Image");

    // The captive stands behind the monster, at the far end of the field.
    CitizenCage& cage = CitizenCage::Build(field);
    // Puts the cage at (1030, -602), 270 to the right of the monster's 760 and 6 above the
    // fighters' feet.
    cage.GetTransform().SetLocalPosition({BattleFieldScene::CageX, FloorY + 6, 0});
    FieldArt::RaiseDepth(cage.Owner(), FieldArt::CageDepth);
    looks.Cage = &cage;
}

// The item's view on its root, showing its picture.
template <class T> void item(const UI::Layout::TemplateRoot& items, const std::string& name)
{
    using UI::Layout::Bind;
    // The picture is assigned after AddComponent returns, so T cannot read ItemImage in its
    // constructor.
    Bind<UI::Widget>(items, name).Owner().template AddComponent<T>().ItemImage
        = &Bind<UI::Sprite>(items, name + "/ItemImage");
}

void buildItems(Engine::GameObject& field)
{
    const UI::Layout::TemplateRoot& items = templateOf(made(BattleFieldViews::ItemsPath, field));
    item<DungeonDecoDuplicatorGate>(items, "DuplicatorGate");
    item<DungeonDecoBarrierGate>(items, "BarrierGate");
    item<DungeonDecoSoulstoneCollector>(items, "SoulstoneCollector");
    item<GoldBonusDeco>(items, "GoldBonus");
    item<DungeonDecoRescue>(items, "Rescue");
    item<DungeonDecoGreatRescue>(items, "GreatRescue");
    item<StunDeco>(items, "Stun");
    item<DungeonDecoDevilShrine>(items, "DevilShrine");

    auto& turrets = UI::Layout::Bind<UI::Widget>(items, "Turrets").Owner().AddComponent<DungeonDecoTurret>();
    for (std::size_t i = 0; i < turrets.Turrets.size(); ++i) {
        // Turret0, Turret1 and so on must exist in the template for the whole length of the view's
        // array.
        turrets.Turrets[i] = &UI::Layout::Bind<UI::Sprite>(items, "Turrets/Turret" + std::to_string(i));
    }
    // The turret view has an array of pictures; the first also fills the single ItemImage that the
    // other items get from item().
    turrets.ItemImage = turrets.Turrets[0];
}

void buildPanelAndDrops(Engine::GameObject& field)
{
    made(CaptainEffectIndicator::PrefabPath, field, 200, -215);

    // Stones and drops fall where heroes stand, so they live beside them, where positions mean the same.
    Engine::GameObject& heroes = heroLayer(field);
    WidgetKit::Child(heroes, "SoulstoneDrop").AddComponent<SoulstoneDrop>();
    WidgetKit::Child(heroes, "DropSomething").AddComponent<DropSomething>();
}

} // namespace

void BattleFieldViews::Build(Engine::Scene& scene)
{
    // Has to come first, because made() loads the templates by path in the steps below.
    DungeonTemplates::Register();
    Engine::GameObject& field = BattleFieldScene::Field(scene);
    // Field finds the object only under VillageEnd, so the parent is there to dereference.
    buildBackground(field, field.GetTransform().Parent()->Owner());
    buildItems(field);
    made(BattleFieldTopBar::PrefabPath, childNamed(field, "TopBar"));
    buildPanelAndDrops(field);
}

} // namespace View
