#pragma once
// Drives the start of the game headless through the game harness: the cut-scene captions tapped
// through one by one, dialog options chosen by name, and what was played and shown along the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutSceneScreen/cutSceneScreen.h"
#include "dialogScreen/dialogScreen.h"
#include "engine/TextBox.h"
#include "frontController.h"
#include "gameState.h"
#include "support/GameHarness.h"
#include "support/screenReads.h"

namespace gamestart {

// Frames enough for the decoding workers to finish a texture set, however fast the frames go.
inline constexpr int kLoadingFrames = 60000;

using harness::isFading;
using harness::listedOptions;
using harness::textsOf;

inline harness::Options smallWindow(bool showSplash) {
    return {.width = harness::SMALL_WINDOW_WIDTH,
            .height = harness::SMALL_WINDOW_HEIGHT,
            .showSplash = showSplash};
}

// The music tracks started so far, in order.
inline std::vector<std::string> musicPlayed(const harness::Game& game) {
    std::vector<std::string> tracks;
    for (const auto& call : game.played())
        if (call.kind == engine::AudioCall::Kind::playMusic) tracks.push_back(call.name);
    return tracks;
}

// True while the cut-scene screen shows a scene that waits for a tap.
inline bool cutSceneWaiting(const harness::Game& game) {
    const CutSceneScreen* screen = cutSceneScreen::entry();
    return game.currentScreenName() == "cutSceneScreen" && screen && !screen->sceneComplete;
}

inline std::string captionShown() {
    const auto caption = cutSceneScreen::entry()->prop<engine::TextBox>("captionProp");
    return caption ? caption->string() : std::string();
}

// Taps through `count` captions, across as many scenes as they take; returns the captions seen
// and the scene image of each.
struct CaptionsSeen {
    std::vector<std::string> captions;
    std::vector<std::string> images;
};
inline CaptionsSeen tapThroughCaptions(harness::Game& game, int count) {
    CaptionsSeen seen;
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(game.stepUntil([&] { return cutSceneWaiting(game); }, 300))
            << "caption " << i + 1 << " never showed";
        seen.captions.push_back(captionShown());
        seen.images.push_back(cutSceneScreen::entry()->sceneIndex.value_or(""));
        game.pressAt(game.app().width() / 2.0, game.app().height() / 2.0);
        game.releaseAt(game.app().width() / 2.0, game.app().height() / 2.0);
    }
    return seen;
}

// The dialog the dialog screen holds, or "".
inline std::string heldDialog() {
    const DialogScreen* screen = dialogScreen::entry();
    return screen && screen->dialog ? screen->dialog->functionName : std::string();
}

// Waits until the dialog screen shows `dialog` (after a cut scene, once the story's set is in),
// then chooses the listed options in order.
inline void choose(harness::Game& game, const std::string& dialog,
                   const std::vector<std::string>& options) {
    ASSERT_TRUE(game.stepUntil(
        [&] { return game.currentScreenName() == "dialogScreen" && heldDialog() == dialog; },
        kLoadingFrames))
        << "the dialog screen never showed " << dialog;
    for (const std::string& option : options) {
        ASSERT_EQ(heldDialog(), dialog);
        ASSERT_TRUE(game.tap(option)) << dialog << " lists no option " << option;
    }
}

// Cursa I on the planet screen, worked as a player does: the scan, the probe and the hail, up to
// the Llaxon's attack answered, after which the combat tutorial is offered.
inline void workCursaIToTheLlaxonAttack(harness::Game& game) {
    gameState.currentLocation = "cursa";
    gameState.currentPlanet = "cursaI";
    game.show(frontController::PLANET_SCREEN);
    ASSERT_TRUE(game.tap("scanCursaI"));
    choose(game, "scanCursaI", {"bye"});
    ASSERT_TRUE(game.stepUntil([&] { return game.findButton("launchCursaI").has_value(); }, 400));
    ASSERT_TRUE(game.tap("launchCursaI"));
    choose(game, "launchCursaI", {"bye"});
    ASSERT_TRUE(game.stepUntil([&] { return game.findButton("hailCursaI").has_value(); }, 400));
    ASSERT_TRUE(game.tap("hailCursaI"));
    choose(game, "hailCursaI",
           {"whoAreYou", "help", "help2", "help3", "help4", "help5", "sendLander", "takeCare"});
    choose(game, "cursaILlaxonAttack", {"whyDoYouNeedHim", "cantDoThat"});
}

}  // namespace gamestart
