// The star map headless: its first view, pans and pinches in both input modes, the Menu button,
// star taps, and trips with their check, arrival, interruption and resumption.
#include <cmath>

#include "atlases.h"
#include "engine/QuadDeck.h"
#include "engine/Random.h"
#include "engine/Texture.h"
#include "engine/TextBox.h"
#include "explorationHarness.h"
#include "starMapScreen/shipTravel.h"
#include "util.h"

namespace exploration {
namespace {

using engine::InputMode;
using engine::TouchPhase;

// Plays the star map from its first view to the arrival in a solar system. A test boots the game,
// sets the visible systems and the current one, and only then shows the map, which is built from
// that state. Input goes in as window pixels, with mapToWindow() turning map positions into them,
// and results are read from the props, the cameras and their fitters, and the travel fields of
// gameState. Pan tests run once with the mouse and once with touch. Trip tests follow one course:
// a tap plans a leg, a check may interrupt it, and arrival leads to the solar system screen.
class StarMap : public ExplorationTest {
protected:
    void showNewGame(InputMode mode = InputMode::Pointer) {
        boot(mode);
        setSystems({"artemis"}, "artemis");
        game().show(frontController::STAR_MAP_SCREEN);
    }
};

TEST_F(StarMap, ANewGameShowsArtemisWithTheShipBesideItAtZoomTwo) {
    showNewGame();
    ASSERT_EQ(game().currentScreenName(), "starMapScreen");
    const auto star = mapProp("artemis");
    ASSERT_TRUE(star);
    expectNear(star->loc(), {-1600, -300});
    EXPECT_NEAR(star->worldRect()->width(), 70, 1e-9);
    const auto ship = mapProp("pcShip");
    // The ship stands off the star's upper right: half the star's width of 70 plus 20 across and
    // plus 10 up, which gives (-1545, -255).
    expectNear(ship->loc(), {-1600 + 35 + 20, -300 + 35 + 10});
    EXPECT_EQ(ship->rot(), 0);
    EXPECT_NEAR(ship->worldRect()->width(), 80, 1e-9);
    EXPECT_NEAR(ship->worldRect()->height(), 160, 1e-9);
    expectNear(map().starMapCamera->loc(), {-1600, -300});
    EXPECT_EQ(map().starMapCamera->scale(), 2);
    EXPECT_EQ(map().starsCamera->scale(), 1);
    // At zoom 2 the view is 2048 units wide, twice the 1024 of zoom 1. A larger scale therefore
    // means a wider view, not a closer one.
    const engine::Rect view = map().layers.at("mapLayer")->visibleWorld();
    EXPECT_NEAR(view.width(), 2048, 1e-6);

    // Three layers, back to front; 24 x 16 star tiles; only the visible system is clickable.
    const auto& layers = game().renderedLayers();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0], map().layers.at("starsLayer"));
    EXPECT_EQ(layers[1], map().layers.at("mapLayer"));
    EXPECT_EQ(layers[2], map().layers.at("bannerLayer"));
    EXPECT_EQ(layers[0]->size(), 24u * 16u);
    EXPECT_EQ(map().clickablePropList("clickablePropList")->clickableProps.length(), 1u);
    // The map background is drawn first, the ship last.
    const auto drawn = layers[1]->drawOrder();
    EXPECT_EQ(drawn.front(), map().props.at("starMapBackground"));
    EXPECT_EQ(drawn.back(), ship);
}

