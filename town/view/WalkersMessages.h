#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace View {

class Messanger;

// Now and then a random walker of the town says something: a hero in the village, the captain on its way to
// the portal, or a citizen. Only in Korean, whose lines the sheets hold.
class WalkersMessages : public Engine::Component {
public:
    static constexpr float IntervalSeconds = 4;
    static constexpr float AwaySeconds = 0.5f;
    static constexpr float BalloonSeconds = 2.5f;

    // One pick: which walker speaks, if any, by the draw 0 (hero), 1 (captain) or 2 (citizen).
    static Messanger* Pick(int draw);

protected:
    void Start() override;

private:
    Engine::Routine talk();
};

} // namespace View
