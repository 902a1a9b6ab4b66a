#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// The tutorial, which holds some of the town's controls back until it has finished.
class ITownTutorialLink {
public:
    virtual bool IsTutorial() const = 0;

protected:
    ~ITownTutorialLink() = default;
};

// No tutorial: it has finished.
class NullTownTutorialLink final : public ITownTutorialLink, QMModel::NullLink {
public:
    NullTownTutorialLink()
        : NullLink("The tutorial")
    {
    }
    bool IsTutorial() const override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<ITownTutorialLink, NullTownTutorialLink> TownTutorialLink{"town.ITownTutorialLink"};

} // namespace Model
