#pragma once

#include <array>
#include <cstdint>

#include "dungeon/view/DungeonDecoItem.h"

namespace View {

// The three turrets: each placed one fires at the monster every 4 s for its level's percent of the captain's
// damage, half a second after the one before it. A turret bought later starts from its own first delay.
class DungeonDecoTurret : public DungeonDecoItem {
public:
    static constexpr std::size_t Count = 3;
    // The first shots fall half a second apart.
    static constexpr std::array<float, Count> FirstTimings{-1.0f, -0.5f, 0.0f};

    std::array<UI::Sprite*, Count> Turrets{};

    DungeonDecoTurret()
        : DungeonDecoItem(Items::Turret1)
    {
    }

    static DungeonDecoTurret* Instance() { return static_cast<DungeonDecoTurret*>(Find(Items::Turret1)); }

    // Turret n is item n + 1.
    void Purchased(Items item) override;
    // What the placed turrets deal a second at 100 %: the captain's damage over each one's interval.
    std::int64_t TotalDamagePerSeconds() const;
    // One physics step of `seconds`.
    void Step(float seconds);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    static Items itemOf(std::size_t turret)
    {
        return static_cast<Items>(static_cast<int>(Items::Turret1) + static_cast<int>(turret));
    }
    void fire(std::size_t turret);

    std::array<bool, Count> m_bActives{};
    std::array<float, Count> m_timings = FirstTimings;
    std::array<float, Count> Durations{};
};

} // namespace View
