// The solar system and planet screens headless: what they show, their zooms and pressing locks,
// the planet's scrolled text and action button, zooms that outlive their screen, and the whole
// road from the star map to a planet and back by pressing names.
#include <algorithm>

#include "engine/TextBox.h"
#include "explorationHarness.h"
#include "globals.h"
#include "model/registries.h"

namespace exploration {
namespace {

// Fixture for the solar system tests. Each test calls showArtemis() itself, because the boot, the
// choice of systems and the show have to happen in that order.
class SolarSystem : public ExplorationTest {
protected:
    void showArtemis() {
        boot();
        setSystems({"artemis"}, "artemis");
        game().show(frontController::SOLAR_SYSTEM_SCREEN);
    }
    SolarSystemScreen& system() { return *solarSystemScreen::entry(); }
    // Returns a shared pointer, so a test that fetches a prop before a press can still read its
    // final scale and place after another screen has taken over.
    std::shared_ptr<engine::Prop> systemProp(const std::string& name) {
        return system().prop<engine::Prop>(name);
    }
    // Turns a prop's centre from screenLayer units into window pixels, the form pressAt() and
    // releaseAt() take. The prop must have a world rectangle, since the result is dereferenced
    // unchecked.
    engine::Vec2 windowOf(const std::shared_ptr<engine::Prop>& prop) {
        const engine::Vec2 at = prop->worldRect()->centre();
        return system().layers.at("screenLayer")->worldToWindow(at.x, at.y);
    }
};

// Collects the strings of the visible text boxes in draw order. Hidden boxes are left out, so
// comparing the whole vector checks the order and also that no further text is showing.
std::vector<std::string> textsOf(const engine::Layer& layer) {
    std::vector<std::string> texts;
    for (const auto& drawable : layer.drawOrder()) {
        if (const auto box = std::dynamic_pointer_cast<engine::TextBox>(drawable)) {
            if (box->isVisible()) texts.push_back(box->string());
        }
    }
    return texts;
}

// The screen is 1024 units wide with its origin in the middle, so x = -512 is the left edge. A
// star 350 wide centred there spans -687 to -337, and only its right half is in view.
TEST_F(SolarSystem, ArtemisShowsItsStarOnTheLeftEdgeAndTwoPlanetsWithNames) {
    showArtemis();
    const auto star = systemProp("star");
    expectNear(star->loc(), {-512, 0});
    EXPECT_NEAR(star->worldRect()->width(), 350, 1e-9);
    expectNear(systemProp("artemis1")->loc(), {0, 0});
    EXPECT_NEAR(systemProp("artemis1")->worldRect()->width(), 70, 1e-9);
    expectNear(systemProp("artemis1_1")->loc(), {0, -90});
    const auto texts = textsOf(*system().layers.at("screenLayer"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Artemis I"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Artemis Colony"), texts.end());
    EXPECT_EQ(textsOf(*system().layers.at("bannerLayer")),
              (std::vector<std::string>{"Artemis", "Back"}));
    // The two entries are the planets; the star is drawn but must not be among them.
    EXPECT_EQ(system().clickablePropList("clickablePropList")->clickableProps.length(), 2u);
    EXPECT_FALSE(game().findButton("star")) << "the star takes no input";
}

TEST_F(SolarSystem, AReleaseOffThePressedPlanetDoesNothing) {
    showArtemis();
    const engine::Vec2 planet = windowOf(systemProp("artemis1"));
    game().pressAt(planet.x, planet.y);
    // Relative to the press this is 60 to the right and 60 down. At one unit per pixel it clears
    // artemis1, which reaches 35 units from its centre, and also artemis1_1, 90 units below it.
    game().releaseAt(planet.x + 60, planet.y + 60);
    // A zoom started by mistake would need some steps to show its effect, so the checks wait for
    // 60.
    game().step(60);
    EXPECT_FALSE(system().transition);
    EXPECT_EQ(game().currentScreenName(), "solarSystemScreen");
    EXPECT_FALSE(gameState.currentPlanet);
}

TEST_F(SolarSystem, BackZoomsTheStarOutToItsStarMapSizeAndLocksEveryOtherPress) {
    showArtemis();
    const auto star = systemProp("star");
    const auto bannerLayer = system().layers.at("bannerLayer");
    ASSERT_TRUE(game().tap("back"));
    EXPECT_TRUE(system().transition);
    // A tap returns true when its target is found, even if the screen ignores it. The lock
    // therefore shows in what follows: no planet becomes current and only one click is played.
    ASSERT_TRUE(game().tap("artemis1"));
    ASSERT_TRUE(game().tap("back"));
    EXPECT_FALSE(gameState.currentPlanet);

    game().step(5);
    EXPECT_EQ(star->priority(), 100000);
    EXPECT_EQ(game().renderedLayers().back(), bannerLayer) << "the banner stays over the fade";
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playSound, "click"), 1);

