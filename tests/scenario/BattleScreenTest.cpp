// The battle screen headless: its five layers and what each holds, the zoom steps that carry
// over between battles, the backgrounds, the dust grid and asteroid field, the player's ship,
// the health and shield bar, and the controls by mouse and by several fingers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "atlases.h"
#include "battle/battle.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "combatScreens.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/CameraFitter.h"
#include "engine/DistanceEmitter.h"
#include "engine/ParticleSystem.h"
#include "engine/QuadDeck.h"
#include "engine/Random.h"
#include "globals.h"

namespace combat {
namespace {

// Fixture for looking into the live battle screen. Its helpers ask for the screen entry on each
// call instead of keeping it, so a test that starts several fights reads the current state.
// Positions are given in the control layer's units and turned into window pixels before they are
// used as mouse or finger input.
class BattleView : public CombatScreenTest {
protected:
    BattleScreen& screen() { return *battleScreen::entry(); }
    // Looks in the screen's whole table of props, so it finds the background and the player's ship
    // as well as the controls.
    std::shared_ptr<engine::Prop> hud(const std::string& name) { return screen().prop<engine::Prop>(name); }
    engine::Layer& controls() { return *screen().layers.at("controlLayer"); }
    engine::Vec2 controlWindow(engine::Vec2 world) { return windowOf(controls(), world); }
    // The four scales run from the nearest layer to the farthest: battle, dust, middle,
    // background. The expected lists in the zoom test rely on this order.
    std::vector<double> fitScales() {
        return {screen().battleFitter->fitScale(), screen().dustFitter->fitScale(),
                screen().middleFitter->fitScale(), screen().backgroundFitter->fitScale()};
    }
};

TEST_F(BattleView, FiveLayersBackToFrontOnOneViewport) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    const std::vector<std::string> order = {"backgroundLayer", "middleLayer", "dustLayer",
                                            "battleLayer", "controlLayer"};
    // The count is asserted first, because the loop below indexes the rendered layers by the
    // expected order.
    ASSERT_EQ(game().renderedLayers().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(game().renderedLayers()[i], screen().layers.at(order[i])) << order[i];
        EXPECT_EQ(game().renderedLayers()[i]->viewport(), screen().viewports.at("viewport"));
    }
    EXPECT_FALSE(controls().camera()) << "the HUD does not scroll";
    for (const auto& fitter : {screen().battleFitter, screen().dustFitter, screen().middleFitter,
                               screen().backgroundFitter}) {
        EXPECT_TRUE(fitter->isStarted());
    }
    // Near the field's edge the battle view stops at it, so the ship is drawn off-centre.
    screen().battleFitter->setFitLoc(51000, 0);
    // setFitLoc() gives the place to look at; apply() turns it into a camera position and holds
    // the view inside the field.
    screen().battleFitter->apply();
    // The field's right edge is at 51200 and the first zoom step shows 4 screen widths. The camera
    // must stay half of that view, 2 screen widths, short of the edge, although it was asked to go
    // to 51000.
    EXPECT_NEAR(screen().battleCamera->loc().x, 51200 - 4 * SCREEN_UNITS_X / 2.0, 1e-9);
}

TEST_F(BattleView, ZoomStepsCycleAndCarryOverToTheNextBattle) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    EXPECT_EQ(screen().zoomScale, 1);
    // Whole numbers held in doubles, so the lists can be compared exactly.
    EXPECT_EQ(fitScales(), (std::vector<double>{4, 2, 10, 50}));
    ASSERT_TRUE(game().tap("zoom"));
    EXPECT_EQ(screen().zoomScale, 2);
    EXPECT_EQ(fitScales(), (std::vector<double>{7, 3, 30, 60}));
    ASSERT_TRUE(game().tap("zoom"));
    EXPECT_EQ(fitScales(), (std::vector<double>{10, 4, 50, 70}));
    // The third tap goes past the last of three steps and wraps round to the first.
    ASSERT_TRUE(game().tap("zoom"));
    EXPECT_EQ(screen().zoomScale, 1);
    EXPECT_EQ(fitScales(), (std::vector<double>{4, 2, 10, 50}));
    // Leaves the zoom on step 2, so that a carried-over step can be told from the initial step 1
    // in the next fight.
    ASSERT_TRUE(game().tap("zoom"));

