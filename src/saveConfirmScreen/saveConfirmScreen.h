#pragma once
// Asks before a used save slot is overwritten. Yes saves into the slot and shows the star map
// (or, when the save cannot be written, the save list with the slot labelled as failed); No
// returns to the save list.
#include "confirmation.h"

struct SaveConfirmScreen : ConfirmationScreen {
    SaveConfirmScreen();

    int saveSlot = 0;  // 1 to 4, set by the save list before the dispatch

protected:
    void yes() override;
    void no() override;
};

namespace saveConfirmScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
SaveConfirmScreen* entry();

}  // namespace saveConfirmScreen