    ASSERT_TRUE(game().stepUntilScreen("starMapScreen"));
    // The star map's camera has scale 2, which halves what it shows, so the star has to shrink to
    // 70 / 300 / 2, about 0.117, to match its size there.
    EXPECT_NEAR(star->scale().x, 70.0 / 300 / 2, 0.01);
    EXPECT_FALSE(gameState.currentPlanet);
}

TEST_F(SolarSystem, APlanetTapZoomsThePlanetToThePlanetScreensSpot) {
    showArtemis();
    const auto planet = systemProp("artemis1_1");
    ASSERT_TRUE(game().tap("artemis1_1"));
    ASSERT_TRUE(game().tap("back")) << "locked: ignored";
    game().step();
    // Going in, the planet becomes current at the start of the zoom. On the way back from the
    // planet screen it is unset only at the end.
    EXPECT_EQ(gameState.currentPlanet, "artemis1_1");
    EXPECT_EQ(planet->priority(), 100000);
    ASSERT_TRUE(game().stepUntilScreen("planetScreen"));
    // 30 / 300 * 4 is 0.4, which makes a 300-unit picture 120 wide, the width the planet screen
    // gives its own planet. Size and place must agree on both sides or the picture would jump at
    // the change of screens.
    EXPECT_NEAR(planet->scale().x, 30.0 / 300 * 4, 0.01);
    expectNear(planet->loc(), {-512 + 200, SCREEN_UNITS_Y / 2.0 - 250}, 1e-6);
    EXPECT_EQ(planetScreen::entry()->prop<engine::Prop>("planet")->loc().x, planet->loc().x);
}

// Leaves the screen at two stages, once during the zoom and once during the fade. The 300 steps
// let the abandoned zoom run on; if it still dispatched at its end, the screen chosen in the
// meantime would be replaced.
TEST_F(SolarSystem, AZoomWhoseScreenWasLeftEndsWithoutDispatching) {
    showArtemis();
    ASSERT_TRUE(game().tap("artemis1"));
    game().step(20);  // past the fade, into the zoom
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
    game().step(300);
    EXPECT_EQ(game().currentScreenName(), "starMapScreen");

    game().show(frontController::SOLAR_SYSTEM_SCREEN);
    ASSERT_TRUE(game().tap("back"));
    game().step(3);  // still fading
    frontController::dispatch(frontController::OPTIONS_SCREEN);
    game().step(300);
    EXPECT_EQ(game().currentScreenName(), "optionsScreen");
}

// Fixture for the planet screen. The current planet is set before the show, because the screen
// takes what it displays from the game state.
class PlanetScreenTest : public ExplorationTest {
protected:
    void showPlanet(const std::string& planet) {
        boot();
        setSystems({"artemis"}, "artemis");
        gameState.currentPlanet = planet;
        game().show(frontController::PLANET_SCREEN);
    }
    PlanetScreen& planet() { return *planetScreen::entry(); }
    engine::Vec2 screenToWindow(engine::Vec2 at) {
        return planet().layers.at("screenLayer")->worldToWindow(at.x, at.y);
    }
};