    startFight({ships::LLAXON_FIGHTER});
    EXPECT_EQ(screen().zoomScale, 2);
    EXPECT_EQ(fitScales(), (std::vector<double>{7, 3, 30, 60}));
}

TEST_F(BattleView, TheBackgroundIsStretchedOverTheWholeField) {
    boot();
    // Chosen to cover both atlases: generic1 and generic4 are drawn from the first and generic5
    // from the second.
    for (const std::string field : {"generic1", "generic4", "generic5"}) {
        startFight({ships::LLAXON_FIGHTER}, field);
        const auto background = hud("backgroundProp");
        const auto& deck = field == "generic5" ? battleFields2GfxQuads : battleFields1GfxQuads;
        EXPECT_EQ(background->deck().get(), static_cast<engine::Deck*>(deck.get())) << field;
        const auto rect = background->worldRect();
        // The rectangle is optional, so it is asserted before its size is read.
        ASSERT_TRUE(rect);
        // The field reaches 51200 to either side of the origin and 30000 up and down, which makes
        // 102400 by 60000.
        EXPECT_NEAR(rect->width(), 102400, 1e-9);
        EXPECT_NEAR(rect->height(), 60000, 1e-9);
        expectNear(rect->centre(), {0, 0});
    }
}

TEST_F(BattleView, DustGridAroundTheStartAndAsteroidsInsideTheField) {
    boot();
    // The asteroids are placed at random; three fixed seeds give different fields that are the
    // same on each test run.
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        // Has to come before startFight(), since the asteroids are drawn from this generator while
        // the screen is being set up.
        engine::random().seed(seed);
        startFight({ships::LLAXON_FIGHTER});
        ASSERT_EQ(screen().dust.length(), 24u);
        // Columns outer, rows inner; before the first frame of the loop moves them.
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 4; ++j) {
                // Turns column and row into an index that counts from 1. Column 2, row 3 gives (2
                // - 1) * 4 + 3 = 7, and that tile is expected at x = -5000 + 2000 = -3000 and y =
                // -3000 + 4000 = 1000.
                const auto& tile = screen().dust[std::size_t((i - 1) * 4 + j)];
                expectNear(tile->loc(), {-5000.0 + 2000 * (i - 1), -3000.0 + 2000 * (j - 1)});
                // As wide as the distance between columns, so neighbouring tiles meet without a
                // gap.
                EXPECT_NEAR(tile->worldRect()->width(), 2000, 1e-9);
                EXPECT_EQ(tile->deck().get(), static_cast<engine::Deck*>(starsGfxQuads.get()));
            }
        }
        const auto asteroids = screen().layers.at("middleLayer")->props();
        EXPECT_GE(asteroids.size(), 30u);
        EXPECT_LE(asteroids.size(), 60u);
        for (const auto& asteroid : asteroids) {
            // The limits keep asteroid centres 500 inside the field's edges at 51200 and 30000.
            // They say nothing about outlines: a large asteroid 3000 wide reaches 1500 from its
            // centre.
            EXPECT_LE(std::abs(asteroid->loc().x), 50700);
            EXPECT_LE(std::abs(asteroid->loc().y), 29500);
            const double size = asteroid->worldRect()->width();
            EXPECT_GE(size, 1000 - 1e-9);
            EXPECT_LE(size, 3000 + 1e-9);
            EXPECT_GE(asteroid->color().r, 0.4 - 1e-9);
            EXPECT_LE(asteroid->color().r, 0.6 + 1e-9);
        }
        EXPECT_TRUE(screen().asteroidsSized);
    }
}

