#pragma once
// The victory screen: ends a won attempt. It silences the battle music, plays "victory" and
// shows "Victory!" for 3 s, then sets `complete` (which releases the waiting battle run) and
// loads the non-combat texture set again. It takes no input and stays until the encounter that
// started the battle shows its next screen.
#include <memory>

#include "engine/Tasks.h"
#include "screens.h"

struct VictoryScreen : Screen {
    VictoryScreen();

    // How long "Victory!" shows before the battle run goes on.
    static constexpr double displayTime = 3;

    // Unset at load and from each display; set displayTime seconds after it.
    engine::Signal complete;

    void display() override;
};

namespace victoryScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
VictoryScreen* entry();

}  // namespace victoryScreen
