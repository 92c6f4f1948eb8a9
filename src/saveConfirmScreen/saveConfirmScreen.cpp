#include "saveConfirmScreen/saveConfirmScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<SaveConfirmScreen>& entry() {
    static std::shared_ptr<SaveConfirmScreen> screen;
    return screen;
}

}  // namespace

SaveConfirmScreen::SaveConfirmScreen()
    : ConfirmationScreen(std::string(frontController::SAVE_CONFIRM_SCREEN),
                         textLookup::saveConfirmScreen, Form::banner) {}

SaveConfirmScreen* saveConfirmScreen() { return entry().get(); }

void installSaveConfirmScreen() {
    entry() = std::make_shared<SaveConfirmScreen>();
    screens::install(entry());
}
