/*
 * Ties template paths to builders that attach the matching component to a new root object, so the
 * layout system can make the store purchase row and its popups from a path alone. HeroInfoPopup
 * serves two paths, and the second also switches on UpgradeLayout as soon as the component is
 * added.
 */
#include "heroes/purchase/PurchasePrefabs.h"

#include "data/view/layout/LayoutBuilder.h"
#include "heroes/purchase/HeroInfoPopup.h"
#include "heroes/purchase/PurchaseItemCell.h"
#include "heroes/purchase/PurchaseStorePopup.h"
#include "shell/popup/PopupEnums.h"

namespace View::PurchasePrefabs {

void Register()
{
    using PopupEnums::PopupPath;
    using Type = PopupEnums::PopupType;
    Layout::Register(
        PurchaseItemCell::TemplatePath, [](Engine::GameObject& root) { root.AddComponent<PurchaseItemCell>(); });
    Layout::Register(
        PopupPath(Type::PurchaseStorePopup), [](Engine::GameObject& root) { root.AddComponent<PurchaseStorePopup>(); });
    Layout::Register(
        PopupPath(Type::HeroInfoPopup), [](Engine::GameObject& root) { root.AddComponent<HeroInfoPopup>(); });
    // The upgrade layout: its hero stands in a column on the left.
    Layout::Register(PopupPath(Type::HeroInfoPopup2),
        [](Engine::GameObject& root) { root.AddComponent<HeroInfoPopup>().UpgradeLayout = true; });
}

} // namespace View::PurchasePrefabs
