#include <gtest/gtest.h>

#include <vector>

#include "FrameSteps.h"
#include "engine/Deck.h"
#include "engine/DistanceEmitter.h"
#include "engine/GeometryBatch.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Viewport.h"

namespace {

using engine::DistanceEmitter;
using engine::ParticleSystem;
using enginetest::stepFrame;
using enginetest::stepFrames;

// A deck that remembers what it was asked to draw.
class RecordingDeck : public engine::Deck {
public:
    struct Drawn {
        int index;
        engine::Vec2 at;  // window pixels of the sprite's origin
        double alpha;
    };
    std::optional<engine::Rect> rect(int) const override { return engine::Rect{-10, -10, 10, 10}; }
    void draw(int index, const engine::Affine& toWindow, const engine::Color& tint,
              engine::DrawContext&) const override {
        drawn.push_back({index, toWindow.apply({0, 0}), tint.a});
    }
    mutable std::vector<Drawn> drawn;
};

class ParticlesTest : public enginetest::RuntimeTest {
protected:
    std::shared_ptr<RecordingDeck> deck = std::make_shared<RecordingDeck>();
    // The exhaust of a ship: 20 dots living 2 s, one per 50 units, drifting down slowly.
    std::shared_ptr<ParticleSystem> exhaust() {
        auto system = std::make_shared<ParticleSystem>(20, deck, 3, 2.0);
        system->start();
        return system;
    }
};

TEST_F(ParticlesTest, EmitterLeavesFourParticlesFiftyApartOverTwoHundredUnits) {
    auto system = exhaust();
    DistanceEmitter emitter(system, 50, 260, 280, 0.125);
    emitter.setLoc(0, 0);
    emitter.start();
    for (int step = 1; step <= 20; ++step) emitter.setLoc(10.0 * step, 0);  // 10 units a frame
    ASSERT_EQ(system->particles().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(system->particles()[i].start.x, 50.0 * (i + 1));

    // One long jump is interpolated along its path just the same.
    auto other = exhaust();
    DistanceEmitter jumper(other, 50, 260, 280, 0.125);
    jumper.start();
    jumper.setLoc(0, 0);
    jumper.setLoc(0, 200);
    ASSERT_EQ(other->particles().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(other->particles()[i].start.y, 50.0 * (i + 1));
}

TEST_F(ParticlesTest, EmitterEmitsNothingStandingStillOrBeforeItIsStarted) {
    auto system = exhaust();
    DistanceEmitter emitter(system, 50, 260, 280, 0.125);
    emitter.setLoc(500, 0);  // not started: moving it emits nothing
    emitter.start();
    for (int i = 0; i < 100; ++i) emitter.setLoc(500, 0);
    EXPECT_TRUE(system->particles().empty());
    emitter.setLoc(549, 0);
    EXPECT_TRUE(system->particles().empty());
    emitter.setLoc(551, 0);
    EXPECT_EQ(system->particles().size(), 1u);
    emitter.stop();
    emitter.setLoc(1000, 0);
    EXPECT_EQ(system->particles().size(), 1u);
}

TEST_F(ParticlesTest, AnEmittersFirstPlacementIsNoMove) {
    // Started before it was ever placed, and placed far from the origin: no dots on the way
    // there; only what it flies from there on.
    auto system = exhaust();
    DistanceEmitter emitter(system, 50, 260, 280, 0.125);
    emitter.start();
    emitter.setLoc(3000, -4000);
    EXPECT_TRUE(system->particles().empty());
    emitter.setLoc(3000, -3900);
    ASSERT_EQ(system->particles().size(), 2u);
    EXPECT_DOUBLE_EQ(system->particles()[0].start.y, -3950);
}

TEST_F(ParticlesTest, ParticleDriftsWithinItsAngleRangeAndFadesOutOverItsLife) {
    auto system = exhaust();
    DistanceEmitter emitter(system, 50, 260, 280, 0.125);
    emitter.setLoc(0, 0);
    emitter.start();
    emitter.setLoc(50, 0);
    ASSERT_EQ(system->particles().size(), 1u);
    const auto& dot = system->particles()[0];
    EXPECT_LT(dot.velocity.y, -0.12);  // pointing down the screen
    EXPECT_NEAR(std::hypot(dot.velocity.x, dot.velocity.y), 0.125, 1e-12);
    EXPECT_EQ(system->opacityAt(0), 1);
    EXPECT_EQ(system->opacityAt(2), 0);
    EXPECT_GT(system->opacityAt(1), 0);
    EXPECT_LT(system->opacityAt(1), 0.5);  // ease-out: the dot fades fast, then lingers
    stepFrames(119);
    EXPECT_EQ(system->particles().size(), 1u);
    stepFrame();  // 2 s after it was dropped
    EXPECT_TRUE(system->particles().empty());
}

TEST_F(ParticlesTest, FullSystemReplacesItsOldestParticle) {
    auto system = std::make_shared<ParticleSystem>(3, deck, 1, 10.0);
    system->start();
    for (int i = 1; i <= 5; ++i) system->emit({double(i), 0}, {0, 0});
    ASSERT_EQ(system->particles().size(), 3u);
    EXPECT_EQ(system->particles()[0].start.x, 3);
    EXPECT_EQ(system->particles()[2].start.x, 5);
}

TEST_F(ParticlesTest, DrawsFromALayerLikeAPropAndEndsWithTheLayer) {
    auto viewport = std::make_shared<engine::Viewport>(engine::PixelRect{0, 0, 1024, 768}, 1024, 768);
    auto layer = std::make_shared<engine::Layer>(viewport);
    auto system = exhaust();
    std::weak_ptr<ParticleSystem> watch = system;
    layer->insert(system);
    DistanceEmitter emitter(system, 50, 270, 270, 0);
    emitter.setLoc(0, 0);
    emitter.start();

    engine::GeometryBatch batch(nullptr, engine::PixelRect{0, 0, 1024, 768});
    stepFrame();
    emitter.setLoc(0, 100);  // the combat loop moves the ship within the frame
    layer->draw(batch);
    ASSERT_EQ(deck->drawn.size(), 2u);
    EXPECT_EQ(deck->drawn[0].index, 3);
    EXPECT_EQ(deck->drawn[0].alpha, 1);  // fully opaque in the frame it was dropped
    EXPECT_NEAR(deck->drawn[0].at.x, 512, 1e-9);
    EXPECT_NEAR(deck->drawn[0].at.y, 384 - 50, 1e-9);

    system.reset();
    layer->clear();  // the screen goes: the system goes with its layer
    EXPECT_TRUE(watch.expired());
    emitter.setLoc(0, 500);  // the ship's emitter still moves, harmlessly
    stepFrame();
}

}  // namespace
