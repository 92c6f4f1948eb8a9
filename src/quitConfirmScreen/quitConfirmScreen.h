#pragma once
// Asks before the game ends. Yes ends the process at once, saving nothing; No returns to the
// menu. Nothing in play leads here: the menu has no Quit button.
#include "confirmation.h"

struct QuitConfirmScreen : ConfirmationScreen {
    QuitConfirmScreen();

protected:
    void yes() override;
    void no() override;
};

// The quit confirmation's entry of `screens`; null before installQuitConfirmScreen.
QuitConfirmScreen* quitConfirmScreen();
void installQuitConfirmScreen();