TEST_F(StarMap, NamesTheVisibleSystemsBelowTheirStars) {
    boot();
    setSystems({"artemis", "cursa", "hydra"}, "artemis");
    game().show(frontController::STAR_MAP_SCREEN);
    std::vector<std::string> names;
    // Text boxes are picked out of everything on the map layer by the cast, which gives null for
    // stars and other drawables. The names are expected in drawing order.
    for (const auto& drawable : map().layers.at("mapLayer")->drawOrder()) {
        if (const auto box = std::dynamic_pointer_cast<engine::TextBox>(drawable)) {
            names.push_back(box->string());
            if (box->string() == "Hydra") {
                EXPECT_NEAR(box->worldRect().centre().x, -1800, 1e-9);
                EXPECT_NEAR(box->worldRect().centre().y, -1050 - 100 - 40, 1e-9);
            }
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Artemis", "Cursa", "Hydra"}));
}

// Each TEST_P on this class runs once per input mode, with the mode given by GetParam().
class StarMapPan : public StarMap, public ::testing::WithParamInterface<InputMode> {};

TEST_P(StarMapPan, DraggingMovesBothViewsAgainstThePointerAndStoresNoOvershoot) {
    showNewGame(GetParam());
    // Two map units per window pixel at zoom 2, whatever the window's size.
    game().pressAt(10, 150);
    // The pointer goes 5 pixels right and 10 down. The view moves the opposite way across, by -10,
    // and by +20 in height, because window y grows downwards and map y upwards.
    game().moveTo(15, 160);
    expectNear(mapFit(), {-1600 - 10, -300 + 20});
    expectNear(map().starsFitter->fitLoc(), {-1610, -280});
    expectNear(map().starMapCamera->loc(), {-1610, -280});

    // Past the map's left edge: the view stops at the bound ...
    game().moveTo(240, 160);
    // The map's left edge at -3000 plus half the view's width of 2048, so the view never shows
    // anything beyond the edge.
    const double leftmost = -3000 + 1024;
    EXPECT_NEAR(map().starMapCamera->loc().x, leftmost, 1e-9);
    // ... and turns back at once with the pointer.
    game().moveTo(230, 160);
    EXPECT_NEAR(map().starMapCamera->loc().x, leftmost + 20, 1e-9);

    game().releaseAt(230, 160);
    game().moveTo(100, 10);
    EXPECT_NEAR(map().starMapCamera->loc().x, leftmost + 20, 1e-9) << "no pan after release";
    EXPECT_EQ(map().scale(), 2);
    EXPECT_EQ(map().starMapFitter->fitScale(), 2);
}

TEST_P(StarMapPan, APressOnAStarADragAndAReleaseOverThatStarIsATap) {
    // On a window 1024 pixels wide the map stays exactly under the finger.
    boot(GetParam(), 1024, 768);
    setSystems({"artemis"}, "artemis");
    game().show(frontController::STAR_MAP_SCREEN);
    const engine::Vec2 star = mapToWindow({-1600, -300});
    game().pressAt(star.x, star.y);
    game().moveTo(star.x + 20, star.y - 10);
    // The star has moved by the same 20 and -10 pixels as the finger, so the release lands on the
    // star that was pressed and counts as a tap despite the drag.
    expectNear(mapToWindow({-1600, -300}), {star.x + 20, star.y - 10});
    game().releaseAt(star.x + 20, star.y - 10);
    EXPECT_EQ(gameState.destination, "artemis");
    EXPECT_TRUE(gameState.traveling);
    EXPECT_TRUE(game().playedSound("click"));
}

TEST_P(StarMapPan, MenuOpensTheMenuScreen) {
    showNewGame(GetParam());
    ASSERT_TRUE(game().tap("options"));
    EXPECT_EQ(game().currentScreenName(), "optionsScreen");
}

INSTANTIATE_TEST_SUITE_P(BothInputModes, StarMapPan,
                         ::testing::Values(InputMode::Pointer, InputMode::Touch),
                         [](const ::testing::TestParamInfo<InputMode>& info) {
                             // The suffix each run gets in its test name, which may hold only
                             // letters, digits and underscores.
                             return info.param == InputMode::Pointer ? "Mouse" : "Touch";
                         });

TEST_F(StarMap, AMouseHasNoZoomButTwoFingersPinchInWholeSteps) {
    showNewGame(InputMode::Touch);
    touch(TouchPhase::Down, 1, 60, 100);
    touch(TouchPhase::Down, 2, 200, 100);
    EXPECT_TRUE(map().pinching);
    EXPECT_FALSE(map().dragging) << "a second finger ends the drag";
    const engine::Vec2 fitBefore = mapFit();

    // Unchanged distance zooms in by one step.
    touch(TouchPhase::Move, 2, 200, 100);
    // One step is 0.05, so a move that leaves the distance unchanged goes from 2 to 1.95.
    EXPECT_EQ(map().scale(), 1.95);

    // Closer fingers: one step out per event, up to exactly 5.
    double x = 200;
    // 61 steps of 0.05 from 1.95 reach 5.0, and the five moves after them must not go past it. The
    // second finger ends at x 134, still to the right of the first at 60, so each move really does
    // bring the two closer.
    for (int i = 0; i < 61; ++i) touch(TouchPhase::Move, 2, --x, 100);
    EXPECT_EQ(map().scale(), 5.0);
    for (int i = 0; i < 5; ++i) touch(TouchPhase::Move, 2, --x, 100);
    EXPECT_EQ(map().scale(), 5.0);
    EXPECT_EQ(map().starMapFitter->fitScale(), 5.0);
    EXPECT_EQ(map().starsFitter->fitScale(), 1.0) << "the star field is never zoomed";
    expectNear(mapFit(), fitBefore);

    // Fingers apart: one step in per event, down to exactly 1.
    for (int i = 0; i < 85; ++i) touch(TouchPhase::Move, 2, ++x, 100);
    EXPECT_EQ(map().scale(), 1.0);

    // Lifting the second finger ends the pinch; the first finger drags again only once it is
    // put down anew.
    touch(TouchPhase::Up, 2, x, 100);
    EXPECT_FALSE(map().pinching);
    EXPECT_FALSE(map().dragging);
    // The first finger is still down, but its move must not pan, or the map would jump when a
    // pinch ends.
    touch(TouchPhase::Move, 1, 40, 120);
    EXPECT_EQ(map().scale(), 1.0);
    expectNear(mapFit(), fitBefore);
    touch(TouchPhase::Up, 1, 40, 120);
    touch(TouchPhase::Down, 1, 40, 120);
    touch(TouchPhase::Move, 1, 50, 120);
    // At scale 1 a pixel is one map unit, so 10 pixels right shift the view by 10, not by the 20
    // of zoom 2.
    expectNear(mapFit(), {fitBefore.x - 10, fitBefore.y});
}

// The star map's atlas keeps no halved copies, which a quad uses only from two texels a window
// pixel up: even zoomed out to the widest, the background stays below that.
TEST_F(StarMap, TheBackgroundPutsFewerThanTwoTexelsOnAWindowPixelAtTheWidestZoom) {
    boot(InputMode::Touch, 1024, 768);  // the game's window
    setSystems({"artemis"}, "artemis");
    game().show(frontController::STAR_MAP_SCREEN);
    touch(TouchPhase::Down, 1, 60, 100);
    touch(TouchPhase::Down, 2, 200, 100);
    // Each move brings the fingers one pixel closer and adds 0.05, so 60 moves lead from 2 to 5.
    // The bound on x ends the loop if the scale never gets there, and the assertion after it then
    // fails.
    for (int x = 199; map().scale() < 5.0 && x > 100; --x) touch(TouchPhase::Move, 2, x, 100);
    ASSERT_EQ(map().scale(), 5.0);
    const auto background = mapProp("starMapBackground");
    ASSERT_TRUE(background && starMapTex);
    const engine::Rect world = *background->worldRect();
    const engine::Vec2 from = mapToWindow({world.xMin, world.yMin});
    const engine::Vec2 to = mapToWindow({world.xMax, world.yMax});
    const engine::UVQuad& uv = *starMapGfxQuads->uvQuad(background->index());
    // The difference between two corners of the frame, as a fraction of the texture, times the
    // texture's size gives the texels across. Divided by the window pixels the background covers,
    // it gives the density to be tested.
    const double texelsAcross = (uv[1].x - uv[0].x) * starMapTex->width();
    const double texelsDown = (uv[3].y - uv[0].y) * starMapTex->height();
    // The absolute value is taken because the window's y axis runs against the map's, which can
    // make a difference negative.
    EXPECT_LT(texelsAcross / std::abs(to.x - from.x), 2.0);
    EXPECT_LT(texelsDown / std::abs(to.y - from.y), 2.0);
    EXPECT_GT(texelsAcross / std::abs(to.x - from.x), 1.0) << "not measured at the widest zoom";
}

TEST_F(StarMap, LiftingASecondFingerWhileTheFirstRestsOnAStarTapsIt) {
    showNewGame(InputMode::Touch);
    const engine::Vec2 star = mapToWindow({-1600, -300});
    touch(TouchPhase::Down, 1, star.x, star.y);
    touch(TouchPhase::Down, 2, 200, 170);
    EXPECT_FALSE(gameState.traveling);
    // The second finger is lifted away from the star, yet the tap counts for the star under the
    // first finger, which has not been lifted.
    touch(TouchPhase::Up, 2, 200, 170);
    EXPECT_EQ(gameState.destination, "artemis");
    EXPECT_TRUE(gameState.traveling);
}

class Trip : public StarMap {
protected:
    void showArtemisAndCursa(InputMode mode = InputMode::Pointer) {
        boot(mode);
        setSystems({"artemis", "cursa"}, "artemis");
        game().show(frontController::STAR_MAP_SCREEN);
    }

    // Taps a star; gives the leg that the trip plans, drawn from the same generator state.
    shipTravel::Leg tapStar(const std::string& id) {
        const engine::Vec2 star = mapToWindow(mapProp(id)->loc());
        const engine::Vec2 ship = mapProp("pcShip")->loc();
        game().pressAt(star.x, star.y);
        engine::Random copy = engine::random();
        const shipTravel::Leg leg = shipTravel::planLeg(ship, mapProp(id)->loc(), false, copy);
        game().releaseAt(star.x, star.y);
        return leg;
    }
};

TEST_F(Trip, StopsAtTheCheckPointWhenATravelEncounterFiresAndResumesWithoutASecondCheck) {
    showArtemisAndCursa();
    // Kept as a reference, not a copy, so that the count shows checks made later in the test.
    const int& checks = addTravelEncounter(true);
    // A fixed seed makes the planned leg, and with it the check point, the same in each run.
    engine::random().seed(5);
    const shipTravel::Leg leg = tapStar("cursa");
    ASSERT_TRUE(leg.checkPoint);
    EXPECT_TRUE(gameState.traveling);
    EXPECT_EQ(gameState.travelingRot, leg.heading);

    ASSERT_TRUE(game().stepUntil([&] { return checks > 0; }));
    const engine::Vec2 stop{*gameState.travelingX, *gameState.travelingY};
    // The ship moves in steps from frame to frame, so it stops near the check point and seldom on
    // it. The test accepts a square around it.
    EXPECT_TRUE(shipTravel::withinSquare(stop, *leg.checkPoint));
    expectNear(mapProp("pcShip")->loc(), stop);
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playMusic, "encounter"), 1);

    // The ship waits where it stopped; input is ignored while the encounter runs.
    game().step(120);
    expectNear(mapProp("pcShip")->loc(), stop);
    // The tap finds its button and returns true, but the screen stays as it is, which shows that
    // the input was ignored.
    ASSERT_TRUE(game().tap("options"));
    EXPECT_EQ(game().currentScreenName(), "starMapScreen");
    EXPECT_TRUE(gameState.traveling);

    // The encounter hands back to the map, which resumes the trip from the stop.
    game().show(frontController::STAR_MAP_SCREEN);
    // The encounter would fire on any check, so reaching the solar system with the count still at
    // 1 proves that the resumed trip makes none.
    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(gameState.currentLocation, "cursa");
}