TEST_F(BattleView, ThePlayersShipStartsAtTheCentreWithItsTrailShieldAndAnimation) {
    boot();
    startFight({ships::LLAXON_FIGHTER, ships::LLAXON_FIGHTER});
    const auto pcShip = battle::currentBattle->pcShip;
    const auto ship = hud("pcShipProp");
    // The battle and the screen share one prop, so moving the ship in the battle moves what is
    // drawn.
    EXPECT_EQ(pcShip->prop, ship);
    expectNear(ship->loc(), {0, 0});
    EXPECT_NEAR(ship->worldRect()->height(), 400, 1e-9);
    // The width follows from the picture's proportions, 199 to 485: at a height of 400 it comes to
    // about 164.
    EXPECT_NEAR(ship->worldRect()->width(), 400 * 199.0 / 485, 1e-9);
    EXPECT_FALSE(pcShip->shieldHitProp->isVisible());
    expectNear(screen().battleCamera->loc(), {0, 0});

    // 20 enemy emitters and the player's, each with a system of its own in the battle layer.
    std::size_t systems = 0;
    // The draw order mixes props and particle systems; the cast picks out the systems, and each
    // match adds one.
    for (const auto& drawable : screen().layers.at("battleLayer")->drawOrder()) {
        systems += std::dynamic_pointer_cast<engine::ParticleSystem>(drawable) != nullptr;
    }
    EXPECT_EQ(systems, 21u);
    // The screen makes all 20 enemy emitters whatever the number of enemies. With two fighters,
    // the first two run and the third stays stopped.
    EXPECT_EQ(screen().exhaustEmitters.length(), 20u);
    EXPECT_TRUE(screen().pcExhaustEmitter.emitter->isStarted());
    EXPECT_TRUE(screen().exhaustEmitters[1].emitter->isStarted()) << "the first fighter's";
    EXPECT_FALSE(screen().exhaustEmitters[3].emitter->isStarted()) << "no third enemy";

    // The frame number is compared before and after five steps; a change shows that the ship's
    // animation is running.
    const int firstFrame = ship->index();
    game().step(5);
    EXPECT_NE(ship->index(), firstFrame);

    // The reticle and the indicator lie over the ship.
    const auto order = screen().layers.at("battleLayer")->drawOrder();
    // Gives a drawable's place in the draw order. A larger number is drawn later and therefore
    // lies on top.
    const auto at = [&](const std::shared_ptr<engine::Drawable>& d) {
        return std::find(order.begin(), order.end(), d) - order.begin();
    };
    EXPECT_LT(at(ship), at(pcShip->shieldHitProp));
    EXPECT_LT(at(pcShip->shieldHitProp), at(hud("reticleProp")));
    EXPECT_LT(at(hud("reticleProp")), at(hud("directionIndicatorProp")));
    // The enemies are drawn beneath the player's ship, which stays visible when they cross.
    EXPECT_LT(at(battle::currentBattle->enemies[1]->prop), at(ship));
}

TEST_F(BattleView, ThirteenFightersTrailTheFirstThirteenEmitters) {
    boot();
    // Round brackets matter: this makes thirteen copies of one id, where braces would make a list
    // of the two values.
    startFight(std::vector<std::string_view>(13, ships::LLAXON_FIGHTER));
    for (std::size_t i = 1; i <= 20; ++i) {
        EXPECT_EQ(screen().exhaustEmitters[i].emitter->isStarted(), i <= 13) << i;
        if (i <= 13) {
            const auto& fighter = battle::currentBattle->enemies[i];
            ASSERT_TRUE(fighter->exhaustEmitter);
            // Fighter i borrows the screen's emitter i instead of making its own, so both must
            // point to the same object.
            EXPECT_EQ(fighter->exhaustEmitter->emitter, screen().exhaustEmitters[i].emitter);
        }
    }
}

TEST_F(BattleView, TrailsBeginWhereTheShipsStartNotAtTheOrigin) {
    boot();
    startFight(std::vector<std::string_view>(4, ships::LLAXON_FIGHTER));
    constexpr int kFrames = 30;
    game().step(kFrames);
    // Whatever a trail holds was dropped on the path flown since the start: within what the
    // fastest fighter (550 units a second) covers, and nothing on the way in from the origin.
    const double flown = 550.0 * kFrames / 60;
    const auto& enemies = battle::currentBattle->enemies;
    for (std::size_t i = 1; i <= enemies.length(); ++i) {
        // The emitter holds its particle system weakly, so it has to be locked, and checked,
        // before the particles are read.
        const auto system = screen().exhaustEmitters[i].system.lock();
        ASSERT_TRUE(system);
        const engine::Vec2 at = enemies[i]->getLoc();
        ASSERT_GT(std::hypot(at.x, at.y), 1000) << "fighter " << i << " starts far out";
        for (const auto& dot : system->particles()) {
            // Measured from where the fighter is now. Its path since the start is at most this
            // long, so a dot dropped anywhere on that path lies within it, even if the fighter has
            // turned.
            EXPECT_LE(std::hypot(dot.start.x - at.x, dot.start.y - at.y), flown) << "fighter " << i;
        }
    }
}

