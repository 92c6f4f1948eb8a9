#include "loadScreen/loadScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<LoadScreen>& held() {
    static std::shared_ptr<LoadScreen> screen;
    return screen;
}

}  // namespace

LoadScreen::LoadScreen()
    : SlotListScreen(std::string(frontController::LOAD_SCREEN), textLookup::loadScreen) {}

namespace loadScreen {

void load() {
    held() = std::make_shared<LoadScreen>();
    screens::install(held());
}

LoadScreen* entry() { return held().get(); }

}  // namespace loadScreen
