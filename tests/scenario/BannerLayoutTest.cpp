// The banner and strip layouts with their text and circuit buttons, on test screens booted in the
// real game and pressed by name through the harness.
#include <gtest/gtest.h>

#include "atlases.h"
#include "bannerLayout.h"
#include "engine/QuadDeck.h"
#include "engine/TextBox.h"
#include "engine/Viewport.h"
#include "frontController.h"
#include "globals.h"
#include "model/registries.h"
#include "support/GameHarness.h"

namespace {

// A menu-like screen: the banner with Back over a star background, and one 400-wide circuit
// button. Back goes to the crew list.
struct MenuLikeScreen : Screen {
    MenuLikeScreen() : Screen("optionsScreen") {}
    void display() override {
        auto banner = bannerLayout::buildBanner(*this, "Menu",
                                                {.button = bannerLayout::BannerButton::back,
                                                 .starBackground = withBackground});
        auto& buttons = addButtonList("screenButtonList", banner.screenLayer);
        bannerLayout::sizeCircuitButtons(circuitWidth);
        bannerLayout::addCircuitButton(buttons, *banner.screenLayer, "save", "Save", 0, 0,
                                       circuitWidth);
        installInput();
    }
    void onListClick(const std::string& list, const std::string& name) override {
        clicks.push_back(list + ":" + name);
        if (name == "back") frontController::dispatch(frontController::CREW_LIST_SCREEN);
    }
    double circuitWidth = 400;
    bool withBackground = false;
    std::vector<std::string> clicks;
};

// A strip-layout screen with Back and no background.
struct StripScreen : Screen {
    StripScreen() : Screen("logScreen") {}
    void display() override {
        bannerLayout::buildStrip(*this, "Log");
        installInput();
    }
};

MenuLikeScreen* menu = nullptr;

void registerTestScreens() {
    auto screen = std::make_shared<MenuLikeScreen>();
    menu = screen.get();
    screens::install(screen);
    screens::install(std::make_shared<StripScreen>());
    // The game's own start would show the start screen over the screen under test.
    model::encounter::triggeredEncounters.replace("startGame", [] {});
}

class BannerLayout : public ::testing::Test {
protected:
    harness::Game game{{.registerMore = registerTestScreens}};
};

TEST_F(BannerLayout, BuildsTheBannerOverTheScreenLayer) {
    menu->withBackground = true;
    frontController::dispatch(frontController::OPTIONS_SCREEN);
    Screen& screen = *menu;
    ASSERT_EQ(game.renderedLayers().size(), 2u);
    EXPECT_EQ(game.renderedLayers()[0], screen.layers.at("screenLayer"));
    EXPECT_EQ(game.renderedLayers()[1], screen.layers.at("bannerLayer"));
    for (const char* key : {"bannerBackgroundProp", "backButtonProp", "backButtonPressedProp",
                            "backgroundProp"}) {
        EXPECT_TRUE(screen.props.contains(key)) << key;
    }
    // Back's hit area is its whole 150 x 70 box: 5 units past the left edge, down below the rule.
    const auto back = screen.prop<engine::TextBox>("backButtonProp");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->string(), "Back");
    const engine::Rect area = back->worldRect();
    EXPECT_DOUBLE_EQ(area.xMin, -SCREEN_UNITS_X / 2.0 - 5);
    EXPECT_DOUBLE_EQ(area.yMin, SCREEN_UNITS_Y / 2.0 - 95);
    EXPECT_FALSE(screen.prop<engine::TextBox>("backButtonPressedProp")->isVisible());
    // The title and the rule lie in the banner layer: background, title, two looks, rule.
    EXPECT_EQ(screen.layers.at("bannerLayer")->size(), 5u);
    // The star background lies under everything in the screen layer.
    EXPECT_EQ(screen.layers.at("screenLayer")->drawOrder().front(), screen.props.at("backgroundProp"));
}

