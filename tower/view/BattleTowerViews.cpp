/*
 * Registers the tower's templates and builds the tower screen, the arena and the result panel from
 * them. Build registers before it loads, since the prefabs are loaded by the paths registered
 * here, and finally links the three objects through plain pointers.
 */
#include "tower/view/BattleTowerViews.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "tower/view/BattleGround.h"
#include "tower/view/BattleTowerBattleResult.h"
#include "tower/view/BattleTowerCell.h"
#include "tower/view/BattleTowerEntranceButton.h"
#include "tower/view/BattleTowerEntranceViewController.h"
#include "tower/view/BattleTowerFloorInformation.h"
#include "tower/view/BattleTowerScrollView.h"
#include "tower/view/BattleTowerYesOrNoPopup.h"
#include "tower/view/TopShopPopup.h"

namespace View {

using Screen = BattleTowerEntranceViewController;

void BattleTowerViews::RegisterTemplates()
{
    // The cells' template before the list's: the list's grid makes its cells from it.
    BattleTowerCell::RegisterTemplate();
    // The scroll view, the floor panel and the screen all become components of one root object.
    Layout::Register(Screen::PrefabPath, [](Engine::GameObject& root) {
        root.AddComponent<UI::Panel>().SetRenderOrder(Screen::RenderOrder);
        root.AddComponent<BattleTowerScrollView>();
        root.AddComponent<BattleTowerFloorInformation>();
        root.AddComponent<Screen>();
    });
    Layout::Register(BattleGround::PrefabPath, [](Engine::GameObject& root) {
        // The arena shares the screen's render order, as it takes the screen's place during a
        // fight.
        root.AddComponent<UI::Panel>().SetRenderOrder(Screen::RenderOrder);
        root.AddComponent<BattleGround>();
    });
    BattleTowerBattleResult::RegisterTemplate();
    BattleTowerYesOrNoPopup::RegisterTemplate();
    TopShopPopup::RegisterTemplate();
    BattleTowerEntranceButton::RegisterTemplate();
}

void BattleTowerViews::Build(Engine::Scene& scene)
{
    RegisterTemplates();
    Engine::GameObject& screen = Engine::Resources::LoadPrefab(Screen::PrefabPath)->Instantiate(scene);
    // BattleTowerYesOrNoPopup names its parent by the same string, so the two constants have to
    // stay equal.
    screen.SetName(Screen::ObjectName);
    Engine::GameObject& arena = Engine::Resources::LoadPrefab(BattleGround::PrefabPath)->Instantiate(scene);
    arena.SetName(BattleGround::ObjectName);
    auto& ground = *arena.GetComponent<BattleGround>();
    // The result panel is placed inside the arena's own tree, so the arena has to exist first.
    Engine::GameObject& result = Engine::Resources::LoadPrefab(BattleTowerBattleResult::PrefabPath)
                                     ->Instantiate(&UI::Layout::BindObject(ground, "ResultPlace").GetTransform());
    ground.ResultPanel = result.GetComponent<BattleTowerBattleResult>();
    ground.ResultPanel->Parent = &ground;
    // The screen stores only addresses, so the arena has to live as long as the screen uses it.
    screen.GetComponent<Screen>()->SetArena(ground, arena);
}

} // namespace View
