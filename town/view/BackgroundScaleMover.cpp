/*
 * Lays copies of one picture side by side and shifts them within the moving parent, so the layer
 * scrolls at its own pace. Prepare measures the picture and must run first, since Update divides
 * by that width. The same copies are reused by jumping whole widths.
 */
#include "town/view/BackgroundScaleMover.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Sprite.h"

namespace View {

BackgroundScaleMover::BackgroundScaleMover(Picture prefeb, float scale)
    : Prefeb(std::move(prefeb))
    , m_scale(scale)
{
}

void BackgroundScaleMover::Prepare(Engine::Transform& parent, float panelWidth)
{
    Engine::Scene& scene = parent.Owner().GetScene();
    for (int i = 0;; ++i) {
        Engine::GameObject& object = scene.CreateObject(Prefeb.sprite + "_" + std::to_string(i));
        object.GetTransform().SetParent(&parent);
        auto& sprite = object.AddComponent<UI::Sprite>();
        sprite.SetAtlas(Prefeb.atlas);
        sprite.SetSpriteName(Prefeb.sprite);
        sprite.MakePixelPerfect();
        sprite.SetPivot({0, 0});
        sprite.SetDepth(Prefeb.depth);
        if (i == 0) {
            // Known once the first copy has its sprite; at least 1, so it can be divided by.
            m_width = static_cast<float>(std::max(sprite.Width(), 1));
        }
        object.GetTransform().SetLocalPosition({m_width * static_cast<float>(i), Prefeb.y, 1000});
        m_images.push_back(&sprite);
        // The two extra copies cover the partly visible tiles at the edges: a window of 250 and a
        // picture of 100 give 2 + 2 = 4.
        if (static_cast<int>(m_images.size()) >= static_cast<int>(panelWidth / m_width) + 2) {
            break;
        }
    }
}

void BackgroundScaleMover::Update(float s)
{
    const int n = static_cast<int>(m_images.size());
    // With s = -250, scale 0.5 and width 100, a and p are 125 and b is 1: the first copy goes to
    // 225, which is -25 on screen, and the next lands at 75.
    const float a = (1 - m_scale) * -s;
    const float p = -s * m_scale;
    const int b = static_cast<int>(p / m_width);
    int laidOut = n;
    if (s > 0) {
        // Pulled past the town's left end: the copies that would lie left of the first tile wait just before it.
        const int k = std::min(static_cast<int>(s / m_width), n - 1);
        laidOut = n - k - 1;
        for (int i = laidOut; i < n; ++i) {
            Engine::Transform& t = m_images[static_cast<std::size_t>(i)]->GetTransform();
            const Engine::Vector3 at = t.LocalPosition();
            // One width left of the first tile, which stands at a.
            t.SetLocalPosition({-m_width - (1 - m_scale) * s, at.y, at.z});
        }
    }
    const int first = s > 0 ? 0 : b;
    for (int i = 0; i < laidOut; ++i) {
        Engine::Transform& t = m_images[static_cast<std::size_t>(i)]->GetTransform();
        const Engine::Vector3 at = t.LocalPosition();
        t.SetLocalPosition({a + m_width * static_cast<float>(first + i), at.y, at.z});
    }
}

} // namespace View