TEST_F(BannerLayout, BackClicksOnlyForAPressThatBeganOnIt) {
    frontController::dispatch(frontController::OPTIONS_SCREEN);
    const auto back = game.findButton("back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->list, "bannerButtonList");
    auto pressedLook = menu->props.at("backButtonPressedProp");

    game.pressAt(700, 700);  // off Back, released on it: nothing
    game.releaseAt(back->window.x, back->window.y);
    EXPECT_EQ(game.currentScreenName(), "optionsScreen");

    game.press("back");
    EXPECT_TRUE(pressedLook->isVisible());
    game.moveTo(700, 700);
    EXPECT_FALSE(pressedLook->isVisible());
    game.moveTo(back->window.x, back->window.y);
    EXPECT_TRUE(pressedLook->isVisible());
    game.releaseAt(700, 700);  // released off it: nothing, no sound
    EXPECT_FALSE(pressedLook->isVisible());
    EXPECT_FALSE(game.playedSound("click"));
    EXPECT_EQ(game.currentScreenName(), "optionsScreen");

    ASSERT_TRUE(game.tap("back"));
    EXPECT_EQ(game.countPlayed(engine::AudioCall::Kind::playSound, "click"), 1);
    EXPECT_EQ(game.currentScreenName(), "crewListScreen");
    EXPECT_EQ(menu->clicks, std::vector<std::string>{"bannerButtonList:back"});
}

TEST_F(BannerLayout, CircuitButtonsTakeTheSizeTheirScreenSets) {
    frontController::dispatch(frontController::OPTIONS_SCREEN);
    ASSERT_TRUE(game.tap("save"));
    EXPECT_EQ(menu->clicks, std::vector<std::string>{"screenButtonList:save"});
    auto frame = [] {
        return *sharedGfxQuads->rect(frameIndex(sharedNames, "circuitButtonPressed.png"));
    };
    EXPECT_DOUBLE_EQ(frame().width(), 400);
    EXPECT_DOUBLE_EQ(frame().height(), 144);

    menu->circuitWidth = 200;
    frontController::dispatch(frontController::OPTIONS_SCREEN);
    EXPECT_DOUBLE_EQ(frame().width(), 200);
    EXPECT_DOUBLE_EQ(frame().height(), 72);
    EXPECT_DOUBLE_EQ(frame().xMin, -100);
}

TEST_F(BannerLayout, TheStripHasAViewportOfItsOwnAboveTheScreen) {
    frontController::dispatch(frontController::LOG_SCREEN);
    Screen& screen = *screens::find("logScreen");
    ASSERT_EQ(game.renderedLayers().size(), 2u);
    EXPECT_EQ(game.renderedLayers()[0], screen.layers.at("bannerLayer"));
    const auto& strip = *screen.viewports.at("bannerViewport");
    EXPECT_EQ(strip.pixels().y0, 0);
    EXPECT_EQ(strip.pixels().y1, 72);
    EXPECT_DOUBLE_EQ(strip.worldHeight(), 72);
    const auto& rest = *screen.viewports.at("screenViewport");
    EXPECT_EQ(rest.pixels().y0, 72);
    EXPECT_EQ(rest.pixels().y1, SCREEN_Y_MAX);
    EXPECT_DOUBLE_EQ(rest.worldHeight(), SCREEN_UNITS_Y - 72);
    const auto back = game.findButton("back");
    ASSERT_TRUE(back);
    EXPECT_LT(back->window.y, 72);
}

}  // namespace

namespace {

TEST(BannerLayoutTouch, AFingerTapOnBackPerformsBack) {
    harness::Game game({.inputMode = engine::InputMode::Touch, .registerMore = registerTestScreens});
    frontController::dispatch(frontController::OPTIONS_SCREEN);
    ASSERT_TRUE(game.tap("back"));
    EXPECT_EQ(game.currentScreenName(), "crewListScreen");
    EXPECT_TRUE(game.playedSound("click"));
}

}  // namespace
