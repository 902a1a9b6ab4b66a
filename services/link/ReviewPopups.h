#pragma once

#include "services/link/IReviewPopupsLink.h"

namespace View {

// The review prompt's popups, opened for its controller.
class ReviewPopups final : public IReviewPopupsLink {
public:
    bool OpenQuestion() override;
    bool OpenStoreQuestion() override;
    bool OpenThanks() override;
};

} // namespace View