TEST_F(PlanetScreenTest, TheColonyShowsItsPlanetTextAndHailButton) {
    showPlanet("artemis1_1");
    const auto prop = planet().prop<engine::Prop>("planet");
    expectNear(prop->loc(), {-312, SCREEN_UNITS_Y / 2.0 - 250});
    EXPECT_NEAR(prop->worldRect()->width(), 120, 1e-9);
    const auto text = planet().prop<engine::TextBox>("planetInformation");
    // The text runs from -110 to 490, 600 units wide, and starts to the right of the planet, which
    // spans -372 to -252.
    EXPECT_NEAR(text->worldRect().yMax, 200, 1e-9);
    EXPECT_NEAR(text->worldRect().xMin, -110, 1e-9);
    EXPECT_NEAR(text->worldRect().xMax, 490, 1e-9);
    EXPECT_FALSE(text->string().empty());
    const auto button = game().findButton("hailArtemis1_1", "screenButtonList");
    ASSERT_TRUE(button);
    expectNear(button->world, {-400, -200});
    EXPECT_NEAR(planet().prop<engine::Prop>("button1Prop")->worldRect()->width(), 150, 1e-9);
    EXPECT_NEAR(planet().prop<engine::Prop>("button1Prop")->worldRect()->height(), 54, 1e-9);
    const auto texts = textsOf(*planet().layers.at("screenLayer"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Hail"), texts.end());
    EXPECT_EQ(textsOf(*planet().layers.at("bannerLayer")),
              (std::vector<std::string>{"Artemis Colony", "Back"}));
    // The colony has a single action, so a second button must not be built.
    EXPECT_FALSE(planet().props.contains("button2Prop"));
}

TEST_F(PlanetScreenTest, APlanetWithoutAnActionHasNoButton) {
    showPlanet("artemis1");
    EXPECT_EQ(planet().buttonList("screenButtonList")->buttons.length(), 0u);
    EXPECT_FALSE(planet().props.contains("button1Prop"));
}

TEST_F(PlanetScreenTest, TheActionButtonShowsItsPressedLookAndStartsItsEncounterOnce) {
    showPlanet("artemis1_1");
    // The encounter holds a share of the counter, so the count stays valid for as long as the
    // registry keeps the function, even past the end of this test.
    auto hails = std::make_shared<int>(0);
    model::encounter::triggeredEncounters.replace("hailArtemis1_1", [hails] { ++*hails; });
    const auto normal = planet().prop<engine::Prop>("button1Prop");
    const auto pressed = planet().prop<engine::Prop>("button1PressedProp");
    const auto target = game().findButton("hailArtemis1_1");
    ASSERT_TRUE(target);
    // Press and release are sent separately here because the pressed look exists only between
    // them. The encounter starts on the release, without a step in between.
    game().pressAt(target->window.x, target->window.y);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    expectNear(pressed->loc(), normal->loc());
    game().releaseAt(target->window.x, target->window.y);
    EXPECT_EQ(*hails, 1);
    // The first release locked the screen, so these taps and the one on back must change nothing.
    // The replacement encounter dispatches no screen, which leaves the planet screen on show.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game().tap("hailArtemis1_1"));
    ASSERT_TRUE(game().tap("back"));
    game().step(200);
    EXPECT_EQ(*hails, 1);
    EXPECT_EQ(game().currentScreenName(), "planetScreen");
}

TEST_F(PlanetScreenTest, AnActionWhoseEncounterIsNotRegisteredIsLoggedAndLocksNothing) {
    showPlanet("artemis1_1");
    // Cleared after the screen is shown, so the button is there but its encounter is not. The
    // lookup at the press must fail without setting the lock, or back would be dead as well.
    model::encounter::triggeredEncounters.clear();
    ASSERT_TRUE(game().tap("hailArtemis1_1"));
    EXPECT_TRUE(game().log().contains("no encounter is registered as hailArtemis1_1"));
    EXPECT_FALSE(planet().transition);
    ASSERT_TRUE(game().tap("back"));
    EXPECT_TRUE(game().stepUntilScreen("solarSystemScreen"));
}

TEST_F(PlanetScreenTest, TheTextScrollsWithADragBetweenZeroAndTenThousand) {
    showPlanet("artemis1_1");
    // x = 190 is the middle of the text, halfway between -110 and 490.
    const engine::Vec2 inside = screenToWindow({190, 0});
    game().pressAt(inside.x, inside.y);
    EXPECT_TRUE(planet().scrollingPlanetInfo);
    game().moveTo(inside.x, inside.y - 30);  // up: the text follows, one unit per pixel
    EXPECT_DOUBLE_EQ(planet().scrollOffset(), 30);
    // From 30 up to 40 below the press point is 70 pixels down, so the offset would be 30 - 70 =
    // -40 and is held at 0.
    game().moveTo(inside.x, inside.y + 40);
    EXPECT_DOUBLE_EQ(planet().scrollOffset(), 0) << "not below the start";
    game().moveTo(inside.x, inside.y - 30000);
    EXPECT_DOUBLE_EQ(planet().scrollOffset(), 10000);
    game().releaseAt(inside.x, inside.y - 30000);
    EXPECT_FALSE(planet().scrollingPlanetInfo);
    // With the button released, moving back 30000 pixels must leave the offset alone.
    game().moveTo(inside.x, inside.y);
    EXPECT_DOUBLE_EQ(planet().scrollOffset(), 10000);

    // x = -400 lies left of the text's edge at -110, so a press there must not start a scroll.
    const engine::Vec2 outside = screenToWindow({-400, 0});
    game().pressAt(outside.x, outside.y);
    game().moveTo(outside.x, outside.y - 20);
    EXPECT_FALSE(planet().scrollingPlanetInfo);
    EXPECT_DOUBLE_EQ(planet().scrollOffset(), 10000);
}

TEST_F(PlanetScreenTest, BackZoomsThePlanetIntoItsSystemAndUnsetsTheCurrentPlanet) {
    showPlanet("artemis1_1");
    const auto prop = planet().prop<engine::Prop>("planet");
    ASSERT_TRUE(game().tap("back"));
    ASSERT_TRUE(game().tap("back"));
    game().step(5);
    EXPECT_EQ(prop->priority(), 100000);
    // The planet stays current while the zoom runs and is unset by the time the solar system is on
    // show.
    EXPECT_EQ(gameState.currentPlanet, "artemis1_1");
    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    EXPECT_FALSE(gameState.currentPlanet);
    // 0.1 of a 300-unit picture is 30 units, the size the planet has within its system.
    EXPECT_NEAR(prop->scale().x, 30.0 / 300, 0.01);
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playSound, "click"), 1);
}

