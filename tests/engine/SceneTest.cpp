// Viewports, cameras, fitters, layers and props without drawing.
#include "engine/Camera.h"
#include "engine/CameraFitter.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/RenderList.h"
#include "engine/ScriptDeck.h"
#include "engine/Viewport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

// One point given in both systems, window pixels with y down and world units with y up. Without a
// cameraLoc the layer gets no camera and cameraScale is not used.
struct ConversionCase {
    const char* name;
    PixelRect pixels;
    double worldWidth, worldHeight;
    std::optional<Vec2> cameraLoc;
    double cameraScale;
    Vec2 window;
    Vec2 world;
};

// googletest finds this through the argument's namespace and prints the case name in failures
// instead of raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, WindowToWorldAndBack) {
    const ConversionCase& c = GetParam();
    auto layer = std::make_shared<Layer>(std::make_shared<Viewport>(c.pixels, c.worldWidth, c.worldHeight));
    // A layer without a camera is a case of its own: the world origin then sits at the viewport's
    // centre, at scale 1.
    if (c.cameraLoc) {
        auto camera = std::make_shared<Camera>();
        camera->setLoc(c.cameraLoc->x, c.cameraLoc->y);
        camera->setScale(c.cameraScale);
        layer->setCamera(camera);
    }
    // Expected values follow camera + offset from the viewport's centre * units per pixel * scale,
    // with y negated. For cameraOnAnisotropic, window (0, 0) gives x = 100 - 400 * 1.28 * 4 =
    // -1948 and y = 100 + 300 * 0.5 * 4 = 700.
    const Vec2 world = layer->windowToWorld(c.window.x, c.window.y);
    EXPECT_NEAR(world.x, c.world.x, 1e-9);
    EXPECT_NEAR(world.y, c.world.y, 1e-9);
    // The way back starts from the expected world point, not the computed one, so an error in one
    // direction cannot cancel out in the other.
    const Vec2 window = layer->worldToWindow(c.world.x, c.world.y);
    EXPECT_NEAR(window.x, c.window.x, 1e-9);
    EXPECT_NEAR(window.y, c.window.y, 1e-9);
}

const PixelRect kWindow{0, 0, 1024, 768};

