#pragma once

#include <memory>

namespace App {

// The achievements' and the beginners' missions' implementations of the links the data layer, the dungeon and the
// town own: the achievement model for the save manager, the missions' touch-gold bonus and the town's refresh
// after a road upgrade.
class AchievementLinks {
public:
    AchievementLinks();
    ~AchievementLinks();
    AchievementLinks(const AchievementLinks&) = delete;
    AchievementLinks& operator=(const AchievementLinks&) = delete;

private:
    struct Uses;
    std::unique_ptr<Uses> m_uses;
};

} // namespace App
