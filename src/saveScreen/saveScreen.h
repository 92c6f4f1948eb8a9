#pragma once
// The save list: a press on an empty slot saves the game in progress there at once and shows the
// star map; a used or unusable slot asks first on the save confirmation. A save that cannot be
// written keeps the player here, with that slot labelled as failed. Back returns to the menu.
#include <optional>

#include "slotList.h"

struct SaveScreen : SlotListScreen {
    SaveScreen();

    // The slot whose save just failed: labelled so by the next display, which clears it.
    std::optional<int> failedSlot;

    void display() override;

    // Saves into `slot`; on success shows the star map, otherwise shows this list again with the
    // slot labelled as failed (the save confirmation's Yes ends here too).
    static void saveInto(int slot);

protected:
    void back() override;
    void slotPressed(int slot) override;
    std::string labelOf(int slot, const saveUtil::SlotSummary& summary) const override;

private:
    std::optional<int> failedShown_;  // failedSlot as this display found it
};

namespace saveScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
SaveScreen* entry();

}  // namespace saveScreen