// A camera scale above 1 shows more of the world: at scale 2 the right edge lies 1024 units from
// the camera instead of 512.
INSTANTIATE_TEST_SUITE_P(
    Layers, Conversion,
    testing::Values(
        ConversionCase{"centre", kWindow, 1024, 768, std::nullopt, 1, {512, 384}, {0, 0}},
        ConversionCase{"upperLeftCorner", kWindow, 1024, 768, std::nullopt, 1, {0, 0}, {-512, 384}},
        ConversionCase{"lowerRightCorner", kWindow, 1024, 768, std::nullopt, 1, {1024, 768}, {512, -384}},
        // 800 x 600 pixels showing 1024 x 300 units: x and y scale differ.
        ConversionCase{"anisotropicCorner", {0, 0, 800, 600}, 1024, 300, std::nullopt, 1, {800, 600}, {512, -150}},
        ConversionCase{"anisotropicTop", {0, 0, 800, 600}, 1024, 300, std::nullopt, 1, {400, 0}, {0, 150}},
        ConversionCase{"offsetViewport", {100, 50, 300, 150}, 400, 100, std::nullopt, 1, {100, 50}, {-200, 50}},
        ConversionCase{"banner strip", {0, 0, 1024, 72}, 1024, 72, std::nullopt, 1, {0, 0}, {-512, 36}},
        ConversionCase{"cameraCentre", kWindow, 1024, 768, Vec2{1000, -500}, 2, {512, 384}, {1000, -500}},
        ConversionCase{"cameraZoomedOut", kWindow, 1024, 768, Vec2{1000, -500}, 2, {1024, 0}, {2024, 268}},
        ConversionCase{"cameraZoomedIn", kWindow, 1024, 768, Vec2{-10, 20}, 0.5, {0, 768}, {-266, -172}},
        ConversionCase{"cameraOnAnisotropic", {0, 0, 800, 600}, 1024, 300, Vec2{100, 100}, 4, {0, 0}, {-1948, 700}}),
    [](const testing::TestParamInfo<ConversionCase>& info) {
        // googletest accepts no spaces in test names, so "banner strip" becomes "bannerstrip".
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

// A deck whose single frame, number 1, is a w x h rectangle centred on the prop's location.
std::shared_ptr<QuadDeck> boxDeck(double w, double h) {
    auto deck = std::make_shared<QuadDeck>(nullptr, 1);
    deck->setRect(1, Rect::centred(0, 0, w, h));
    return deck;
}

std::shared_ptr<Prop> propWithPriority(int priority) {
    auto prop = std::make_shared<Prop>();
    prop->setPriority(priority);
    return prop;
}

TEST(LayerTest, DrawsByPriorityThenInsertionOrder) {
    Layer layer(std::make_shared<Viewport>(kWindow, 1024, 768));
    auto a = propWithPriority(0), b = propWithPriority(0), c = propWithPriority(-1),
         fade = propWithPriority(10000), e = propWithPriority(0);
    // fade goes in before c and e, so the expected order cannot come from insertion alone.
    for (const auto& p : {a, b, fade, c, e}) layer.insert(p);
    using Order = std::vector<std::shared_ptr<Drawable>>;
    EXPECT_EQ(layer.drawOrder(), (Order{c, a, b, e, fade}));

    // A priority changed after insertion counts at the next draw; ties keep insertion order.
    c->setPriority(0);
    // c now stands between b and e, because it was inserted after b and before e.
    EXPECT_EQ(layer.drawOrder(), (Order{a, b, c, e, fade}));
}

TEST(LayerTest, InsertRemoveAndClearAreIdempotent) {
    Layer layer(std::make_shared<Viewport>(kWindow, 1024, 768));
    auto a = std::make_shared<Prop>();
    auto b = std::make_shared<Prop>();
    layer.insert(a);
    layer.insert(b);
    // The repeated insert adds no second entry, so one remove is enough to take the prop out.
    layer.insert(a);
    EXPECT_EQ(layer.size(), 2u);
    layer.remove(a);
    layer.remove(a);
    EXPECT_FALSE(layer.contains(a.get()));
    EXPECT_EQ(layer.props(), (std::vector<std::shared_ptr<Prop>>{b}));
    layer.clear();
    layer.clear();
    EXPECT_EQ(layer.size(), 0u);
}

TEST(RenderListTest, KeepsPushOrderAndRemovesOnce) {
    RenderList list;
    auto viewport = std::make_shared<Viewport>(kWindow, 1024, 768);
    auto first = std::make_shared<Layer>(viewport), second = std::make_shared<Layer>(viewport);
    list.push(first);
    list.push(second);
    // A layer pushed again keeps its first place; it is neither doubled nor moved to the end.
    list.push(first);
    EXPECT_EQ(list.layers(), (std::vector<std::shared_ptr<Layer>>{first, second}));
    list.remove(first);
    list.remove(first);
    EXPECT_EQ(list.layers(), (std::vector<std::shared_ptr<Layer>>{second}));
}

// A requested view and the camera location that must come out. The scale is expected unchanged,
// even when the view outgrows the bounds.
struct FitCase {
    const char* name;
    double fitScale;
    Vec2 fitLoc;
    Vec2 camera;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class Fitter : public testing::TestWithParam<FitCase> {};

// The star map's bounds: 6000 x 4000 units on a 1024 x 768 viewport.
TEST_P(Fitter, ClampsOrCentresTheView) {
    const FitCase& c = GetParam();
    auto camera = std::make_shared<Camera>();
    auto fitter = std::make_shared<CameraFitter>(std::make_shared<Viewport>(kWindow, 1024, 768), camera);
    fitter->setBounds(-3000, -2000, 3000, 2000);
    // Started before the setters, so their values reach the camera without a call of
    // applyCameraFitters.
    fitter->start();
    fitter->setFitScale(c.fitScale);
    fitter->setFitLoc(c.fitLoc.x, c.fitLoc.y);
    EXPECT_DOUBLE_EQ(camera->loc().x, c.camera.x);
    EXPECT_DOUBLE_EQ(camera->loc().y, c.camera.y);
    EXPECT_DOUBLE_EQ(camera->scale(), c.fitScale);
}

// Half the view is 512 * scale by 384 * scale, and the camera stays that far inside the bounds.
// Scale 2 limits x to 3000 - 1024 = 1976 and y to 2000 - 768 = 1232; scale 5 shrinks the limits to
// 440 and 80.
INSTANTIATE_TEST_SUITE_P(
    StarMap, Fitter,
    testing::Values(FitCase{"inside", 2, {100, -200}, {100, -200}},
                    FitCase{"leftEdge", 2, {-2900, 0}, {-1976, 0}},
                    FitCase{"topEdge", 2, {0, 1900}, {0, 1232}},
                    FitCase{"corner", 5, {3000, -2000}, {440, -80}},
                    // 10240 x 7680 units of view: larger than the bounds, centred on both axes.
                    FitCase{"largerThanBounds", 10, {2500, 1500}, {0, 0}},
                    FitCase{"farOutside", 1, {5000, 5000}, {2488, 1616}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(CameraFitterTest, OnlyStartedAndLivingFittersMoveTheirCamera) {
    auto viewport = std::make_shared<Viewport>(kWindow, 1024, 768);
    auto camera = std::make_shared<Camera>();
    auto fitter = std::make_shared<CameraFitter>(viewport, camera);
    fitter->setFitLoc(50, 60);
    EXPECT_DOUBLE_EQ(camera->loc().x, 0);  // not started

    // Starting applies the location that was set beforehand.
    fitter->start();
    EXPECT_DOUBLE_EQ(camera->loc().x, 50);
    // A camera moved by other code is pulled back to the fitter's location at the next
    // applyCameraFitters.
    camera->setLoc(0, 0);
    applyCameraFitters();
    EXPECT_DOUBLE_EQ(camera->loc().y, 60);

    fitter->stop();
    fitter->setFitLoc(70, 80);
    applyCameraFitters();
    EXPECT_DOUBLE_EQ(camera->loc().x, 50);

    // A started fitter that nobody holds any more is simply gone.
    fitter->start();
    // This is the last owner, so the fitter dies here while still started; the following pass must
    // leave the camera at 1.
    fitter.reset();
    camera->setLoc(1, 1);
    applyCameraFitters();
    EXPECT_DOUBLE_EQ(camera->loc().x, 1);
}

// At scale 2 the 100 x 50 frame covers x from 0 to 200 and y from 50 to 150.
TEST(PropTest, HitTestUsesFrameLocationAndScaleButNotRotationOrVisibility) {
    auto prop = std::make_shared<Prop>(boxDeck(100, 50), 1);
    prop->setLoc(100, 100);
    prop->setScale(2);
    EXPECT_TRUE(prop->contains(199, 149));
    EXPECT_TRUE(prop->contains(1, 51));
    EXPECT_FALSE(prop->contains(201, 100));
    EXPECT_FALSE(prop->contains(100, 151));

    // A real quarter turn would narrow the area to x from 50 to 150 and lose (199, 149). Tests
    // that must respect the turn use containsRotated.
    prop->setRot(90);
    prop->setVisible(false);
    EXPECT_TRUE(prop->contains(199, 149));

    prop->setIndex(2);  // the deck has no second frame
    EXPECT_FALSE(prop->contains(100, 100));
}

TEST(PropTest, SharedFrameRectangleResizesEveryPropShowingIt) {
    auto deck = boxDeck(10, 10);
    auto a = std::make_shared<Prop>(deck, 1), b = std::make_shared<Prop>(deck, 1);
    // The props look the rectangle up in the deck instead of keeping a copy: (240, 240) lies far
    // outside the old 10 x 10 box.
    deck->setRect(1, -250, -250, 250, 250);
    EXPECT_TRUE(a->contains(240, 240));
    EXPECT_TRUE(b->contains(-240, 240));
}

TEST(PropTest, ScriptDeckRectangleIsTheHitArea) {
    // The draw function is empty, so the hit area comes from the rectangle alone: with the prop at
    // y 317 it spans 315 to 318.
    auto deck = std::make_shared<ScriptDeck>([](Pen&, int) {}, Rect{-512, -2, 512, 1});
    Prop rule(deck, 1);
    rule.setLoc(0, 317);
    EXPECT_TRUE(rule.contains(-500, 316));
    EXPECT_FALSE(rule.contains(0, 319));
}

// The scales act along the frame's own axes, before the turn: scaleX 2 with 90 degrees makes the
// frame 200 high, not 200 wide.
struct RotatedCase {
    const char* name;
    double degrees, scaleX, scaleY;
    Vec2 point;
    bool inside;
};

void PrintTo(const RotatedCase& c, std::ostream* os) { *os << c.name; }

class RotatedRect : public testing::TestWithParam<RotatedCase> {};

// A 100 x 50 frame (centred) at (100, 100): shots test the turned, scaled rectangle.
TEST_P(RotatedRect, ContainsPointInItsOwnFrame) {
    const RotatedCase& c = GetParam();
    Prop prop(boxDeck(100, 50), 1);
    prop.setLoc(100, 100);
    prop.setRot(c.degrees);
    prop.setScale(c.scaleX, c.scaleY);
    EXPECT_EQ(prop.containsRotated(c.point.x, c.point.y), c.inside);
}

// Offsets are measured along the turned axes, where the half sizes are 50 and 25 times the scale.
// At 45 degrees (140, 140) lies 56.6 along the long axis, outside, and (130, 130) lies 42.4 along
// it, inside. A turn the other way would put (130, 130) on the short axis and fail that case. A
// frame of zero width holds no point, not even its centre.
INSTANTIATE_TEST_SUITE_P(
    Shots, RotatedRect,
    testing::Values(RotatedCase{"unturnedInside", 0, 1, 1, {145, 120}, true},
                    RotatedCase{"unturnedOutside", 0, 1, 1, {100, 130}, false},
                    // Turned a quarter: 50 wide and 100 high.
                    RotatedCase{"quarterTurnTall", 90, 1, 1, {100, 145}, true},
                    RotatedCase{"quarterTurnNarrow", 90, 1, 1, {130, 100}, false},
                    RotatedCase{"diagonalCornerCut", 45, 1, 1, {140, 140}, false},
                    RotatedCase{"diagonalAlongAxis", 45, 1, 1, {130, 130}, true},
                    RotatedCase{"scaledAndTurned", 90, 2, 1, {100, 190}, true},
                    RotatedCase{"scaledToNothing", 0, 0, 1, {100, 100}, false}),
    [](const testing::TestParamInfo<RotatedCase>& info) { return std::string(info.param.name); });

TEST(PropTest, ColourIsClampedToOne) {
    Prop prop;
    // Both ends are clamped, alpha included: 2 becomes 1, -1 becomes 0 and 0.5 stays.
    prop.setColor(2, -1, 0.5, 1.5);
    EXPECT_EQ(prop.color(), (Color{1, 0, 0.5, 1}));
}

}  // namespace
