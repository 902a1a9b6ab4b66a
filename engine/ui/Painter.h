#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/SdlDeleter.h"
#include "platform/math/Vector2.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Colour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace UI {

class Font;
struct TextBlock;

// Draws widgets on the design canvas with an SDL renderer, taking widget-space rectangles (CanvasSpace.h).
// Keeps what is costly to make between frames: atlas textures, and one texture per distinct label text, so
// an unchanged label is not rendered again. Made once per display and used every frame.
class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Starts a frame on `renderer`; a different renderer than last time drops every texture.
    void BeginFrame(SDL_Renderer& renderer);
    // Ends the frame: textures unused for a while are let go.
    void EndFrame();

    // Limits drawing to `area` (in widget space) until the next call.
    void SetClip(const Rect& area);
    void FillRect(const Rect& area, const Colour& colour);
    // A convex polygon, in widget space.
    void FillPolygon(const std::vector<Engine::Vector2>& points, const Colour& colour);
    void FillEllipse(const Rect& bounds, const Colour& colour);
    void DrawSprite(const std::string& atlas, const std::string& sprite, const Rect& area, const Colour& tint,
        Sprite::FillDirection fill, float fillAmount, bool flipX);
    // The first `lineCount` lines of `block`; `key` tells whether the texture made last time still serves.
    // `scale` maps the font's pixels to widget space; the text hangs from the top of `area`.
    void DrawText(const Font& font, const TextBlock& block, int lineCount, const std::string& key, const Colour& colour,
        Label::Alignment alignment, const Rect& area, Engine::Vector2 scale, float alpha);

    // Label textures made so far, for tests of the cache.
    long TextRenders() const { return m_textRenders; }

private:
    struct CachedText {
        Engine::SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        long lastFrame = 0;
    };

    SDL_Texture* atlasTexture(const std::string& atlas);
    const CachedText* textTexture(const Font& font, const TextBlock& block, int lineCount, const std::string& key,
        const Colour& colour, Label::Alignment alignment);
    void drawPlaceholder(const Rect& area);
    void drawRadial(SDL_Texture& texture, const Rect& source, const Rect& area, const Colour& tint, float amount);

    SDL_Renderer* m_renderer = nullptr;
    long m_frame = 0;
    long m_textRenders = 0;
    std::map<std::string, Engine::SdlPtr<SDL_Texture>> m_atlases;
    std::map<std::string, CachedText> m_texts;
};

} // namespace UI
