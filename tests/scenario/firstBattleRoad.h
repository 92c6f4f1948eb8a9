#pragma once
// The road of a new player's first minutes, pressed as a player presses: the splash, the start
// screen, a new game's introduction, the star map, the home system and its colony, then Cursa I's
// scan, probe and hail, the combat tutorial and the first battle to its victory. `reached` is told
// each stop once its screen stands still, with the random generator reseeded there, so that two
// runs of the road reach the same pictures whatever their loading took.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "battle/battle.h"
#include "battle/ship.h"
#include "engine/Random.h"
#include "frontController.h"
#include "gameStartHarness.h"
#include "gameState.h"

namespace gamestart {

// Steps until a frame draws what the one before drew (at most `frames` frames).
inline void settle(harness::Game& game, int frames = 240) {
    game.stepUntil([&] { return !game.app().lastFrameDrawn(); }, frames);
}

inline void playToTheFirstVictory(harness::Game& game,
                                  const std::function<void(std::string_view stop)>& reached) {
    const auto stop = [&](std::string_view name) {
        settle(game);
        engine::random().seed(1);
        reached(name);
    };
    ASSERT_TRUE(game.stepUntilScreen("splashScreen", 2));
    ASSERT_TRUE(game.stepUntilScreen("startScreen", kLoadingFrames));
    ASSERT_TRUE(game.stepUntil([&] { return game.findButton("new").has_value(); }, 60));
    stop("startScreen");

    ASSERT_TRUE(game.tap("new"));
    ASSERT_TRUE(game.stepUntil([&] { return cutSceneWaiting(game); }, kLoadingFrames));
    tapThroughCaptions(game, 19);
    choose(game, "olegIntro", {"helpWithInterface", "helpWithInterfaceNo"});
    choose(game, "olegIntro2", {"howIsTheShip"});
    choose(game, "olegIntro2", {"howIsTheShip2", "introWhatNow"});
    choose(game, "olegIntro2", {"introWhatNow2", "introWhatNow3", "introWhatNow4", "bye"});
    ASSERT_TRUE(game.stepUntilScreen("starMapScreen", kLoadingFrames));
    stop("starMap");

    ASSERT_TRUE(game.tap("artemis"));
    ASSERT_TRUE(game.stepUntilScreen("solarSystemScreen", 300));
    stop("solarSystem");
    ASSERT_TRUE(game.tap("artemis1_1"));
    ASSERT_TRUE(game.stepUntilScreen("planetScreen", 300));
    stop("planet");

    // On to Cursa I, where the first fight waits.
    workCursaIToTheLlaxonAttack(game);
    choose(game, "tutorialCursaI", {"yes"});
    ASSERT_TRUE(game.stepUntil([&] { return cutSceneWaiting(game); }, kLoadingFrames));
    tapThroughCaptions(game, 22);
    ASSERT_TRUE(game.stepUntilScreen(frontController::PREPARE_BATTLE_SCREEN, kLoadingFrames));
    ASSERT_TRUE(game.stepUntil([&] { return game.findButton("fight").has_value(); }, 600));
    stop("prepareBattle");

    ASSERT_TRUE(game.tap("fight"));
    ASSERT_TRUE(game.stepUntilScreen(frontController::BATTLE_SCREEN, 60));
    game.step(30);
    engine::random().seed(1);
    reached("battle");

    // The fight decided at once: every target destroyed; the combat loop ends it.
    for (const auto& enemy : battle::currentBattle->enemies)
        if (enemy->isTargettable) enemy->dead = true;
    ASSERT_TRUE(game.stepUntilScreen(frontController::VICTORY_SCREEN, kLoadingFrames));
    stop("victory");
}

}  // namespace gamestart
