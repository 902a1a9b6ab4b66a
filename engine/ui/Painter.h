#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Colour.h"
#include "engine/ui/Label.h"
#include "engine/ui/PictureStore.h"
#include "engine/ui/Sprite.h"
#include "platform/math/Vector2.h"

namespace Engine {
class Scene;
}

namespace Platform {
class Canvas;
class Image;
struct PixelRect;
} // namespace Platform

namespace UI {

class Font;
struct TextBlock;

// Draws widgets on the display's canvas, taking widget-space rectangles (CanvasSpace.h). Keeps what is costly
// to make between frames while it is drawn: the atlas pages, each loaded when one of its sprites is first drawn,
// and one rendered picture per distinct label text, so an unchanged label is not rendered again. Made once per
// display and used every frame.
class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Starts a frame on `canvas`.
    void BeginFrame(Platform::Canvas& canvas);
    // Ends the frame: atlas pages, text pictures and drawers' pictures unused for a while are let go.
    void EndFrame();

    // Limits drawing to `area` (in widget space) until the next call. Clips stay upright whatever the turn.
    void SetClip(const Rect& area);
    // Turns what is drawn from now on by `degrees` counter-clockwise about `pivot` (widget space), until the
    // next call or frame; at 0 drawing costs what it always did.
    void SetTurn(float degrees, Engine::Vector2 pivot);
    void FillRect(const Rect& area, const Colour& colour);
    // A convex polygon, in widget space.
    void FillPolygon(const std::vector<Engine::Vector2>& points, const Colour& colour);
    void FillEllipse(const Rect& bounds, const Colour& colour);
    void DrawSprite(const std::string& atlas, const std::string& sprite, const Rect& area, const Colour& tint,
        Sprite::FillDirection fill, float fillAmount, bool flipX);
    // The region `source` of `image` laid on the parallelogram whose corners (widget space) show the region's
    // top left, top right, bottom right and bottom left: turned, stretched or mirrored at once.
    void DrawImageQuad(const std::shared_ptr<const Platform::Image>& image, const Platform::PixelRect& source,
        const std::array<Engine::Vector2, 4>& corners, const Colour& tint);
    // A sprite this frame will draw: LoadAnnounced, within the frame, loads the pages of those announced since it
    // last ran that are not loaded yet, decoding a few at a time side by side and readying each on the canvas, so
    // a new scene's first frame neither waits for each in turn nor holds all their pixels at once. A sprite drawn
    // unannounced loads its page when drawn.
    void Announce(const std::string& atlas, const std::string& sprite);
    void LoadAnnounced();
    // Starts decoding, on other threads, the atlas pages the sprites of `scene` show (a scene built and waiting to
    // show), and returns what takes them in as they come and readies them on the canvas a few at a time, telling
    // whether all are in. While it is asked, once a frame, the scene's pages are kept. So the frame a new scene
    // shows in decodes next to nothing.
    std::function<bool()> PrepareScene(const Engine::Scene& scene);
    // The first `lineCount` lines of `block`; `key` tells whether the picture made last time still serves.
    // `scale` maps the font's pixels to widget space; the text hangs from the top of `area`.
    void DrawText(const Font& font, const TextBlock& block, int lineCount, const std::string& key, const Colour& colour,
        Label::Alignment alignment, const Rect& area, Engine::Vector2 scale, float alpha);

    // What drawers painted to draw again; kept for as long as the painter.
    PictureStore& Pictures() { return m_pictures; }

    // Label pictures rendered so far, and atlas pages held now, for tests of the caches.
    long TextRenders() const { return m_textRenders; }
    std::size_t AtlasPagesHeld() const { return m_pages.size(); }

private:
    using PageKey = std::pair<std::string, int>;
    struct ScenePages {
        std::vector<PageKey> keys;
        // Read, not decoded yet, and decoding now.
        std::vector<std::pair<PageKey, std::vector<std::uint8_t>>> files;
        std::vector<PageKey> decoding;
        std::future<std::vector<std::shared_ptr<const Platform::Image>>> images;
        // Decoded, waiting to be readied on the canvas.
        std::vector<std::shared_ptr<const Platform::Image>> unready;
    };
    // An atlas page or a label's text.
    struct CachedImage {
        std::shared_ptr<const Platform::Image> image;
        long lastFrame = 0;
    };

    struct Turn {
        float degrees = 0;
        float cos = 1;
        float sin = 0;
        Engine::Vector2 pivot;
    };

    Engine::Vector2 turned(Engine::Vector2 point) const;
    void drawImage(const std::shared_ptr<const Platform::Image>& image, const Platform::PixelRect& source,
        const Rect& target, const Colour& tint, bool flipX);
    // Null when the page cannot be read.
    const std::shared_ptr<const Platform::Image>& atlasPage(const std::string& atlas, int page);
    // Nothing when the page file is missing or damaged (which stops the game).
    static std::optional<std::vector<std::uint8_t>> pageFile(const std::string& atlas, int page);
    const CachedImage* textImage(const Font& font, const TextBlock& block, int lineCount, const std::string& key,
        const Colour& colour, Label::Alignment alignment);
    void drawPlaceholder(const Rect& area);
    bool takeIn(ScenePages& pages);
    void drawRadial(const std::shared_ptr<const Platform::Image>& image, const Rect& source, const Rect& area,
        const Colour& tint, float amount);

    Platform::Canvas* m_canvas = nullptr;
    Turn m_turn;
    long m_frame = 0;
    long m_textRenders = 0;
    std::map<PageKey, CachedImage> m_pages;
    std::set<PageKey> m_announcedPages;
    std::map<std::string, CachedImage> m_texts;
    PictureStore m_pictures;
};

} // namespace UI
