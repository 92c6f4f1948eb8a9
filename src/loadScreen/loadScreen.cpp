/*
 * Gives the shared slot list its screen name and texts, and registers the single instance that
 * entry() hands out.
 */
#include "loadScreen/loadScreen.h"

#include "frontController.h"

LoadScreen::LoadScreen()
    : SlotListScreen(std::string(frontController::LOAD_SCREEN), textLookup::loadScreen) {}

namespace loadScreen {

void load() { screens::installNew<LoadScreen>(); }

LoadScreen* entry() { return screens::instance<LoadScreen>().get(); }

}  // namespace loadScreen
