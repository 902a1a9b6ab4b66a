#pragma once

#include <filesystem>
#include <string>

#include "tests/dungeon/DungeonFixture.h"
#include "town/link/TownDataLinks.h"

namespace DungeonTest {

// The dungeon's records and battle (DungeonFixture) with a new town's records, the widget toolkit, the popup
// templates and a loaded scene, into which BuildField puts the town's views, the battle field and its views.
class FieldViewFixture : public DungeonFixture {
protected:
    FieldViewFixture();
    ~FieldViewFixture() override;

    // Builds the town, the battle field and the field's views, and lets them start.
    void BuildField();
    void Frames(int count = 1) { engine.RunFrames(count); }
    // Scrolls the town's strip to its end, onto the battle field, or to show `townShown` units of the town before it.
    void ScrollToField(float townShown = 0);
    // Writes the frame shown to a PNG where $VK_SCREENSHOT_DIR says, or the temporary folder; its path.
    std::filesystem::path Shoot(const std::string& name);
    // Closes every popup at once.
    void CloseAllPopups();

private:
    Model::TownDataLinks m_townLinks;
};

} // namespace DungeonTest
