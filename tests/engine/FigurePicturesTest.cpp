// An outfitted figure is drawn from pictures of its pieces, painted once and laid along its bones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonFigure.h"
#include "engine/ui/Painter.h"
#include "platform/graphics/Canvas.h"

namespace {

// Notes what is drawn on it: how many shapes are filled, and which picture is laid where.
class NotingCanvas final : public Platform::Canvas {
public:
    // The picture pointer serves only to tell pictures apart and does not keep them alive. The
    // corner is the position of the fan's first vertex, and alpha comes from the tint.
    struct Laid {
        const Platform::Image* picture;
        Engine::Vector2 corner;
        int alpha;
    };

    void SetClip(const Platform::PixelRect&) override { }
    void ClearClip() override { }
    void FillRect(const Platform::CanvasRect&, Platform::Rgba) override { ++fills; }
    void FillPolygon(const std::vector<Engine::Vector2>&, Platform::Rgba) override { ++fills; }
    // Pictures drawn this way are not noted; only fans count as laid.
    void DrawImage(const std::shared_ptr<const Platform::Image>&, const Platform::PixelRect&,
        const Platform::CanvasRect&, Platform::Rgba, bool, float) override
    {
    }
    void DrawImageFan(const std::shared_ptr<const Platform::Image>& image,
        const std::vector<Platform::CanvasVertex>& vertices, Platform::Rgba tint) override
    {
        // Reads the first vertex, so a fan must have at least one.
        laid.push_back({image.get(), vertices.front().position, tint.a});
    }

    int fills = 0;
    std::vector<Laid> laid;
};

// The painter holds the kept pictures, so frames drawn through the same Field share them, and a
// new Field starts with none.
struct Field {
    std::shared_ptr<const Skeletal::SkeletonData> data = Skeletal::SkeletonData::Parse("Knight", R"({
      "figure": "outfitted", "size": [120, 180],
      "gear": {"weapon": "sword", "offhand": "shield", "head": "plumedhelmet", "back": "cape"},
      "skins": {"a": {"body": "#E0533D", "head": "#F6D2B0", "accent": "#C62828", "glow": "#FFD54F90"}},
      "animations": {}})");
    UI::Painter painter;

    // Each call is one full painter frame on a new canvas, so the result holds that frame's
    // drawing alone. The frame is ended before the canvas is returned.
    NotingCanvas Frame(const std::string& motion, float phase)
    {
        NotingCanvas canvas;
        painter.BeginFrame(canvas);
        const Skeletal::SkeletonFigure figure{
            data->GetFigure(), data->Atlas(), *data->FindSkin("a"), motion, phase, false, 0.5f};
        figure.Draw(painter, {-60, -90, 60, 90}, UI::Colour::White(), 1);
        painter.EndFrame();
        return canvas;
    }
};

bool samePictures(const NotingCanvas& a, const NotingCanvas& b)
{
    // The form with both end iterators also gives false when the two lists differ in length.
    // Corners and alpha are left out of the comparison.
    return std::equal(a.laid.begin(), a.laid.end(), b.laid.begin(), b.laid.end(),
        [](const auto& x, const auto& y) { return x.picture == y.picture; });
}

} // namespace

TEST(FigurePictures, PiecesArePaintedOnceAndLaidAgainWhereverTheirBonesGo)
{
    Field field;
    const NotingCanvas first = field.Frame("idle", 0.25f);
    EXPECT_EQ(first.fills, 0) << "no shape is filled";
    ASSERT_GT(first.laid.size(), 8u);
    const std::size_t painted = field.painter.Pictures().Kept();

    const NotingCanvas again = field.Frame("idle", 0.25f);
    EXPECT_TRUE(samePictures(first, again));
    EXPECT_EQ(field.painter.Pictures().Kept(), painted) << "nothing new is painted";

    const NotingCanvas striding = field.Frame("walk", 0.3f);
    const auto reused = std::count_if(striding.laid.begin(), striding.laid.end(), [&](const auto& piece) {
        return std::any_of(
            first.laid.begin(), first.laid.end(), [&](const auto& p) { return p.picture == piece.picture; });
    });
    // Doubling the count asks for more than half without a division: of 10 pieces 6 reused would
    // pass and 5 would not. The cast keeps the comparison between signed numbers.
    EXPECT_GT(reused * 2, static_cast<long>(striding.laid.size())) << "most pieces only move with their bones";
}

// A figure that is hit lightens: each piece's white silhouette is laid over it, fainter.
TEST(FigurePictures, AHitFigureLaysASilhouetteOverEachPiece)
{
    Field field;
    const NotingCanvas hit = field.Frame("hit", 0.05f);
    ASSERT_FALSE(hit.laid.empty());
    // The loop reads entries in pairs, a piece and then its silhouette, so an odd count would take
    // i + 1 past the end.
    ASSERT_EQ(hit.laid.size() % 2, 0u);
    for (std::size_t i = 0; i < hit.laid.size(); i += 2) {
        const auto& piece = hit.laid[i];
        const auto& light = hit.laid[i + 1];
        EXPECT_NE(piece.picture, light.picture);
        EXPECT_EQ(piece.corner, light.corner);
        EXPECT_LT(light.alpha, piece.alpha);
    }
}

// Pictures of a figure no longer drawn are let go, sooner those drawn in a single frame.
TEST(FigurePictures, PicturesNotDrawnForAWhileAreLetGo)
{
    Field field;
    // Idle is drawn in two frames and attack in one, so pictures used only by the attack have a
    // single frame to their name.
    field.Frame("idle", 0.25f);
    field.Frame("idle", 0.25f);
    field.Frame("attack", 0.5f);
    const std::size_t kept = field.painter.Pictures().Kept();
    NotingCanvas empty;
    // Frames that draw nothing let the pictures age. Three are enough to drop some but not all of
    // them, and the 200 further on clear the rest.
    for (int frame = 0; frame < 3; ++frame) {
        field.painter.BeginFrame(empty);
        field.painter.EndFrame();
    }
    const std::size_t later = field.painter.Pictures().Kept();
    EXPECT_LT(later, kept) << "the attack's own pieces went first";
    EXPECT_GT(later, 0u);
    for (int frame = 0; frame < 200; ++frame) {
        field.painter.BeginFrame(empty);
        field.painter.EndFrame();
    }
    EXPECT_EQ(field.painter.Pictures().Kept(), 0u);
}
