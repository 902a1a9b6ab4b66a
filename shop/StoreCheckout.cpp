/*
 * Passes a product to the platform's store and sorts its answer. Approval and cancellation both
 * end in PurchaseModel::PurchaseResult, as true and false; when there is no store, a log line and
 * a popup take its place.
 */
#include "shop/StoreCheckout.h"

#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"
#include "shell/popup/ConfirmPopup.h"
#include "shell/popup/PopupManager.h"
#include "shop/PurchaseModel.h"

namespace Model {
namespace {

void tellNotAvailable()
{
    Engine::GameObject* popup = View::PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::ConfirmPopup, PopupEnums::PopupAddType::Overlap);
    // Without a popup the player sees nothing, but the log line written before this call remains.
    if (popup == nullptr) {
        return;
    }
    if (auto* confirm = popup->GetComponent<View::ConfirmPopup>()) {
        confirm->SetMessage(TextManager::Instance().Get(StoreCheckout::NotAvailableKey));
    }
}

} // namespace

void StoreCheckout::Buy(IAPProduct product)
{
    Platform::Store::Instance().Buy(static_cast<std::int32_t>(product), [product](Platform::Store::Outcome outcome) {
        switch (outcome) {
        case Platform::Store::Outcome::Approved:
            PurchaseModel::Instance().PurchaseResult(product, true);
            return;
        case Platform::Store::Outcome::Cancelled:
            PurchaseModel::Instance().PurchaseResult(product, false);
            return;
        case Platform::Store::Outcome::Unavailable:
            // PurchaseResult is not called here, so PurchaseModel learns nothing of the attempt
            // from this answer.
            Platform::Log::Info("Store: no store to buy product " + std::to_string(static_cast<int>(product)));
            tellNotAvailable();
            return;
        }
    });
}

} // namespace Model
