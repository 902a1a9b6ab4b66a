/*
 * Draws shapes, sprites and text on the canvas, taking areas in y-up widget space and converting
 * them just before the canvas call. BeginFrame supplies the canvas and so comes before drawing;
 * EndFrame drops cached pages and text pictures that have gone unused. Atlas pages reach one
 * shared cache in three ways: on demand while drawing, in groups through Announce and
 * LoadAnnounced, or spread over frames by the function PrepareScene returns. The turn from SetTurn
 * applies to everything drawn until it is set again or the next frame begins.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/TextLayout.h"
#include "platform/fonts/Font.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Image.h"

namespace UI {
namespace {

// Atlas pages and pictures of labels not drawn for this many frames are let go: the pages a scene shows stay,
// those of a scene left go soon after.
constexpr long KeepFrames = 300;
// One corner every 9 degrees.
constexpr int EllipseSegments = 40;
// Enough to keep the cores busy, few enough that their decoded pixels wait for the canvas only briefly.
constexpr std::size_t PagesDecodedTogether = 8;
// What a waiting scene's preparation may spend a frame readying its pages on the canvas.
constexpr std::chrono::milliseconds ReadyingPerFrame{8};

Platform::CanvasRect toCanvas(const Rect& area)
{
    // With y up, the top-left corner is (xMin, yMax). An area from (-720, 340) to (-620, 380)
    // becomes x 0, y 0, width 100, height 40.
    const Engine::Vector2 topLeft = WorldToCanvas({area.xMin, area.yMax});
    return {topLeft.x, topLeft.y, area.Width(), area.Height()};
}

Platform::Rgba bytes(const Colour& c)
{
    return {c.Byte(c.r), c.Byte(c.g), c.Byte(c.b), c.Byte(c.a)};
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
    // The nearer pair of sides decides. In an area of 100 x 40, the ray at 45 degrees would need
    // about 70.7 to reach the right side but only 28.3 to reach the top, so it leaves 20 right of
    // and 20 above the centre. The huge value rules out sides the ray runs parallel to.
    const float tx = dx == 0 ? 1e9f : hx / std::abs(dx);
    const float ty = dy == 0 ? 1e9f : hy / std::abs(dy);
    const float t = std::min(tx, ty);
    return {cx + dx * t, cy + dy * t};
}

} // namespace

Painter::Painter() = default;
Painter::~Painter() = default;

void Painter::BeginFrame(Platform::Canvas& canvas)
{
    m_canvas = &canvas;
    m_turn = {};
    // Cache entries are stamped with this count when they are used, and EndFrame judges their age
    // by it.
    ++m_frame;
}

void Painter::EndFrame()
{
    m_canvas->ClearClip();
    // An entry last used in frame 100 survives the end of frame 400 and goes at the end of frame
    // 401.
    const auto unused = [this](const auto& entry) { return entry.second.lastFrame < m_frame - KeepFrames; };
    std::erase_if(m_pages, unused);
    std::erase_if(m_texts, unused);
    m_pictures.EndFrame();
}

void Painter::SetClip(const Rect& area)
{
    const Platform::CanvasRect r = toCanvas(area);
    m_canvas->SetClip({static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
        static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))});
}

void Painter::SetTurn(float degrees, Engine::Vector2 pivot)
{
    if (degrees == 0) {
        m_turn = {};
        return;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // The sine and cosine are worked out once here, as turned() needs them for each point.
    m_turn = {degrees, std::cos(radians), std::sin(radians), pivot};
}

Engine::Vector2 Painter::turned(Engine::Vector2 point) const
{
    const float x = point.x - m_turn.pivot.x;
    const float y = point.y - m_turn.pivot.y;
    // Counter-clockwise with y up: at 90 degrees about (10, 0), the point (15, 0) goes to (10, 5).
    return {m_turn.pivot.x + m_turn.cos * x - m_turn.sin * y, m_turn.pivot.y + m_turn.sin * x + m_turn.cos * y};
}

void Painter::FillRect(const Rect& area, const Colour& colour)
{
    if (m_turn.degrees != 0) {
        // The corners go in unturned, because FillPolygon applies the turn itself; turning them
        // here would turn them twice.
        FillPolygon(
            {{area.xMin, area.yMin}, {area.xMax, area.yMin}, {area.xMax, area.yMax}, {area.xMin, area.yMax}}, colour);
        return;
    }
    m_canvas->FillRect(toCanvas(area), bytes(colour));
}

void Painter::FillPolygon(const std::vector<Engine::Vector2>& points, const Colour& colour)
{
    if (points.size() < 3) {
        return;
    }
    std::vector<Engine::Vector2> onCanvas;
    onCanvas.reserve(points.size());
    for (const Engine::Vector2& p : points) {
        // The turn is defined in widget space, so it has to come before the conversion flips y.
        onCanvas.push_back(WorldToCanvas(m_turn.degrees != 0 ? turned(p) : p));
    }
    m_canvas->FillPolygon(onCanvas, bytes(colour));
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

// Finds the sprite's place on its atlas page and draws that part, cut down by the fill. A sprite
// or page that cannot be had is drawn as a placeholder. fillAmount is a share from 0 to 1 and is
// used as given.
void Painter::DrawSprite(const std::string& atlas, const std::string& sprite, const Rect& area, const Colour& tint,
    Sprite::FillDirection fill, float fillAmount, bool flipX)
{
    const auto frame = AtlasLibrary::Instance().Find(atlas, sprite);
    // A named empty pointer lets the reference below bind to either choice without copying the
    // shared pointer.
    const std::shared_ptr<const Platform::Image> none;
    const std::shared_ptr<const Platform::Image>& image = frame ? atlasPage(atlas, frame->page) : none;
    if (!image) {
        drawPlaceholder(area);
        return;
    }
    Rect source{static_cast<float>(frame->x), static_cast<float>(frame->y), static_cast<float>(frame->x + frame->width),
        static_cast<float>(frame->y + frame->height)};
    Rect target = area;
    switch (fill) {
    case Sprite::FillDirection::None:
        break;
    case Sprite::FillDirection::Horizontal:
        // Source and target are cut by the same share, so the picture is cropped and not squeezed:
        // at 0.25, a sprite 200 pixels wide drawn 100 wide shows its first 50 pixels across 25.
        source.xMax = source.xMin + source.Width() * fillAmount;
        target.xMax = target.xMin + target.Width() * fillAmount;
        break;
    case Sprite::FillDirection::Vertical:
        // Source rows count down from the top of the image; the fill grows up from the bottom.
        source.yMin = source.yMax - source.Height() * fillAmount;
        target.yMax = target.yMin + target.Height() * fillAmount;
        break;
    case Sprite::FillDirection::Radial360:
        // The radial fill gets the whole source and area, as it cuts its own shape out of them.
        drawRadial(image, source, area, tint, fillAmount);
        return;
    }
    // A fill of 0 ends here; the minimum of one source pixel below would otherwise still ask for
    // something to draw.
    if (target.IsEmpty()) {
        return;
    }
    const Platform::PixelRect pixels{static_cast<int>(source.xMin), static_cast<int>(source.yMin),
        std::max(1, static_cast<int>(std::lround(source.Width()))),
        std::max(1, static_cast<int>(std::lround(source.Height())))};
    drawImage(image, pixels, target, tint, flipX);
}

void Painter::drawImage(const std::shared_ptr<const Platform::Image>& image, const Platform::PixelRect& source,
    const Rect& target, const Colour& tint, bool flipX)
{
    if (m_turn.degrees == 0) {
        m_canvas->DrawImage(image, source, toCanvas(target), bytes(tint), flipX, 0);
        return;
    }
    // The canvas turns a picture about its own centre, so the centre is carried round the pivot first; the
    // canvas counts clockwise with y down.
    const Engine::Vector2 centre = turned({(target.xMin + target.xMax) / 2, (target.yMin + target.yMax) / 2});
    const float halfWidth = target.Width() / 2;
    const float halfHeight = target.Height() / 2;
    m_canvas->DrawImage(image, source,
        toCanvas({centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight}),
        bytes(tint), flipX, -m_turn.degrees);
}

void Painter::DrawImageQuad(const std::shared_ptr<const Platform::Image>& image, const Platform::PixelRect& source,
    const std::array<Engine::Vector2, 4>& corners, const Colour& tint)
{
    const auto left = static_cast<float>(source.x);
    const auto top = static_cast<float>(source.y);
    const auto right = static_cast<float>(source.x + source.width);
    const auto bottom = static_cast<float>(source.y + source.height);
    // Corner i takes image point i, so the corners must come as top left, top right, bottom right,
    // bottom left. Another order mirrors or twists the picture.
    const std::array<Engine::Vector2, 4> imagePoints{
        Engine::Vector2{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    std::vector<Platform::CanvasVertex> vertices;
    vertices.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices.push_back({WorldToCanvas(m_turn.degrees != 0 ? turned(corners[i]) : corners[i]), imagePoints[i]});
    }
    m_canvas->DrawImageFan(image, vertices, bytes(tint));
}

void Painter::drawRadial(const std::shared_ptr<const Platform::Image>& image, const Rect& source, const Rect& area,
    const Colour& tint, float amount)
{
    if (amount <= 0) {
        return;
    }
    // Pairs a point of the area with its point in the image; v counts down from yMax because image
    // rows do. The image point comes from the unturned position and only the canvas point is
    // turned, so the picture turns along with its shape.
    const auto corner = [&](Engine::Vector2 p) {
        const float u = (p.x - area.xMin) / area.Width();
        const float v = (area.yMax - p.y) / area.Height();
        return Platform::CanvasVertex{WorldToCanvas(m_turn.degrees != 0 ? turned(p) : p),
            {source.xMin + u * source.Width(), source.yMin + v * source.Height()}};
    };
    const Engine::Vector2 centre{(area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2};
    std::vector<Platform::CanvasVertex> vertices{corner(centre)};
    // Steps of about 5 degrees: a quarter fill takes 18, giving 19 rim points after the centre,
    // from straight up round to the right. Very small fills still get two steps.
    const int steps = std::max(2, static_cast<int>(std::ceil(amount * 72)));
    for (int i = 0; i <= steps; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * amount * static_cast<float>(i) / static_cast<float>(steps);
        vertices.push_back(corner(rimPoint(area, angle)));
    }
    m_canvas->DrawImageFan(image, vertices, bytes(tint));
}

// Draws the label's text as one picture, hung from the top of the area. The alignment is used
// twice: here it places the whole picture, while textImage uses it to place each line inside the
// picture.
void Painter::DrawText(const Font& font, const TextBlock& block, int lineCount, const std::string& key,
    const Colour& colour, Label::Alignment alignment, const Rect& area, Engine::Vector2 scale, float alpha)
{
    const CachedImage* text = textImage(font, block, lineCount, key, colour, alignment);
    if (text == nullptr) {
        return;
    }
    const int imageWidth = text->image->Width();
    const int imageHeight = text->image->Height();
    const float width = static_cast<float>(imageWidth) * scale.x;
    const float height = static_cast<float>(imageHeight) * scale.y;
    float x = area.xMin;
    // In an area from 0 to 200, a picture 120 wide at scale 0.5 takes 60, so x is 70 when centred
    // and 140 when right-aligned.
    if (alignment == Label::Alignment::Center) {
        x = (area.xMin + area.xMax - width) / 2;
    } else if (alignment == Label::Alignment::Right) {
        x = area.xMax - width;
    }
    // The picture already holds its text colours, so the tint is white and carries only the alpha.
    drawImage(text->image, {0, 0, imageWidth, imageHeight}, {x, area.yMax - height, x + width, area.yMax},
        {1, 1, 1, alpha}, false);
}

const Painter::CachedImage* Painter::textImage(const Font& font, const TextBlock& block, int lineCount,
    const std::string& key, const Colour& colour, Label::Alignment alignment)
{
    // The label's key leaves out the line count, yet a clamped label of another height shows
    // another number of lines.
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
    std::vector<Font::Run> runs;
    for (int i = 0; i < lineCount; ++i) {
        // lineCount must not exceed the block's lines; Label::Draw limits it to them.
        const TextLine& line = block.lines[static_cast<std::size_t>(i)];
        int offset = 0;
        if (alignment == Label::Alignment::Center) {
            // A line of 60 in a block of 100 starts at 20 when centred and at 40 when
            // right-aligned.
            offset = (width - line.width) / 2;
        } else if (alignment == Label::Alignment::Right) {
            offset = width - line.width;
        }
        for (const TextPiece& piece : line.pieces) {
            // A colour from the markup wins over the label's. The label's colour goes in opaque,
            // so a fading label can reuse one picture at each alpha.
            const Colour shown = piece.colour.value_or(Colour{colour.r, colour.g, colour.b, 1});
            runs.push_back({piece.text, piece.face, bytes(shown), offset + piece.x, i * block.lineHeight});
        }
    }
    auto image = font.Render(width, height, runs);
    if (!image) {
        // A failed rendering is not cached, so the next draw tries again.
        return nullptr;
    }
    ++m_textRenders;
    CachedImage& cached = m_texts[fullKey];
    cached = {std::move(image), m_frame};
    return &cached;
}

void Painter::Announce(const std::string& atlas, const std::string& sprite)
{
    // Only notes the page, without loading it. A sprite that is not found is passed over here and
    // gets its placeholder when drawn.
    if (const auto frame = AtlasLibrary::Instance().Find(atlas, sprite)) {
        m_announcedPages.emplace(atlas, frame->page);
    }
}

void Painter::LoadAnnounced()
{
    std::vector<std::pair<std::string, int>> pages;
    std::vector<std::vector<std::uint8_t>> files;
    // Decodes the gathered files together and puts them in the cache. pages[i] names the image of
    // files[i], so the two lists are filled and cleared together.
    const auto decode = [&] {
        std::vector<std::shared_ptr<const Platform::Image>> images = Platform::Image::DecodeAll(files);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            m_canvas->Prepare(images[i]);
            m_pages.emplace(std::move(pages[i]), CachedImage{std::move(images[i]), m_frame});
        }
        pages.clear();
        files.clear();
    };
    for (const auto& [atlas, page] : m_announcedPages) {
        if (m_pages.contains({atlas, page})) {
            continue;
        }
        // A page without a file enters neither list, which keeps the pairs matched; atlasPage asks
        // for it again when it is drawn.
        if (auto bytes = pageFile(atlas, page)) {
            pages.emplace_back(atlas, page);
            files.push_back(std::move(*bytes));
        }
        if (pages.size() == PagesDecodedTogether) {
            decode();
        }
    }
    // Takes the rest: 20 pages are decoded as 8, 8 and 4.
    decode();
    m_announcedPages.clear();
}

// Reads the files of the pages the scene will show and returns a function that does the remaining
// work in steps. Call it once a frame until it returns true. It holds a pointer to this painter,
// which must outlive it.
std::function<bool()> Painter::PrepareScene(const Engine::Scene& scene)
{
    // The drawing pass announces and loads within its frame; this runs between frames.
    m_announcedPages.clear();
    for (const Engine::GameObject* object : scene.Objects()) {
        if (!object->ActiveInHierarchy()) {
            continue;
        }
        for (const Widget* widget : object->GetComponents<Widget>()) {
            if (widget->IsEnabled()) {
                widget->AnnounceSprites(*this);
            }
        }
    }
    auto pages = std::make_shared<ScenePages>();
    for (const PageKey& key : m_announcedPages) {
        // Pages already in the cache are listed too, so that takeIn keeps them from being dropped
        // during the wait.
        pages->keys.push_back(key);
        if (m_pages.contains(key)) {
            continue;
        }
        if (auto bytes = pageFile(key.first, key.second)) {
            pages->files.emplace_back(key, std::move(*bytes));
        }
    }
    // Left in place, these would be loaded by the next LoadAnnounced within a single frame.
    m_announcedPages.clear();
    // A std::function is copyable, so its copies share one preparation state.
    return [this, pages] { return takeIn(*pages); };
}

// One step of the preparation: collect a finished group, start decoding the next, ready some pages
// on the canvas and keep the scene's pages fresh. It does not wait for a decode still under way.
bool Painter::takeIn(ScenePages& pages)
{
    const bool decoded
        = !pages.images.valid() || pages.images.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (decoded && pages.images.valid()) {
        // get() leaves the future invalid, which is how the end of this function sees that no
        // decoding is under way.
        std::vector<std::shared_ptr<const Platform::Image>> images = pages.images.get();
        for (std::size_t i = 0; i < pages.decoding.size(); ++i) {
            // A page drawn meanwhile was loaded by its frame.
            if (m_pages.try_emplace(std::move(pages.decoding[i]), CachedImage{images[i], m_frame}).second) {
                // The cache holds its own share of the image, so this one can be moved on.
                pages.unready.push_back(std::move(images[i]));
            }
        }
        pages.decoding.clear();
    }
    // A few at a time, so the decoded pixels wait for the canvas only briefly.
    if (decoded && !pages.files.empty()) {
        std::vector<std::vector<std::uint8_t>> files;
        while (!pages.files.empty() && files.size() < PagesDecodedTogether) {
            // Names and files are taken in the same order, since the images are matched to the
            // names by index when they arrive.
            pages.decoding.push_back(std::move(pages.files.back().first));
            files.push_back(std::move(pages.files.back().second));
            pages.files.pop_back();
        }
        pages.images = Platform::Image::DecodeAllLater(std::move(files));
    }
    const auto start = std::chrono::steady_clock::now();
    // The time is checked between pages, so a page begun within the limit is finished even if it
    // runs past it.
    while (!pages.unready.empty() && std::chrono::steady_clock::now() - start < ReadyingPerFrame) {
        // Before the first frame there is no canvas yet: that frame readies them as it draws them.
        if (m_canvas != nullptr) {
            m_canvas->Prepare(pages.unready.back());
        }
        pages.unready.pop_back();
    }
    for (const PageKey& key : pages.keys) {
        if (const auto it = m_pages.find(key); it != m_pages.end()) {
            // Without this stamp, EndFrame would drop pages loaded early in a long wait before the
            // scene first draws them.
            it->second.lastFrame = m_frame;
        }
    }
    // Files still to be decoded need no test of their own: while some are left, the step above has
    // a group decoding, so the future is valid.
    return !pages.images.valid() && pages.unready.empty();
}

const std::shared_ptr<const Platform::Image>& Painter::atlasPage(const std::string& atlas, int page)
{
    auto key = std::make_pair(atlas, page);
    if (const auto it = m_pages.find(key); it != m_pages.end()) {
        it->second.lastFrame = m_frame;
        return it->second.image;
    }
    const auto bytes = pageFile(atlas, page);
    auto image = bytes ? Platform::Image::Decode(*bytes) : nullptr;
    // A page that could not be had is stored as null, so it is not read again on every draw; like
    // other entries, it goes once it has been unused long enough.
    return m_pages.emplace(std::move(key), CachedImage{std::move(image), m_frame}).first->second.image;
}

std::optional<std::vector<std::uint8_t>> Painter::pageFile(const std::string& atlas, int page)
{
    try {
        return Engine::Resources::LoadBytes(AtlasLibrary::Instance().PagePath(atlas, page));
    } catch (const Engine::PackageDamaged& e) {
        // If this call returns, the page counts as missing. Other exceptions pass through to the
        // caller.
        AtlasLibrary::StopOnDamagedArt(e);
        return std::nullopt;
    }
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
            // Going through FillRect makes the chequered cells follow the current turn. An area of
            // 100 x 40 gets cells of 25 x 10, starting with magenta at the bottom left.
            FillRect({x0, y0, x0 + w, y0 + h}, magenta ? Colour{1, 0, 1, 1} : Colour{0.1f, 0.1f, 0.1f, 1});
        }
    }
}

} // namespace UI
