#pragma once
// The fake battle screen: stands in for the battle screen when the game is built with
// useFakeBattles. It shows "Battle!" and ends the battle, as a win, on the next release of a
// press or touch anywhere; no combat runs.
#include "screens.h"

struct FakeBattleScreen : Screen {
    FakeBattleScreen();

    void display() override;
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;
};

namespace fakeBattleScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
FakeBattleScreen* entry();

}  // namespace fakeBattleScreen
