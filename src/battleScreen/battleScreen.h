#pragma once
// The battle screen's entry of `screens`.
#include <memory>
#include <string>

#include "screens.h"

struct BattleScreen : Screen {
    BattleScreen() : Screen("battleScreen") {}

    // The asteroid frames lie on the permanent shared atlas and are sized at every use; the flag
    // is cleared with the sized flags of every texture-set change all the same.
    bool asteroidsSized = false;

    // The background, "generic1" to "generic5"; set by the battle run before each attempt.
    std::string battleField;
};

namespace battleScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
BattleScreen* entry();

}  // namespace battleScreen
