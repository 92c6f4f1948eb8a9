/*
 * Opens a dialog by its id, suspends the caller until no unfinished dialog is on screen, then
 * fades out the screen's layer if there still is one; an unknown id is only logged.
 */
#include "dialogScreen/dialogScreen.h"
#include "engine/Log.h"
#include "frontController.h"
#include "gameState.h"
#include "model/dialog.h"
#include "screenUtil.h"

namespace model::dialog {

engine::Task<> startDialog(std::string id) {
    if (!dialogs.contains(id)) {
        engine::logError("unknown dialog id: " + id);
        co_return;
    }
    gameState.dialog = id;
    frontController::dispatch(frontController::DIALOG_SCREEN);
    // The entry is fetched anew after every wait, so a dialog that has taken the place of the
    // first is waited for too. The shared_ptr keeps the dialog alive while this coroutine is
    // suspended.
    for (;;) {
        const DialogScreen* shown = dialogScreen::entry();
        const std::shared_ptr<Dialog> waitedOn = shown ? shown->dialog : nullptr;
        if (!waitedOn || waitedOn->isDialogComplete()) break;
        co_await waitedOn->ended.wait();
    }
    co_await screenUtil::wait(2);
    const DialogScreen* screen = dialogScreen::entry();
    if (const auto layer = screen ? screen->layer() : nullptr)
        co_await screenUtil::fadeScreen(layer, 2);
}

}  // namespace model::dialog
