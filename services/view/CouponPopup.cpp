/*
 * Takes a typed coupon code, sends it and turns the reply into a result popup. The button and the
 * text field's own submit event run the same Submit.
 */
#include "services/view/CouponPopup.h"

#include "engine/ui/TextField.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/log/Log.h"
#include "services/CouponRedemption.h"
#include "services/view/CouponResultPopup.h"

namespace View {

void CouponPopup::InitializePopup()
{
    StandardSetup();
    CouponNumber = &UI::Layout::Bind<UI::TextField>(*this, "Body/InputPlate/CouponNumber");
    CouponNumber->AddOnSubmit([this] { Submit(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/SubmitButton").AddOnClick([this] { Submit(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
}

void CouponPopup::Submit()
{
    if (CouponNumber == nullptr || CouponNumber->Text().empty()) {
        return;
    }
    // The callback captures nothing of this popup, so an answer that comes late does not need it
    // to be open still. A false return is only logged; the player sees no message.
    if (!Model::CouponRedemption::Submit(
            CouponNumber->Text(), [](const std::string& text) { CouponResultPopup::Show(text); })) {
        Platform::Log::Warning("CouponPopup : no Director to send the coupon through");
    }
}

void CouponPopup::Response(const std::optional<std::string>& reply)
{
    if (const std::optional<std::string> text = Model::CouponRedemption::Response(reply)) {
        CouponResultPopup::Show(*text);
    }
}

} // namespace View
