#pragma once
// A new game as the start screen's "new" seeds it, on top of newGameState's defaults.
#include "gameState.h"
#include "startScreen/startScreen.h"
#include "support/GameHarness.h"

namespace testing_support {

inline void seedNewGame() {
    newGameState();
    ::seedNewGame();
}

// Lets a booted game show its start screen and settle for a frame, then seeds a new game; false
// when the start screen never showed. (The start screen's name is current before it is
// displayed, so the log tells when it has been.)
inline bool startNewGame(harness::Game& game) {
    const auto shown = [&] { return game.log().contains("screen startScreen"); };
    if (!game.stepUntil(shown, 10)) return false;
    game.step();
    seedNewGame();
    return true;
}

}  // namespace testing_support