TEST_F(PlanetScreenTest, AZoomWhoseScreenWasLeftEndsWithoutDispatching) {
    showPlanet("artemis1");
    ASSERT_TRUE(game().tap("back"));
    game().step(30);
    frontController::dispatch(frontController::OPTIONS_SCREEN);
    game().step(300);
    EXPECT_EQ(game().currentScreenName(), "optionsScreen");
}

TEST_F(ExplorationTest, FromTheStarMapToAPlanetAndBackByPressingNames) {
    boot();
    setSystems({"artemis"}, "artemis");
    game().show(frontController::STAR_MAP_SCREEN);

    ASSERT_TRUE(game().tap("artemis"));
    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    EXPECT_EQ(gameState.currentLocation, "artemis");
    ASSERT_TRUE(game().tap("artemis1_1"));
    ASSERT_TRUE(game().stepUntilScreen("planetScreen"));
    EXPECT_TRUE(game().findButton("hailArtemis1_1"));
    ASSERT_TRUE(game().tap("back"));
    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    ASSERT_TRUE(game().tap("back"));
    ASSERT_TRUE(game().stepUntilScreen("starMapScreen"));
    // One more step after the change of screens, so that the layers counted next come from a frame
    // of the star map.
    game().step();

    EXPECT_EQ(game().renderedLayers().size(), 3u) << "only the star map's layers are drawn";
    expectNear(starMapScreen::entry()->starMapCamera->loc(), {-1600, -300});
    EXPECT_EQ(starMapScreen::entry()->starMapCamera->scale(), 2);
    EXPECT_FALSE(gameState.traveling);
    EXPECT_FALSE(gameState.currentPlanet);
    const std::string screens[] = {"screen starMapScreen", "screen solarSystemScreen",
                                   "screen planetScreen", "screen solarSystemScreen",
                                   "screen starMapScreen"};
    // The log is searched for each line on its own; the order of the screens is proved by the
    // stepUntilScreen() calls above.
    for (const std::string& line : screens) EXPECT_TRUE(game().log().contains(line)) << line;
    // One click for each of the four taps: the system, the planet and back twice.
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playSound, "click"), 4);
}

}  // namespace
}  // namespace exploration
