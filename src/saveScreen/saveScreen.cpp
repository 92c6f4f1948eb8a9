#include "saveScreen/saveScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<SaveScreen>& held() {
    static std::shared_ptr<SaveScreen> screen;
    return screen;
}

}  // namespace

SaveScreen::SaveScreen()
    : SlotListScreen(std::string(frontController::SAVE_SCREEN), textLookup::saveScreen) {}

namespace saveScreen {

void load() {
    held() = std::make_shared<SaveScreen>();
    screens::install(held());
}

SaveScreen* entry() { return held().get(); }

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
