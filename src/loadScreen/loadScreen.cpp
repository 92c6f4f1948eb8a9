#include "loadScreen/loadScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<LoadScreen>& entry() {
    static std::shared_ptr<LoadScreen> screen;
    return screen;
}

}  // namespace

LoadScreen::LoadScreen()
    : SlotListScreen(std::string(frontController::LOAD_SCREEN), textLookup::loadScreen) {}

LoadScreen* loadScreen() { return entry().get(); }

void installLoadScreen() {
    entry() = std::make_shared<LoadScreen>();
    screens::install(entry());
}
