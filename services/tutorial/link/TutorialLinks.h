#pragma once

#include <cstdint>

#include "data/link/ITutorialRecordsLink.h"
#include "heroes/link/IHeroTutorialLink.h"
#include "town/link/ITownTutorialLink.h"

namespace View {

// The tutorial step a new game starts at.
class TutorialStartLink final : public Model::ITutorialRecordsLink {
public:
    std::int32_t NewGameTutorialState() override;
};

// The rune screen's short tutorial.
class RuneTutorialLink final : public IHeroTutorialLink {
public:
    void ShowAdditionalTutorial(int state) override;
};

// Whether the town's controls are still held back.
class TownLockLink final : public Model::ITownTutorialLink {
public:
    bool IsTutorial() const override;
};

} // namespace View