TEST_F(BattleView, TheHealthBarFillsHullFromTheLeftAndShieldsFromTheMiddle) {
    // Hull and shield values go in; hullEnd and shieldEnd are the expected right ends of the two
    // coloured fills.
    struct Case {
        double hull, totalHull, shields, totalShields;
        double hullEnd, shieldEnd;
    };
    // Each half of the bar is 200 wide. With hull 500 of 1000 the fill ends at -200 + 200 * 0.5 =
    // -100, and with shields 50 of 100 it ends at 200 * 0.5 = 100. Values below zero count as
    // empty, so the third case ends at -200 and 0 and no rectangle turns inside out.
    for (const Case& c : {Case{1000, 1000, 0, 100, 0, 0}, Case{500, 1000, 50, 100, -100, 100},
                          Case{-20, 1000, -5, 100, -200, 0}, Case{1000, 1000, 100, 100, 0, 200}}) {
        const auto parts = BattleScreen::healthBarRects(c.hull, c.totalHull, c.shields, c.totalShields);
        // The order of the parts is fixed: hull background, hull fill, shield background, shield
        // fill. Each fill follows its background so that it is drawn over it.
        ASSERT_EQ(parts.size(), 4u);
        EXPECT_DOUBLE_EQ(parts[0].rect.xMin, -200);
        EXPECT_DOUBLE_EQ(parts[0].rect.xMax, 0);
        EXPECT_DOUBLE_EQ(parts[1].rect.xMin, -200);
        EXPECT_DOUBLE_EQ(parts[1].rect.xMax, c.hullEnd);
        EXPECT_DOUBLE_EQ(parts[2].rect.xMax, 200);
        EXPECT_DOUBLE_EQ(parts[3].rect.xMin, 0);
        EXPECT_DOUBLE_EQ(parts[3].rect.xMax, c.shieldEnd);
        for (const auto& part : parts) {
            EXPECT_DOUBLE_EQ(part.rect.yMin, -15);
            EXPECT_DOUBLE_EQ(part.rect.yMax, 15);
            EXPECT_DOUBLE_EQ(part.color.a, 0.5);
        }
        // The extra brackets keep the commas inside the braces from being taken as separate macro
        // arguments.
        EXPECT_EQ(parts[1].color, (engine::Color{1, 0, 0, 0.5}));
        EXPECT_EQ(parts[3].color, (engine::Color{0, 0, 1, 0.5}));
    }
}

TEST_F(BattleView, HudControlsSitWhereThePlayerExpectsThem) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    struct Expected {
        const char* prop;
        engine::Vec2 centre;
        double width, height;
    };
    // The arrow picture is 300 by 235, so a width of 140 gives a height of about 109.7. The
    // closest button reuses this number: 109.7 * 235 / 300 makes it about 85.9 wide.
    const double arrowHeight = 140 * 235.0 / 300;
    // Pointers share the centre of their wheels and are as long as the wheels are wide, so turning
    // a pointer sweeps the whole wheel.
    for (const Expected& e : {Expected{"rotateWheelProp", {410, -140}, 200, 200},
                              Expected{"rotatePointerProp", {410, -140}, 4, 200},
                              Expected{"moveWheelProp", {-410, -140}, 200, 200},
                              Expected{"movePointerProp", {-410, -140}, 4, 200},
                              Expected{"rightArrowProp", {430, 40}, 140, arrowHeight},
                              Expected{"leftArrowPressedProp", {-430, 40}, 140, arrowHeight},
                              Expected{"closestProp", {450, 180}, arrowHeight * 235 / 300, 140},
                              Expected{"zoomProp", {-460, 210}, 80, 80}}) {
        const auto prop = hud(e.prop);
        ASSERT_TRUE(prop) << e.prop;
        const auto rect = prop->worldRect();
        expectNear(rect->centre(), e.centre);
        EXPECT_NEAR(rect->width(), e.width, 1e-9) << e.prop;
        EXPECT_NEAR(rect->height(), e.height, 1e-9) << e.prop;
    }
    EXPECT_FALSE(hud("zoomPressedProp")->isVisible());
    const auto bar = hud("healthBarProp");
    // The layer's origin is the middle of the screen, so half the height is the top edge and the
    // bar's centre sits 20 below it.
    expectNear(bar->loc(), {0, SCREEN_UNITS_Y / 2.0 - 20});
    std::vector<std::string> names;
    for (const auto& button : screen().buttonList("controlButtonList")->buttons) names.push_back(button.name);
    EXPECT_EQ(names, (std::vector<std::string>{"right", "left", "closest", "zoom"}));
}

