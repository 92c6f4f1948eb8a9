#pragma once
// The victory screen: ends a won attempt. It silences the battle music, plays "victory" and
// shows "Victory!" for 3 s, then sets `complete` (which releases the waiting battle run) and
// loads the non-combat texture set again. It takes no input and stays until the encounter that
// started the battle shows its next screen.
#include <memory>

#include "screens.h"

struct VictoryScreen : Screen {
    VictoryScreen();

    // How long "Victory!" shows before the battle run goes on.
    static constexpr double displayTime = 3;

    // False at load and from each display; true displayTime seconds after it.
    bool complete = false;

    void display() override;
};

namespace victoryScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
VictoryScreen* entry();

}  // namespace victoryScreen
