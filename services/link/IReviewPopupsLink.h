#pragma once

#include "framework/link/LinkSlot.h"

namespace View {

// The review prompt's three popups: the first question, the question that leads to the store page, and the thanks.
// Each answers whether it opened.
class IReviewPopupsLink {
public:
    // ReviewPopup1.
    virtual bool OpenQuestion() = 0;
    // ReviewPopup2.
    virtual bool OpenStoreQuestion() = 0;
    // ReviewPopup3.
    virtual bool OpenThanks() = 0;

protected:
    ~IReviewPopupsLink() = default;
};

class NullReviewPopupsLink final : public IReviewPopupsLink, QMModel::NullLink {
public:
    NullReviewPopupsLink()
        : NullLink("The review popups")
    {
    }
    bool OpenQuestion() override
    {
        Absent();
        return false;
    }
    bool OpenStoreQuestion() override
    {
        Absent();
        return false;
    }
    bool OpenThanks() override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<IReviewPopupsLink, NullReviewPopupsLink> ReviewPopupsLink{"services.IReviewPopupsLink"};

} // namespace View