TEST_F(BattleView, AMouseSteersAWheelFromItsPressUntilItsRelease) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    const auto pcShip = battle::currentBattle->pcShip;
    // Hovering to the left of the rotate wheel's centre changes nothing.
    const engine::Vec2 left = controlWindow({330, -140});
    game().moveTo(left.x, left.y);
    // The heading is optional and stays empty until the rotate wheel is first steered; it is not
    // simply zero.
    EXPECT_FALSE(pcShip->rotateAngle);
    EXPECT_DOUBLE_EQ(hud("rotatePointerProp")->rot(), 0);
    // Pressed, it steers at once: the heading to the left is 90; held and dragged, it follows.
    game().pressAt(left.x, left.y);
    ASSERT_TRUE(pcShip->rotateAngle);
    // Angles start at straight up and grow anticlockwise: left is 90, down 180 and right 270. The
    // press is 80 units to the left of the wheel's centre.
    EXPECT_NEAR(*pcShip->rotateAngle, 90, 1e-6);
    const engine::Vec2 below = controlWindow({410, -220});
    game().moveTo(below.x, below.y);
    ASSERT_TRUE(pcShip->rotateAngle);
    EXPECT_NEAR(*pcShip->rotateAngle, 180, 1e-6);
    EXPECT_NEAR(hud("rotatePointerProp")->rot(), 180, 1e-6);
    // Dragged on to the move wheel, the move wheel follows.
    const engine::Vec2 moveRight = controlWindow({-330, -140});
    // The button is still held, and the pointer jumps straight from one wheel to the other without
    // a new press.
    game().moveTo(moveRight.x, moveRight.y);
    // x = -330 is 80 to the right of the move wheel's centre at -410, which gives 270.
    EXPECT_NEAR(pcShip->moveAngle, 270, 1e-6);
    EXPECT_NEAR(*pcShip->rotateAngle, 180, 1e-6) << "the heading stays where it was left";
    game().releaseAt(moveRight.x, moveRight.y);
    const engine::Vec2 moveUp = controlWindow({-410, -60});
    // Straight above the centre would steer to 0. The button is up by now, so the angle has to
    // stay at 270.
    game().moveTo(moveUp.x, moveUp.y);
    EXPECT_NEAR(pcShip->moveAngle, 270, 1e-6);
}


TEST_F(BattleView, TwoFingersSteerBothWheelsAtOnce) {
    boot(engine::InputMode::Touch);
    startFight({ships::LLAXON_FIGHTER});
    const auto pcShip = battle::currentBattle->pcShip;
    // 80 to the left of the move wheel's centre, for an angle of 90; the next point is 90 below
    // the rotate wheel's centre, for 180.
    const engine::Vec2 moveLeft = controlWindow({-490, -140});
    const engine::Vec2 rotateDown = controlWindow({410, -230});
    // The ids 1 and 2 tell the fingers apart, so that later moves are matched to the right one.
    // Injected touches take effect at the next step.
    engine::input().injectTouch(engine::TouchPhase::Down, 1, moveLeft.x, moveLeft.y);
    engine::input().injectTouch(engine::TouchPhase::Down, 2, rotateDown.x, rotateDown.y);
    game().step();
    EXPECT_NEAR(pcShip->moveAngle, 90, 1e-6);
    ASSERT_TRUE(pcShip->rotateAngle);
    // The second finger slides off its wheel: the last heading stays.
    const engine::Vec2 away = controlWindow({0, 0});
    engine::input().injectTouch(engine::TouchPhase::Move, 2, away.x, away.y);
    const engine::Vec2 moveDown = controlWindow({-410, -230});
    // Both moves are handled in the same step: finger 1 goes on steering although finger 2 has
    // just left its wheel.
    engine::input().injectTouch(engine::TouchPhase::Move, 1, moveDown.x, moveDown.y);
    game().step();
    EXPECT_NEAR(pcShip->moveAngle, 180, 1e-6);
    EXPECT_NEAR(hud("movePointerProp")->rot(), 180, 1e-6);
    EXPECT_NEAR(hud("rotatePointerProp")->rot(), 180, 1e-6);
    // A finger that slides onto a wheel from elsewhere starts steering it.
    const engine::Vec2 rotateLeft = controlWindow({330, -140});
    engine::input().injectTouch(engine::TouchPhase::Move, 2, rotateLeft.x, rotateLeft.y);
    game().step();
    EXPECT_NEAR(hud("rotatePointerProp")->rot(), 90, 1e-6);
}

