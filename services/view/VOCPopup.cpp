/*
 * Passes the two fields to m_form and acts on the outcome. Only Sending starts waitForUpload,
 * which polls the form once a frame until a result is there. After a successful upload a question
 * appears, and either answer to it closes the form.
 */
#include "services/view/VOCPopup.h"

#include "data/text/TextManager.h"
#include "engine/WeakRef.h"
#include "engine/ui/TextField.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/log/Log.h"
#include "services/view/CouponPopup.h"
#include "shell/Director.h"
#include "shell/popup/YesOrNoPopup.h"

void VOCPopup::InitializePopup()
{
    StandardSetup();
    SetAppearAnimationType(PopupEnums::PopupAnimationType::Scale2);
    using UI::Layout::Bind;
    Email = &Bind<UI::TextField>(*this, "Body/EmailPlate/Email");
    Message = &Bind<UI::TextField>(*this, "Body/MessagePlate/Message");
    Bind<QMViewController::QMButton>(*this, "Body/SendButton").AddOnClick([this] { Submit(); });
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
}

void VOCPopup::Submit()
{
    using Outcome = Model::FeedbackForm::Outcome;
    switch (m_form.Submit(Message->Text(), Email->Text())) {
    case Outcome::Coupon:
        // The message is redeemed as a coupon here. The reply goes to CouponPopup::Response
        // instead of this object, so the form can close without waiting for it.
        if (Director* director = Director::Find()) {
            director->Coupon(Model::FeedbackForm::CouponWord(), View::CouponPopup::Response);
        }
        ClosePopup();
        break;
    case Outcome::Sending:
        StartRoutine(waitForUpload());
        break;
    case Outcome::NotSent:
        Platform::Log::Warning("VOCPopup : the feedback could not be sent");
        break;
    case Outcome::Busy:
    case Outcome::Placeholder:
        break;
    }
}

Engine::Routine VOCPopup::waitForUpload()
{
    std::optional<bool> arrived;
    // Tests whether a result exists, not what it says: an empty optional means the upload is still
    // running, while a failed one holds false and ends the loop too.
    while (!(arrived = m_form.Poll())) {
        co_await Engine::NextFrame();
    }
    // Here the value itself counts: true for an upload that arrived, false for one that failed.
    if (*arrived) {
        // The question may outlive the form (a back key closes it first).
        const auto close = [form = Engine::WeakRef<VOCPopup>(this)] {
            if (VOCPopup* live = form.Get()) {
                live->ClosePopup();
            }
        };
        View::YesOrNoPopup::Show(Model::TextManager::Instance().Get("Review3Message"), close, close);
    } else {
        Platform::Log::Warning("VOCPopup : the feedback upload failed; the form stays for another try");
    }
}
