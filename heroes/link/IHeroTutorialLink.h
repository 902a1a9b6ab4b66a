/*
 * Lets the hero popups ask for a tutorial message through a slot, without including the tutorial's
 * code; the slot's null type answers the call with Absent().
 */
#pragma once

#include "framework/link/LinkSlot.h"

namespace View {

// The tutorial's extra messages the hero popups ask for.
class IHeroTutorialLink {
public:
    // TutorialViewController.ShowAdditionalMessage(state).
    virtual void ShowAdditionalTutorial(int state) = 0;

protected:
    // Protected and not virtual, so an implementation cannot be deleted through this interface;
    // its owner must hold the concrete type.
    ~IHeroTutorialLink() = default;
};

class NullHeroTutorialLink final : public IHeroTutorialLink, QMModel::NullLink {
public:
    NullHeroTutorialLink()
        : NullLink("The tutorial")
    {
    }
    void ShowAdditionalTutorial(int) override { Absent(); }
};

inline QMModel::LinkSlot<IHeroTutorialLink, NullHeroTutorialLink> HeroTutorialLink{"heroes.IHeroTutorialLink"};

} // namespace View
