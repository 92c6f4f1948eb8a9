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

namespace quitConfirmScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
QuitConfirmScreen* entry();

}  // namespace quitConfirmScreen
