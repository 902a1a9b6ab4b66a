/*
 * Ties three layout paths to the components that drive them: each registered callback adds its
 * cell or popup component to the root object it is given. Register has to run before the shop is
 * opened, since the popup and its lines are made from these templates.
 */
#include "dungeon/purchase/PurchaseDecorationPrefabs.h"

#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/purchase/PurchaseDecoCell.h"
#include "dungeon/purchase/PurchaseDecorationItemPopup.h"
#include "dungeon/purchase/PurchaseDungeonDecoCell.h"
#include "engine/GameObject.h"
#include "shell/popup/PopupEnums.h"

namespace View::PurchaseDecorationPrefabs {

void Register()
{
    // The cells first: the shop's lists make theirs from these templates.
    Layout::Register(
        "Prefab/Cell/PurchaseDecoCell", [](Engine::GameObject& root) { root.AddComponent<PurchaseDecoCell>(); });
    Layout::Register("Prefab/Cell/PurchaseDungeonDecoCell",
        [](Engine::GameObject& root) { root.AddComponent<PurchaseDungeonDecoCell>(); });
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::PurchaseDecorationItemPopup),
        [](Engine::GameObject& root) { root.AddComponent<PurchaseDecorationItemPopup>(); });
}

} // namespace View::PurchaseDecorationPrefabs
