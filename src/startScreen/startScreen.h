#pragma once
// The title screen: "Varnholt", "Act 1" and two buttons over the background. "new" seeds a new
// game and starts the introduction; "continue" opens the load list. Every display resets the game
// state to the new-game defaults, so this is also where a game ends.
#include "screens.h"

struct StartScreen : Screen {
    StartScreen();

    // Set once "new" has been acted on, until the next display: the introduction is fading this
    // screen and every further press and release is ignored.
    bool newGameStarted = false;

    // Builds the layer, background, buttons and titles, then resets gameState (newGameState).
    void display() override;

    // Input (startSc.cpp). pointerX and pointerY hold the pointer in world units of the layer.
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;
};

// The new-game seeding written over the defaults when "new" is pressed: the ship at Artemis with
// Oleg and Charlie aboard, energy 4, the level-1 loadout and the first quest started.
void seedNewGame();

namespace startScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
StartScreen* entry();

}  // namespace startScreen
