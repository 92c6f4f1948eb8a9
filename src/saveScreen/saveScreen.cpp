#include "saveScreen/saveScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<SaveScreen>& entry() {
    static std::shared_ptr<SaveScreen> screen;
    return screen;
}

}  // namespace

SaveScreen::SaveScreen()
    : SlotListScreen(std::string(frontController::SAVE_SCREEN), textLookup::saveScreen) {}

SaveScreen* saveScreen() { return entry().get(); }

void installSaveScreen() {
    entry() = std::make_shared<SaveScreen>();
    screens::install(entry());
}

void SaveScreen::display() {
    failedShown_ = failedSlot;
    failedSlot.reset();
    SlotListScreen::display();
}

std::string SaveScreen::labelOf(int slot, const saveUtil::SlotSummary& summary) const {
    if (failedShown_ == slot) return texts_.failed;
    return SlotListScreen::labelOf(slot, summary);
}
