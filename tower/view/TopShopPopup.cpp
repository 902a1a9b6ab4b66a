#include "tower/view/TopShopPopup.h"

#include <memory>
#include <string>

#include "data/CommonStatus.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "tower/view/TopShopPopupCell.h"
#include "tower/view/TopShopPopupCellData.h"

namespace View {

TopShopPopup* TopShopPopup::m_instance = nullptr;

void TopShopPopup::RegisterTemplate()
{
    // The rows' template first: the grid makes its cells from it.
    TopShopPopupCell::RegisterTemplate();
    RegisterAs<TopShopPopup>(PrefabPath);
}

void TopShopPopup::Show()
{
    if (m_instance != nullptr) {
        return;
    }
    Engine::GameObject* view = Make(PrefabPath, OfferParent);
    // Taken at once, so that a second press in the same frame opens nothing either.
    m_instance = view != nullptr ? view->GetComponent<TopShopPopup>() : nullptr;
}

void TopShopPopup::Awake()
{
    PackageViewBase::Awake();
    using UI::Layout::Bind;
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
    RemainGems = &Bind<UI::Label>(*this, "Body/RemainGems");
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
}

void TopShopPopup::Start()
{
    m_instance = this;
    PackageViewBase::Start();
    UpdateRemainGems();
    StartRoutine(fill());
}

Engine::Routine TopShopPopup::fill()
{
    // A frame later, once the scroll window has its size.
    co_await Engine::NextFrame();
    using Item = TopShopPopupCellData::ItemType;
    for (int item = 0; item < static_cast<int>(Item::NumberOfItems); ++item) {
        Grid->AddItem(std::make_shared<TopShopPopupCellData>(static_cast<Item>(item)), true);
    }
    Grid->UpdateAllCellData();
}

void TopShopPopup::UpdateRemainGems()
{
    RemainGems->SetText(std::to_string(Model::CommonStatus::Instance().MagicStone.Value()));
}

void TopShopPopup::OnClosing()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void TopShopPopup::OnDestroy()
{
    OnClosing();
}

} // namespace View
