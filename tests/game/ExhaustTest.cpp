// The exhaust trail: dots dropped every 50 units along the emitter's path, fading out in 2 s.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/QuadDeck.h"
#include "engine/Viewport.h"
#include "particles/distanceEmitters.h"
#include "screens.h"
#include "support/HeadlessApp.h"
#include "textureUtil.h"

namespace {

class Exhaust : public ::testing::Test {
protected:
    void SetUp() override {
        screens::createEntries();
        textureUtil::loadTextures(textureUtil::COMBAT);
        layer = std::make_shared<engine::Layer>(
            std::make_shared<engine::Viewport>(engine::PixelRect{0, 0, 1024, 768}, 1024, 768));
    }
    void TearDown() override { textureUtil::unloadAll(); }

    // Members are destroyed in reverse order, so the layer goes before the app, and both go after
    // TearDown has unloaded the textures.
    harness::HeadlessApp app;
    std::shared_ptr<engine::Layer> layer;
};

TEST_F(Exhaust, DropsADotEvery50UnitsAlongThePath) {
    distanceEmitters::ExhaustEmitter exhaust = distanceEmitters::exhaust(*layer);
    const auto system = exhaust.system.lock();
    ASSERT_TRUE(system);
    EXPECT_TRUE(layer->contains(system.get()));
    EXPECT_EQ(system->capacity(), 20u);
    EXPECT_DOUBLE_EQ(system->life(), 2);

    exhaust.setLoc(0, 0);
    exhaust.setLoc(0, 300);  // not started: nothing
    EXPECT_TRUE(system->particles().empty());

    // Moves the emitter back to the origin before the start, so that the distances below are
    // measured from (0, 0) and not from (0, 300).
    exhaust.setLoc(0, 0);
    exhaust.start();
    exhaust.setLoc(100, 0);
    exhaust.setLoc(100, 100);
    exhaust.setLoc(100, 100);  // standing still drops nothing
    // The first move of 100 along x passes 50 and 100; the second, along y, gives (100, 50) and
    // (100, 100). The comparison is by index, so the dots must also be kept in the order they were
    // dropped.
    const std::vector<engine::Vec2> expected = {{50, 0}, {100, 0}, {100, 50}, {100, 100}};
    ASSERT_EQ(system->particles().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& dot = system->particles()[i];
        EXPECT_NEAR(dot.start.x, expected[i].x, 1e-9);
        EXPECT_NEAR(dot.start.y, expected[i].y, 1e-9);
        // A slow drift down the screen, within 10 degrees of straight down.
        EXPECT_NEAR(std::hypot(dot.velocity.x, dot.velocity.y), 0.125, 1e-9);
        EXPECT_LT(dot.velocity.y, 0);
        // The sideways part of a speed of 0.125 at 10 degrees is about 0.0217; the tiny extra term
        // only absorbs rounding.
        EXPECT_LE(std::abs(dot.velocity.x), 0.125 * std::sin(10 * M_PI / 180) + 1e-12);
    }
    EXPECT_DOUBLE_EQ(system->opacityAt(0), 1);
    EXPECT_DOUBLE_EQ(system->opacityAt(2), 0);

    app.step(60);
    // All four dots were dropped with no step between them, so they share one age: present after
    // 60 steps, gone together after 120.
    EXPECT_EQ(system->particles().size(), 4u);
    app.step(60);
    EXPECT_TRUE(system->particles().empty());

    const auto dot = particlesGfxQuads->rect(frameIndex(particlesNames, "greyDot.png"));
    ASSERT_TRUE(dot);
    EXPECT_DOUBLE_EQ(dot->xMin, -10);
    EXPECT_DOUBLE_EQ(dot->yMax, 10);
}

TEST_F(Exhaust, EachCallMakesItsOwnSystem) {
    auto first = distanceEmitters::exhaust(*layer);
    auto second = distanceEmitters::exhaust(*layer);
    ASSERT_NE(first.system.lock(), second.system.lock());
    first.setLoc(0, 0);
    first.start();
    first.setLoc(0, 100);
    EXPECT_EQ(first.system.lock()->particles().size(), 2u);
    EXPECT_TRUE(second.system.lock()->particles().empty());

    layer->clear();  // the layer owned the systems
    // The emitter keeps only a weak pointer, so clearing the layer frees the system although the
    // emitter is still alive.
    EXPECT_TRUE(first.system.expired());
    // The emitter is still started here and moves 400 units, far enough for eight dots; the check
    // is that the call returns normally.
    first.setLoc(0, 500);  // emits into nothing
}

}  // namespace
