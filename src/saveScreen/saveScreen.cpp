/*
 * Adds a failure label that lasts for one showing: display() moves failedSlot into failedShown_
 * before the base class runs, so labelOf can use it while the next showing starts without it.
 */
#include "saveScreen/saveScreen.h"

#include "frontController.h"

SaveScreen::SaveScreen()
    : SlotListScreen(std::string(frontController::SAVE_SCREEN), textLookup::saveScreen) {}

namespace saveScreen {

void load() { screens::installNew<SaveScreen>(); }

SaveScreen* entry() { return screens::instance<SaveScreen>().get(); }

}  // namespace saveScreen

void SaveScreen::display() {
    failedShown_ = failedSlot;
    failedSlot.reset();
    SlotListScreen::display();
}

std::string SaveScreen::labelOf(int slot, const saveUtil::SlotSummary& summary) const {
    if (failedShown_ == slot) return texts_.failed;
    return SlotListScreen::labelOf(slot, summary);
}
