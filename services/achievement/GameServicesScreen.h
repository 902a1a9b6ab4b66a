#pragma once

#include <array>

#include "engine/Component.h"

namespace UI {
class Label;
}

namespace View {

// The desktop's stand-in for the game services' own screens: the signed-in player's achievements, each done or
// not, or the leaderboards with their best scores, as the platform account lists them; over the whole game until
// closed.
class GameServicesScreen final : public Engine::Component {
public:
    enum class Kind { Achievements, Leaderboards };

    static constexpr const char* PrefabPath = "Prefab/UI/GameServicesScreen";
    static constexpr int RenderOrder = 8500;
    static constexpr int NumberOfLines = 9;

    static void Register();
    // Replaces a screen already open.
    static void Open(Kind kind);
    static GameServicesScreen* Instance() { return m_instance; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void fill(Kind kind);

    static inline GameServicesScreen* m_instance = nullptr;
    UI::Label* m_title = nullptr;
    UI::Label* m_empty = nullptr;
    std::array<UI::Label*, NumberOfLines> m_lines{};
    std::array<UI::Label*, NumberOfLines> m_values{};
};

} // namespace View
