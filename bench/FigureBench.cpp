/*
 * Times the building and drawing of 80 outfitted skeleton figures against 80 plain humanoid ones.
 * Both kinds are parsed once from inline JSON, then drawn in each iteration through one painter
 * onto a canvas that draws nothing and keeps a running shape count. Only the outfitted pass is
 * reported as the benchmark's time; the humanoid pass serves as the baseline for a ratio.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonFigure.h"
#include "engine/ui/Painter.h"
#include "platform/graphics/Canvas.h"

namespace {

// Takes the shapes and pictures and forgets them: what is timed is making them, not filling pixels.
class NullCanvas final : public Platform::Canvas {
public:
    void SetClip(const Platform::PixelRect&) override { }
    void ClearClip() override { }
    void FillRect(const Platform::CanvasRect&, Platform::Rgba) override { ++shapes; }
    void FillPolygon(const std::vector<Engine::Vector2>& points, Platform::Rgba) override
    {
        // Makes the points count as used, so the compiler can't drop the work of computing them.
        benchmark::DoNotOptimize(points.data());
        ++shapes;
    }
    void DrawImage(const std::shared_ptr<const Platform::Image>&, const Platform::PixelRect&,
        const Platform::CanvasRect&, Platform::Rgba, bool, float) override
    {
    }
    void DrawImageFan(const std::shared_ptr<const Platform::Image>&, const std::vector<Platform::CanvasVertex>&,
        Platform::Rgba) override
    {
        ++shapes;
    }
    long shapes = 0;
};

std::shared_ptr<const Skeletal::SkeletonData> skeleton(const std::string& figure, const std::string& gear)
{
    // The arguments are spliced in unescaped, so `gear` must itself be a JSON object. Skin "a" and
    // animation "attack" are the names drawField asks for; it dereferences the skin without a
    // check.
    return Skeletal::SkeletonData::Parse(figure,
        R"({"figure": ")" + figure + R"(", "size": [120, 180], "gear": )" + gear
            + R"(, "skins": {"a": {"body": "#E0533D", "head": "#F6D2B0", "accent": "#C62828",
              "glow": "#FFD54F90"}}, "animations": {"attack": {"duration": 0.7, "motion": "attack",
              "events": [{"name": "hit", "time": 0.4}]}}})");
}

double drawField(UI::Painter& painter, const Skeletal::SkeletonData& data, int count)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        // Sixteen columns 60 wide, from -480 for i = 0 to 420 for i = 15; with 80 figures, five
        // share each column.
        const float x = static_cast<float>(i % 16) * 60 - 480;
        // Constructed inside the timed loop, so the cost covers making the figure as well as
        // drawing it. The value after "attack" cycles through 0, 0.1 up to 0.9.
        const Skeletal::SkeletonFigure figure{data.GetFigure(), data.Atlas(), *data.FindSkin("a"), "attack",
            static_cast<float>(i % 10) / 10, false, 0.57f};
        figure.Draw(painter, {x, -300, x + 60, -210}, UI::Colour::White(), 1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// About eighty heroes in the field, each an outfitted figure with a cape, a shield and a glow, against the same
// number of the plain humanoid stand-in; frame_share is the part of a 16.7 ms frame their drawing takes.
void OutfittedFigures(benchmark::State& state)
{
    constexpr int Heroes = 80;
    const auto outfitted
        = skeleton("outfitted", R"({"weapon": "sword", "offhand": "shield", "head": "plumedhelmet", "back": "cape"})");
    const auto plain = skeleton("humanoid", "{}");
    NullCanvas canvas;
    UI::Painter painter;
    double baseline = 0;
    double subject = 0;
    long outfittedShapes = 0;
    for (auto _ : state) {
        painter.BeginFrame(canvas);
        baseline += drawField(painter, *plain, Heroes);
        // Taken after the baseline pass, because the canvas count is never reset and the
        // humanoids' shapes must stay out.
        const long before = canvas.shapes;
        const double spent = drawField(painter, *outfitted, Heroes);
        outfittedShapes += canvas.shapes - before;
        subject += spent;
        painter.EndFrame();
        state.SetIterationTime(spent);
    }
    state.counters["x_humanoid"] = subject / baseline;
    // Mean seconds per iteration over a sixtieth of a second: 1.67 ms gives about 0.1.
    state.counters["frame_share"] = subject / static_cast<double>(state.iterations()) / (1.0 / 60);
    state.counters["draws_per_hero"]
        = static_cast<double>(outfittedShapes) / static_cast<double>(state.iterations()) / Heroes;
}

} // namespace

BENCHMARK(OutfittedFigures)->UseManualTime();