TEST_F(BattleView, ButtonsFireOnReleaseOnlyAndNotWhenReleasedOutside) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    const auto zoom = game().findButton("zoom");
    ASSERT_TRUE(zoom);
    // Clicks may have been played on the way to this screen, so the count is compared with this
    // starting value.
    const int clicks = game().countPlayed(engine::AudioCall::Kind::playSound, "click");
    game().pressAt(zoom->window.x, zoom->window.y);
    EXPECT_TRUE(hud("zoomPressedProp")->isVisible());
    EXPECT_EQ(screen().zoomScale, 1);
    const engine::Vec2 away = controlWindow({0, 0});
    game().moveTo(away.x, away.y);
    EXPECT_TRUE(hud("zoomPressedProp")->isVisible()) << "pointer moves do not reach the buttons";
    // Released away from the button: the pressed picture goes, but neither the zoom nor the click
    // sound follows.
    game().releaseAt(away.x, away.y);
    EXPECT_FALSE(hud("zoomPressedProp")->isVisible());
    EXPECT_EQ(screen().zoomScale, 1);
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playSound, "click"), clicks);
}

TEST_F(BattleView, AnotherFingerLiftingElsewhereReleasesAHeldButtonWithoutFiringIt) {
    boot(engine::InputMode::Touch);
    startFight({ships::LLAXON_FIGHTER});
    const auto zoom = game().findButton("zoom");
    engine::input().injectTouch(engine::TouchPhase::Down, 1, zoom->window.x, zoom->window.y);
    game().step();
    EXPECT_TRUE(hud("zoomPressedProp")->isVisible());
    const engine::Vec2 away = controlWindow({0, 0});
    engine::input().injectTouch(engine::TouchPhase::Down, 2, away.x, away.y);
    // The second finger goes down and up within one step. Its release is handled for all held
    // buttons, not just for those under that finger.
    engine::input().injectTouch(engine::TouchPhase::Up, 2, away.x, away.y);
    game().step();
    EXPECT_FALSE(hud("zoomPressedProp")->isVisible());
    // Finger 1 lifts right on the button, but the button is no longer held, so this release does
    // not fire it.
    engine::input().injectTouch(engine::TouchPhase::Up, 1, zoom->window.x, zoom->window.y);
    game().step();
    EXPECT_EQ(screen().zoomScale, 1);
    // A cancelled touch leaves its button pressed until the next release.
    engine::input().injectTouch(engine::TouchPhase::Down, 3, zoom->window.x, zoom->window.y);
    engine::input().injectTouch(engine::TouchPhase::Cancel, 3, zoom->window.x, zoom->window.y);
    game().step();
    EXPECT_TRUE(hud("zoomPressedProp")->isVisible());
    engine::input().injectTouch(engine::TouchPhase::Down, 4, zoom->window.x, zoom->window.y);
    engine::input().injectTouch(engine::TouchPhase::Up, 4, zoom->window.x, zoom->window.y);
    game().step();
    // A single step from 1 to 2: the cancelled touch and the tap that follows it fire the button
    // once in all.
    EXPECT_EQ(screen().zoomScale, 2);
}

TEST_F(BattleView, DestroyEndsTheTrailsAndTheAnimationAndEmptiesTheRenderList) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    // Copies taken before the switch, because the screen drops its props and layers and the
    // emitter and animation are still to be checked.
    const auto emitter = screen().pcExhaustEmitter.emitter;
    const auto anim = screen().pcShipAnim;
    // Dispatched directly, with no step afterwards: the clean-up must be complete when the call
    // returns.
    frontController::dispatch(frontController::VICTORY_SCREEN);
    EXPECT_FALSE(emitter->isStarted());
    EXPECT_FALSE(anim->isRunning());
    EXPECT_TRUE(screen().layers.empty());
    EXPECT_TRUE(screen().props.empty());
    EXPECT_EQ(screen().dust.length(), 0u);
    // The five battle layers are gone from the render list, and one layer is left after the
    // switch.
    EXPECT_EQ(game().renderedLayers().size(), 1u);
}

}  // namespace
}  // namespace combat
