#pragma once
// A new game as the start screen's "new" seeds it, on top of newGameState's defaults.
#include "gameState.h"
#include "startScreen/startScreen.h"

namespace testing_support {

inline void seedNewGame() {
    newGameState();
    ::seedNewGame();
}

}  // namespace testing_support
