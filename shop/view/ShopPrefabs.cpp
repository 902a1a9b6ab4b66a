/*
 * Calls the registration of six view classes in turn; ShopSuggest::Build registers its own
 * template again, so it does not rely on this having run.
 */
#include "shop/view/ShopPrefabs.h"

#include "shop/view/GoodsInfoPopup.h"
#include "shop/view/GotchaResultPopup.h"
#include "shop/view/GotchaStorePopup.h"
#include "shop/view/ShopPopup.h"
#include "shop/view/ShopSuggest.h"

namespace View::ShopPrefabs {

void Register()
{
    ShopPopup::RegisterTemplates();
    GotchaStorePopup::RegisterTemplate();
    GotchaResultPopup::RegisterTemplate();
    GotchaResultTextPopup::RegisterTemplate();
    GoodsInfoPopup::RegisterTemplate();
    ShopSuggest::RegisterTemplate();
}

} // namespace View::ShopPrefabs
