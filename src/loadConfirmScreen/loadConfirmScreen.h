#pragma once
// Asks before a saved game is loaded. Yes loads the slot, plays "background" once and shows the
// star map; a slot that can no longer be loaded shows the load list again instead, where it is
// labelled as unusable. No returns to the load list.
#include "confirmation.h"

struct LoadConfirmScreen : ConfirmationScreen {
    LoadConfirmScreen();

    int saveSlot = 0;  // 1 to 4, set by the load list before the dispatch

protected:
    void yes() override;
    void no() override;
};

namespace loadConfirmScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
LoadConfirmScreen* entry();

}  // namespace loadConfirmScreen
