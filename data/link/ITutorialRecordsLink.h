#pragma once

#include <cstdint>

#include "data/CommonStatus.h"
#include "framework/link/LinkSlot.h"

namespace Model {

// What the common record needs of the tutorial: the tutorial state a new or reset game starts in.
class ITutorialRecordsLink {
public:
    virtual std::int32_t NewGameTutorialState() = 0;

protected:
    ~ITutorialRecordsLink() = default;
};

class NullTutorialRecordsLink final : public ITutorialRecordsLink, QMModel::NullLink {
public:
    NullTutorialRecordsLink()
        : NullLink("The tutorial")
    {
    }
    // A new game at the tutorial's first step waits for the tutorial's steps before the build button and the store
    // taps answer. Until the tutorial exists a new game starts with it finished, so that a new player can play;
    // this goes when the tutorial comes.
    std::int32_t NewGameTutorialState() override
    {
        Absent();
        return CommonStatus::TutorialFinishedState;
    }

private:
    // The tutorial's last state.
};

inline QMModel::LinkSlot<ITutorialRecordsLink, NullTutorialRecordsLink> TutorialRecordsLink{
    "data.ITutorialRecordsLink"};

} // namespace Model