TEST_F(Trip, ACheckThatFindsNothingIsNotRepeatedAndTheTripArrives) {
    showArtemisAndCursa();
    const int& first = addTravelEncounter(false);
    const int& second = addTravelEncounter(false);
    tapStar("cursa");
    // When no encounter fires, both are asked, once each, and no encounter music plays.
    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playMusic, "encounter"), 0);
}

TEST_F(Trip, OnlyTheFirstEncounterThatFiresRuns) {
    showArtemisAndCursa();
    const int& first = addTravelEncounter(true);
    const int& second = addTravelEncounter(true);
    tapStar("cursa");
    ASSERT_TRUE(game().stepUntil([&] { return first > 0; }));
    // The extra frames give a second check the time to happen. The first encounter that fires must
    // end the search.
    game().step(10);
    EXPECT_EQ(second, 0);
}

TEST_F(Trip, TheArrivalFadesTheMapAndZoomsTheStarToTheLeftEdgeAtTenTimesItsMapScale) {
    showArtemisAndCursa();
    // These pointers are taken before the tap because the map is left during the test, and its
    // star, layers and fitter are still read afterwards.
    const auto star = mapProp("cursa");
    const auto mapLayer = map().layers.at("mapLayer");
    const auto starsLayer = map().layers.at("starsLayer");
    const auto fitter = map().starMapFitter;
    tapStar("cursa");

    // The star's priority of 100000 marks the start of the arrival. The fade at 10000 comes just
    // below it, so it covers the rest of the map but not the star.
    ASSERT_TRUE(game().stepUntil([&] { return star->priority() == 100000; }));
    EXPECT_EQ(starsLayer->size(), 0u) << "the star field goes at once";
    EXPECT_EQ(mapLayer->drawOrder().back(), star) << "the star stays over the black";
    EXPECT_EQ(mapLayer->drawOrder()[mapLayer->size() - 2]->priority(), 10000);

    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    const engine::Vec2 fit = fitter->fitLoc();
    // Half of the 2048 units in view lies left of the centre, so the star's centre ends on the
    // left edge.
    expectNear(star->loc(), {fit.x - 1024, fit.y});
    // Cursa is 100 units wide and its frame 300, so its map scale is 1/3 and the final one about
    // 3.33.
    EXPECT_NEAR(star->scale().x, 100.0 / 300 * 10, 0.01);
    EXPECT_EQ(gameState.currentLocation, "cursa");
    EXPECT_FALSE(gameState.traveling);
    EXPECT_FALSE(gameState.destination);
    EXPECT_FALSE(gameState.travelingX);
    EXPECT_FALSE(gameState.travelingY);
    EXPECT_FALSE(gameState.travelingRot);
    EXPECT_EQ(game().renderedLayers().size(), 2u) << "the star map's layers are gone";
}

