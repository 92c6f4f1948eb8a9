#include "model/encounter/tutorialLauncher.h"

#include "frontController.h"
#include "model/dialog.h"
#include "model/encounter/steps.h"

namespace model::encounter {

engine::Task<> playTutorial(std::string cutScene) {
    co_await runCutScene(dialogLayer(), std::move(cutScene));
    frontController::dispatch(frontController::DIALOG_SCREEN);
}

bool talkCanEnd(const model::dialog::Dialog& talk) { return !talk.wasChosen("tutorial"); }

}  // namespace model::encounter
