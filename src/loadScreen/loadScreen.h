#pragma once
// The load list: a press on a saved slot asks on the load confirmation; empty and unusable slots
// do nothing. Back returns to the screen that opened the list.
#include <string>

#include "slotList.h"

struct LoadScreen : SlotListScreen {
    LoadScreen();

    // "startScreen" or "optionsScreen", set by the opener before the dispatch; kept across
    // displays, so Back after the confirmation's No still returns there.
    std::string callingScreen;

protected:
    void back() override;
    void slotPressed(int slot) override;
};

namespace loadScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
LoadScreen* entry();

}  // namespace loadScreen
