#pragma once

#include <string>

#include "engine/GameObject.h"
#include "shell/popup/PopupEnums.h"
#include "tests/heroes/HeroPopupFixture.h"

namespace RaidTest {

// The raid's popups and screens on a real frame loop, on a new game's records in English (the heroes' popup
// fixture), with the raid's templates registered.
class RaidViewFixture : public HeroesTest::HeroPopupFixture {
protected:
    RaidViewFixture();
    ~RaidViewFixture() override;

    // Opens a popup on the stack and lets it settle; fails the test when it cannot be made.
    Engine::GameObject& Open(PopupEnums::PopupType type);
    static bool Shown(Engine::GameObject& root, const std::string& name);
    static bool Enabled(Engine::GameObject& root, const std::string& name);
    static void SetGems(std::int64_t gems);
    static void SetTickets(std::int64_t tickets);
};

} // namespace RaidTest
