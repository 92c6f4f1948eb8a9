// A screen of 40 text boxes whose strings do not change: after the first frame, laying out and
// drawing them must rasterise nothing.
#include "engine/App.h"
#include "engine/Font.h"
#include "engine/GeometryBatch.h"
#include "engine/Layer.h"
#include "engine/TextBox.h"
#include "engine/Viewport.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

// The library may call this several times with growing iteration counts; each call builds its own
// font and boxes and takes its own glyph baseline.
void BM_Draw40TextBoxes(benchmark::State& state) {
    App app(headlessConfig());
    auto font = Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?()&/-", 7.5, 163);
    auto layer = std::make_shared<Layer>(std::make_shared<Viewport>(PixelRect{0, 0, 1024, 768}, 1024, 768));
    for (int i = 0; i < 40; ++i) {
        // Sizes cycle through 25, 30 and 35, so the one font serves three text sizes, and the
        // number in each string makes all 40 differ.
        auto box = std::make_shared<TextBox>(TextStyle{font, 25.0 + (i % 3) * 5, {1, 1, 1, 1}},
                                             "Crew member " + std::to_string(i) + ": Engines, shields and computers");
        // Two columns centred at x -256 and 256, twenty rows 36 apart: box 39 lands at y 360 - 19
        // * 36 = -324.
        box->setRect(Rect::centred(-256 + (i % 2) * 512, 360 - (i / 2) * 36, 500, 70));
        box->setAlignment(HAlign::Centre, VAlign::Top);
        layer->insert(box);
    }
    GeometryBatch batch(nullptr, PixelRect{0, 0, 1024, 768});
    layer->draw(batch);  // the first frame rasterises what it needs
    batch.flush();
    const std::size_t afterFirstFrame = font->rasterisedGlyphs();
    for (auto _ : state) {
        layer->draw(batch);
        benchmark::DoNotOptimize(batch.quadsQueued());
        batch.flush();
    }
    // A total over all iterations, not a mean, so even one late glyph shows; 0 is the expected
    // value.
    state.counters["rasterisedAfterFirstFrame"] = double(font->rasterisedGlyphs() - afterFirstFrame);
}
BENCHMARK(BM_Draw40TextBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
