// Geometry of a battle's worth of sprites: 1000 textured, turned and scaled props of one texture.
// Run from the release build, with the assets generated beside it.
#include "engine/App.h"
#include "engine/Files.h"
#include "engine/GeometryBatch.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/RenderList.h"
#include "engine/Texture.h"
#include "engine/Viewport.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr int kProps = 1000;

std::shared_ptr<Layer> thousandProps(const std::shared_ptr<Texture>& texture) {
    auto deck = std::make_shared<QuadDeck>(texture, 4);
    for (int i = 1; i <= 4; ++i) {
        deck->setUVQuad(i, uvQuadOf(0.25 * (i - 1), 0, 0.25 * i, 1));
        deck->setRect(i, -20, -30, 20, 30);
    }
    auto layer = std::make_shared<Layer>(std::make_shared<Viewport>(PixelRect{0, 0, 1024, 768}, 1024, 768));
    for (int i = 0; i < kProps; ++i) {
        auto prop = std::make_shared<Prop>(deck, 1 + i % 4);
        prop->setLoc(-500 + (i * 37) % 1000, -380 + (i * 53) % 760);
        prop->setRot(i * 7.5);
        prop->setScale(0.5 + (i % 5) * 0.25);
        layer->insert(prop);
    }
    return layer;
}

// Building the vertices of every prop into the batch, as a frame does before submitting it.
void buildGeometry(benchmark::State& state, Layer& layer) {
    GeometryBatch batch(nullptr, PixelRect{0, 0, 1024, 768});  // no backend: geometry only
    for (auto _ : state) {
        layer.draw(batch);
        benchmark::DoNotOptimize(batch.quadsQueued());
        batch.flush();
    }
    state.SetItemsProcessed(state.iterations() * kProps);
    state.counters["ns/prop"] = benchmark::Counter(double(state.iterations()) * kProps,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A texture without smaller copies, as glyph pages and pictures drawn at their size are.
void BM_BuildGeometry1000Props(benchmark::State& state) {
    App app(headlessConfig());
    const std::vector<std::uint32_t> pixels(64 * 16, 0xFFFFFFFF);
    buildGeometry(state, *thousandProps(Texture::fromPixels(64, 16, pixels.data())));
}
BENCHMARK(BM_BuildGeometry1000Props)->Unit(benchmark::kMicrosecond);

// A sprite atlas with its halved copies (the weapons' shots), drawn far below its size, so that
// every quad picks the copy nearest its size.
void BM_BuildGeometry1000PropsWithCopies(benchmark::State& state) {
    AppConfig config = headlessConfig();
    config.drawOnlyForScreenshots = false;  // decoded, so that the copies are made
    App app(config);
    const auto texture = Texture::load(assetPath("texturePacks/weapons/weaponsPack.png"));
    state.counters["copies"] = double(texture->levelCount());
    buildGeometry(state, *thousandProps(texture));
}
BENCHMARK(BM_BuildGeometry1000PropsWithCopies)->Unit(benchmark::kMicrosecond);

// The same props built and submitted to the (software) renderer in one SDL_RenderGeometry call;
// one prop moves a little every frame, so that no frame is left undrawn.
void BM_SubmitFrame1000Props(benchmark::State& state) {
    AppConfig config = headlessConfig();
    config.drawOnlyForScreenshots = false;
    App app(config);
    const std::vector<std::uint32_t> pixels(64 * 16, 0xFFFFFFFF);
    auto layer = thousandProps(Texture::fromPixels(64, 16, pixels.data()));
    renderList().push(layer);
    const auto moving = layer->props().front();
    double x = 0;
    for (auto _ : state) {
        moving->setLoc(x += 0.25, 0);
        app.step();
    }
    state.counters["drawCalls"] = app.lastFrameDrawCalls();
    state.counters["framesDrawn"] = double(app.framesDrawn());
}
BENCHMARK(BM_SubmitFrame1000Props)->Unit(benchmark::kMillisecond);

}  // namespace
