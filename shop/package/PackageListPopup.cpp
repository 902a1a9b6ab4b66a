/*
 * Shows the unique-hero packages in a scrolling list. Show makes the popup, Awake binds the grid
 * and the close button, and Start launches the routine that fills the grid one frame later.
 */
#include "shop/package/PackageListPopup.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "shop/PackageViewRules.h"
#include "shop/package/PackageListPopupCell.h"

namespace View {

PackageListPopup* PackageListPopup::m_instance = nullptr;

void PackageListPopup::RegisterTemplate()
{
    // The rows' template first: the list's grid makes its cells from it.
    PackageListPopupCell::RegisterTemplate();
    RegisterAs<PackageListPopup>(PrefabPath);
}

void PackageListPopup::Show()
{
    Make(PrefabPath, OfferParent);
}

void PackageListPopup::Awake()
{
    PackageViewBase::Awake();
    m_grid = &UI::Layout::Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
}

void PackageListPopup::Start()
{
    PackageViewBase::Start();
    StartRoutine(fill());
}

Engine::Routine PackageListPopup::fill()
{
    // A frame later, once the scroll window has its size.
    co_await Engine::NextFrame();
    // Published here and not in Awake, so until the fill Instance gives null and a caller that
    // checks it skips the redraw.
    m_instance = this;
    int index = 0;
    for (const Model::PackageItem item : Model::PackageViewRules::UniqueListOrder()) {
        m_grid->AddItem(std::make_shared<PackageListPopupCellData>(index++, item), true);
    }
    m_grid->UpdateAllCellData();
}

void PackageListPopup::UpdateAll()
{
    m_grid->UpdateAllCellData();
}

void PackageListPopup::OnClosing()
{
    // Only the popup that owns the pointer clears it, so an older one that goes late cannot wipe
    // out a newer one's entry.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void PackageListPopup::OnDestroy()
{
    // Covers a popup destroyed without having been closed; after a normal close the second call
    // changes nothing.
    OnClosing();
}

} // namespace View
