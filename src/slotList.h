#pragma once
// What the save and load lists share: the four save slots as a two-by-two grid of 400 x 144
// circuit buttons over the star background, each labelled with its slot's save date as read
// from the slot file when the list is displayed.
//
// A slot is empty (no file), saved (a valid game) or unusable (a file that cannot be read or
// holds no valid game). An unusable slot is labelled so; the load list ignores it and the save
// list may overwrite it after the usual confirmation.
#include <array>
#include <string>

#include "engine/Geometry.h"
#include "saveUtil.h"
#include "screens.h"
#include "textLookup/textLookup.h"

namespace slotList {

// The label of a slot: its save date, or the list's text for an empty, unusable or undated slot.
std::string slotLabel(const saveUtil::SlotSummary& slot,
                      const textLookup::SlotListScreenTexts& texts);

// The centre of slot 1 to 4 on a screen of SCREEN_UNITS_X x SCREEN_UNITS_Y: 1 and 2 in the top
// row, 3 and 4 in the bottom row, both rows `yOffset` below the quarter lines.
engine::Vec2 slotCentre(int slot, double yOffset);

}  // namespace slotList

struct SlotListScreen : Screen {
    SlotListScreen(std::string name, const textLookup::SlotListScreenTexts& texts);

    double buttonWidth = 400;
    double buttonHeight = 144;  // buttonWidth x 36 / 100
    double buttonYOffset = 30;
    // What each slot held when the list was last displayed (slot N at index N - 1); read on
    // release.
    std::array<saveUtil::SlotStatus, saveUtil::SLOT_COUNT> slotStatus{};

    saveUtil::SlotStatus status(int slot) const { return slotStatus[slot - 1]; }

    void display() override;
    // Reads every slot file afresh and writes each slot's label on its button.
    void drawSaveLabels();

protected:
    void onListClick(const std::string& list, const std::string& name) override;
    virtual void back() = 0;
    // A release on slot 1 to 4.
    virtual void slotPressed(int slot) = 0;
    // The label of a slot; by default as slotList::slotLabel.
    virtual std::string labelOf(int slot, const saveUtil::SlotSummary& summary) const;

    const textLookup::SlotListScreenTexts& texts_;
};
