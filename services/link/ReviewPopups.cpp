/*
 * Opens each review popup through its own Show and turns the returned pointer into the answer,
 * null meaning that it did not open.
 */
#include "services/link/ReviewPopups.h"

#include "services/view/ReviewPopup1.h"
#include "services/view/ReviewPopup2.h"
#include "services/view/ReviewPopup3.h"

namespace View {

bool ReviewPopups::OpenQuestion()
{
    return ReviewPopup1::Show() != nullptr;
}

bool ReviewPopups::OpenStoreQuestion()
{
    return ReviewPopup2::Show() != nullptr;
}

bool ReviewPopups::OpenThanks()
{
    return Popup::ReviewPopup3::Show() != nullptr;
}

} // namespace View