TEST_F(Trip, ATapOnTheCurrentSystemsStarNeverMeetsAnEncounter) {
    boot();
    // This encounter fires on any check, so a single check on one of the short trips would show in
    // the count at the end.
    const int& checks = addTravelEncounter(true);
    for (const char* id : {"artemis", "cursa", "vulpecula", "pollux", "chara", "alya", "hydra",
                           "lepus", "syrma", "castor", "heron", "antares"}) {
        setSystems({id}, id);
        game().show(frontController::STAR_MAP_SCREEN);
        const auto star = mapProp(id);
        tapStar(id);
        // Beside a star up to 160 units wide the ship is within the arrival square at once.
        game().step();
        // The ship stands half the star's width plus 20 to the side. For a star 160 wide that is
        // 100 units, the farthest from which the arrival starts in the first frame; beside a wider
        // one the ship has to fly first.
        EXPECT_EQ(star->priority() == 100000, star->worldRect()->width() <= 160) << id;
        ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen")) << id;
        EXPECT_EQ(gameState.currentLocation, id);
    }
    EXPECT_EQ(checks, 0);
}

TEST_F(Trip, AResumedTripStartsAtTheStopWithItsHeadingAndHasNoCheck) {
    boot();
    setSystems({"artemis", "cursa"}, "artemis");
    const int& checks = addTravelEncounter(true);
    gameState.traveling = true;
    gameState.destination = "cursa";
    gameState.travelingX = -1700;
    gameState.travelingY = 300;
    gameState.travelingRot = 45;
    // Uses dispatch so that the ship can be looked at before a frame has run: it must first stand
    // at the stored place with the stored angle of 45.
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
    expectNear(mapProp("pcShip")->loc(), {-1700, 300});
    EXPECT_EQ(mapProp("pcShip")->rot(), 45);
    expectNear(mapFit(), {-1700, 300});

    game().step();
    // The way from the stop at (-1700, 300) to Cursa at (-2000, -200) is (-300, -500), and the new
    // heading is its angle.
    const double heading = util::cartesianToPolar(-2000 + 1700, -200 - 300).angle;
    EXPECT_NEAR(mapProp("pcShip")->rot(), heading, 1e-9) << "turns at once to the new leg";
    ASSERT_TRUE(game().tap("options"));
    EXPECT_EQ(game().currentScreenName(), "starMapScreen") << "no input while traveling";
    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(gameState.currentLocation, "cursa");
}

