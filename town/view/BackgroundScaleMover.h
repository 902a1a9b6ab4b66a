#pragma once

#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace UI {
class Sprite;
}

namespace View {

// One background layer: enough copies of its picture side by side to cover the window, moved as the town
// scrolls so that on screen the layer travels at Scale times the town's speed (1 with the town, 0 not at all).
class BackgroundScaleMover {
public:
    struct Picture {
        std::string atlas;
        std::string sprite;
        // The layer's height in the town.
        float y = 0;
        int depth = 0;
    };

    BackgroundScaleMover(Picture prefeb, float scale);

    // Makes the copies under `parent`, enough for a window `panelWidth` wide.
    void Prepare(Engine::Transform& parent, float panelWidth);
    // `s`: the town's scroll position, 0 at its start and negative once scrolled to the right.
    void Update(float s);

    float Scale() const { return m_scale; }
    float Width() const { return m_width; }
    const std::vector<UI::Sprite*>& Images() const { return m_images; }

private:
    Picture Prefeb;
    float m_scale;
    float m_width = 0;
    std::vector<UI::Sprite*> m_images;
};

} // namespace View
