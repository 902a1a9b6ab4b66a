#pragma once

#include "dungeon/view/SuperHeroState.h"

namespace View {

// The monster fell: the captain heals fully, fades out of the field and walks again from its house.
class SuperHeroStateWin final : public SuperHeroState {
public:
    SuperHeroStateWin();
    explicit SuperHeroStateWin(const SuperHeroState& previous);

    void Update() override;
    void JustLoaded() override { placeInField(); }

protected:
    void Initialize() override;
};

} // namespace View
