#include "engine/ui/Painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Resources.h"
#include "engine/ui/AtlasLibrary.h"
#include "platform/fonts/Font.h"
#include "engine/ui/TextLayout.h"

namespace UI {
namespace {

// Textures of labels not drawn for this many frames are let go.
constexpr long TextKeepFrames = 300;
constexpr int EllipseSegments = 40;

SDL_FRect toCanvas(const Rect& area)
{
    const Engine::Vector2 topLeft = WorldToCanvas({area.xMin, area.yMax});
    return {topLeft.x, topLeft.y, area.Width(), area.Height()};
}

SDL_Vertex vertex(Engine::Vector2 world, const SDL_Color& colour, SDL_FPoint uv = {0, 0})
{
    const Engine::Vector2 p = WorldToCanvas(world);
    return {{p.x, p.y}, colour, uv};
}

SDL_Color sdlColour(const Colour& c)
{
    return {c.Byte(c.r), c.Byte(c.g), c.Byte(c.b), c.Byte(c.a)};
}

std::vector<int> fanIndices(int outerPoints)
{
    std::vector<int> indices;
    for (int i = 1; i + 1 <= outerPoints; ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    return indices;
}

// Where the ray from the centre of `area` at `angle` (clockwise from straight up) leaves it.
Engine::Vector2 rimPoint(const Rect& area, float angle)
{
    const float cx = (area.xMin + area.xMax) / 2;
    const float cy = (area.yMin + area.yMax) / 2;
    const float dx = std::sin(angle);
    const float dy = std::cos(angle);
    const float hx = area.Width() / 2;
    const float hy = area.Height() / 2;
    const float tx = dx == 0 ? 1e9f : hx / std::abs(dx);
    const float ty = dy == 0 ? 1e9f : hy / std::abs(dy);
    const float t = std::min(tx, ty);
    return {cx + dx * t, cy + dy * t};
}

} // namespace

Painter::Painter() = default;
Painter::~Painter() = default;

void Painter::BeginFrame(SDL_Renderer& renderer)
{
    if (m_renderer != &renderer) {
        m_atlases.clear();
        m_texts.clear();
        m_renderer = &renderer;
    }
    ++m_frame;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void Painter::EndFrame()
{
    SDL_RenderSetClipRect(m_renderer, nullptr);
    std::erase_if(m_texts, [this](const auto& entry) { return entry.second.lastFrame < m_frame - TextKeepFrames; });
}

void Painter::SetClip(const Rect& area)
{
    const SDL_FRect r = toCanvas(area);
    const SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
        static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

void Painter::FillRect(const Rect& area, const Colour& colour)
{
    const SDL_Color c = sdlColour(colour);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect r = toCanvas(area);
    SDL_RenderFillRectF(m_renderer, &r);
}

void Painter::FillPolygon(const std::vector<Engine::Vector2>& points, const Colour& colour)
{
    if (points.size() < 3) {
        return;
    }
    const SDL_Color c = sdlColour(colour);
    std::vector<SDL_Vertex> vertices;
    for (const Engine::Vector2& p : points) {
        vertices.push_back(vertex(p, c));
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
        static_cast<int>(indices.size()));
}

void Painter::FillEllipse(const Rect& bounds, const Colour& colour)
{
    std::vector<Engine::Vector2> points;
    const float cx = (bounds.xMin + bounds.xMax) / 2;
    const float cy = (bounds.yMin + bounds.yMax) / 2;
    for (int i = 0; i < EllipseSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / EllipseSegments;
        points.push_back({cx + bounds.Width() / 2 * std::cos(angle), cy + bounds.Height() / 2 * std::sin(angle)});
    }
    FillPolygon(points, colour);
}

void Painter::DrawSprite(const std::string& atlas, const std::string& sprite, const Rect& area, const Colour& tint,
    Sprite::FillDirection fill, float fillAmount, bool flipX)
{
    const auto frame = AtlasLibrary::Instance().Find(atlas, sprite);
    SDL_Texture* texture = frame ? atlasTexture(atlas) : nullptr;
    if (texture == nullptr) {
        drawPlaceholder(area);
        return;
    }
    const SDL_Color c = sdlColour(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    Rect source{static_cast<float>(frame->x), static_cast<float>(frame->y), static_cast<float>(frame->x + frame->width),
        static_cast<float>(frame->y + frame->height)};
    Rect target = area;
    switch (fill) {
    case Sprite::FillDirection::None:
        break;
    case Sprite::FillDirection::Horizontal:
        source.xMax = source.xMin + source.Width() * fillAmount;
        target.xMax = target.xMin + target.Width() * fillAmount;
        break;
    case Sprite::FillDirection::Vertical:
        // Source rows count down from the top of the image; the fill grows up from the bottom.
        source.yMin = source.yMax - source.Height() * fillAmount;
        target.yMax = target.yMin + target.Height() * fillAmount;
        break;
    case Sprite::FillDirection::Radial360:
        drawRadial(*texture, source, area, tint, fillAmount);
        return;
    }
    if (target.IsEmpty()) {
        return;
    }
    const SDL_Rect src{static_cast<int>(source.xMin), static_cast<int>(source.yMin),
        std::max(1, static_cast<int>(std::lround(source.Width()))),
        std::max(1, static_cast<int>(std::lround(source.Height())))};
    const SDL_FRect dst = toCanvas(target);
    SDL_RenderCopyExF(m_renderer, texture, &src, &dst, 0, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Painter::drawRadial(SDL_Texture& texture, const Rect& source, const Rect& area, const Colour& tint, float amount)
{
    if (amount <= 0) {
        return;
    }
    int textureWidth = 1;
    int textureHeight = 1;
    SDL_QueryTexture(&texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const auto uvOf = [&](Engine::Vector2 p) {
        const float u = (p.x - area.xMin) / area.Width();
        const float v = (area.yMax - p.y) / area.Height();
        return SDL_FPoint{(source.xMin + u * source.Width()) / static_cast<float>(textureWidth),
            (source.yMin + v * source.Height()) / static_cast<float>(textureHeight)};
    };
    const SDL_Color c = sdlColour(tint);
    const Engine::Vector2 centre{(area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2};
    std::vector<SDL_Vertex> vertices{vertex(centre, c, uvOf(centre))};
    const int steps = std::max(2, static_cast<int>(std::ceil(amount * 72)));
    for (int i = 0; i <= steps; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * amount * static_cast<float>(i) / static_cast<float>(steps);
        const Engine::Vector2 p = rimPoint(area, angle);
        vertices.push_back(vertex(p, c, uvOf(p)));
    }
    const std::vector<int> indices = fanIndices(static_cast<int>(vertices.size()) - 1);
    SDL_RenderGeometry(m_renderer, &texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
        static_cast<int>(indices.size()));
}

void Painter::DrawText(const Font& font, const TextBlock& block, int lineCount, const std::string& key,
    const Colour& colour, Label::Alignment alignment, const Rect& area, Engine::Vector2 scale, float alpha)
{
    const CachedText* text = textTexture(font, block, lineCount, key, colour, alignment);
    if (text == nullptr) {
        return;
    }
    SDL_SetTextureAlphaMod(text->texture.get(), Colour{}.Byte(alpha));
    const float width = static_cast<float>(text->width) * scale.x;
    const float height = static_cast<float>(text->height) * scale.y;
    float x = area.xMin;
    if (alignment == Label::Alignment::Center) {
        x = (area.xMin + area.xMax - width) / 2;
    } else if (alignment == Label::Alignment::Right) {
        x = area.xMax - width;
    }
    const SDL_FRect dst = toCanvas({x, area.yMax - height, x + width, area.yMax});
    SDL_RenderCopyF(m_renderer, text->texture.get(), nullptr, &dst);
}

const Painter::CachedText* Painter::textTexture(const Font& font, const TextBlock& block, int lineCount,
    const std::string& key, const Colour& colour, Label::Alignment alignment)
{
    const std::string fullKey = key + '\n' + std::to_string(lineCount);
    if (auto it = m_texts.find(fullKey); it != m_texts.end()) {
        it->second.lastFrame = m_frame;
        return &it->second;
    }
    const int width = block.width;
    const int height = block.lineHeight * lineCount;
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    Engine::SdlPtr<SDL_Surface> canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) {
        return nullptr;
    }
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    const int primaryAscent = TTF_FontAscent(font.Handle(0));
    for (int i = 0; i < lineCount; ++i) {
        const TextLine& line = block.lines[static_cast<std::size_t>(i)];
        int offset = 0;
        if (alignment == Label::Alignment::Center) {
            offset = (width - line.width) / 2;
        } else if (alignment == Label::Alignment::Right) {
            offset = width - line.width;
        }
        for (const TextPiece& piece : line.pieces) {
            const Colour shown = piece.colour.value_or(Colour{colour.r, colour.g, colour.b, 1});
            TTF_Font* face = font.Handle(piece.face);
            Engine::SdlPtr<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(face, piece.text.c_str(), sdlColour(shown)));
            if (!glyphs) {
                continue;
            }
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
            SDL_Rect at{offset + piece.x, i * block.lineHeight + primaryAscent - TTF_FontAscent(face), 0, 0};
            SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &at);
        }
    }
    Engine::SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(m_renderer, canvas.get()));
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ++m_textRenders;
    CachedText& cached = m_texts[fullKey];
    cached = {std::move(texture), width, height, m_frame};
    return &cached;
}

SDL_Texture* Painter::atlasTexture(const std::string& atlas)
{
    if (const auto it = m_atlases.find(atlas); it != m_atlases.end()) {
        return it->second.get();
    }
    SDL_Texture* texture = nullptr;
    if (const auto* bytes = Engine::Resources::LoadBytes(AtlasLibrary::ImagePath(atlas))) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        texture = IMG_LoadTexture_RW(m_renderer, stream, 1);
    }
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return m_atlases.emplace(atlas, Engine::SdlPtr<SDL_Texture>(texture)).first->second.get();
}

void Painter::drawPlaceholder(const Rect& area)
{
    constexpr int Cells = 4;
    const float w = area.Width() / Cells;
    const float h = area.Height() / Cells;
    for (int y = 0; y < Cells; ++y) {
        for (int x = 0; x < Cells; ++x) {
            const bool magenta = (x + y) % 2 == 0;
            const float x0 = area.xMin + w * static_cast<float>(x);
            const float y0 = area.yMin + h * static_cast<float>(y);
            FillRect({x0, y0, x0 + w, y0 + h}, magenta ? Colour{1, 0, 1, 1} : Colour{0.1f, 0.1f, 0.1f, 1});
        }
    }
}

} // namespace UI