TEST_F(Trip, AZeroLengthTripArrivesOnTheFirstFrame) {
    boot();
    setSystems({"artemis", "cursa"}, "artemis");
    const int& checks = addTravelEncounter(true);
    gameState.traveling = true;
    gameState.destination = "cursa";
    // Puts the ship exactly on Cursa. A distance of zero gives no direction to fly in, and the
    // trip must still arrive rather than wait for a movement that never comes.
    gameState.travelingX = -2000;
    gameState.travelingY = -200;
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
    const auto star = mapProp("cursa");
    game().step(2);
    EXPECT_EQ(star->priority(), 100000);
    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    EXPECT_EQ(checks, 0);
}

TEST_F(Trip, AMapLeftUnderWayKeepsTheShipsPlaceForTheNextDisplay) {
    showArtemisAndCursa();
    tapStar("cursa");
    game().step(30);
    const auto ship = mapProp("pcShip");
    frontController::dispatch(frontController::OPTIONS_SCREEN);
    // 600 frames on another screen would be time enough to fly on if the trip still ran there. The
    // stored place must still match the ship's.
    game().step(600);
    EXPECT_EQ(game().currentScreenName(), "optionsScreen");
    EXPECT_TRUE(gameState.traveling);
    ASSERT_TRUE(gameState.travelingX);
    expectNear({*gameState.travelingX, *gameState.travelingY}, ship->loc());
    // The ship starts at -1600 + 35 + 20 = -1545 and Cursa lies further left, so a smaller x means
    // that it was under way when the map was left.
    EXPECT_LT(*gameState.travelingX, -1545) << "it had left Artemis";

    game().show(frontController::STAR_MAP_SCREEN);
    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    EXPECT_EQ(gameState.currentLocation, "cursa");
}

}  // namespace
}  // namespace exploration
