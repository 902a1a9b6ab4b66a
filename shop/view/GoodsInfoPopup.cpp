/*
 * Wires a popup with two buttons, one that closes it and one that opens the shop on its gem tab.
 */
#include "shop/view/GoodsInfoPopup.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shop/view/ShopPopup.h"

namespace View {

void GoodsInfoPopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::GoodsInfoPopup),
        [](Engine::GameObject& root) { root.AddComponent<GoodsInfoPopup>(); });
}

void GoodsInfoPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Bind<QMViewController::QMButton>(*this, "Body/BuyButton").AddOnClick([this] { BuyButton(); });
}

void GoodsInfoPopup::BuyButton()
{
    // This popup is not closed here, so it is still there below the shop.
    ShopPopup::Show(ShopPopup::GemTab);
}

} // namespace View
