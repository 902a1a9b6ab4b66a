#pragma once

#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/graphics/Canvas.h"

namespace Platform {

// A canvas that only remembers what was drawn on it, to draw it on a real canvas later if someone wants to
// see it. Keeps the images it was given alive until it is cleared.
class CanvasRecording final : public Canvas {
public:
    void Clear() { m_commands.clear(); }
    // Draws everything recorded on `canvas`, in order.
    void Replay(Canvas& canvas) const;

    void SetClip(const PixelRect& area) override { m_commands.emplace_back(Clip{area}); }
    void ClearClip() override { m_commands.emplace_back(NoClip{}); }
    void FillRect(const CanvasRect& area, Rgba colour) override { m_commands.emplace_back(Rect{area, colour}); }
    void FillPolygon(const std::vector<Engine::Vector2>& points, Rgba colour) override
    {
        m_commands.emplace_back(Polygon{points, colour});
    }
    void DrawImage(const std::shared_ptr<const Image>& image, const PixelRect& source, const CanvasRect& target,
        Rgba tint, bool flipX, float degrees) override
    {
        m_commands.emplace_back(Picture{image, source, target, tint, flipX, degrees});
    }
    void DrawImageFan(
        const std::shared_ptr<const Image>& image, const std::vector<CanvasVertex>& vertices, Rgba tint) override
    {
        m_commands.emplace_back(Fan{image, vertices, tint});
    }

private:
    struct Clip {
        PixelRect area;
    };
    struct NoClip { };
    struct Rect {
        CanvasRect area;
        Rgba colour;
    };
    struct Polygon {
        std::vector<Engine::Vector2> points;
        Rgba colour;
    };
    struct Picture {
        std::shared_ptr<const Image> image;
        PixelRect source;
        CanvasRect target;
        Rgba tint;
        bool flipX;
        float degrees;
    };
    struct Fan {
        std::shared_ptr<const Image> image;
        std::vector<CanvasVertex> vertices;
        Rgba tint;
    };
    using Command = std::variant<Clip, NoClip, Rect, Polygon, Picture, Fan>;

    std::vector<Command> m_commands;
};

} // namespace Platform
