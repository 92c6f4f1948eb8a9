/*
 * Plays the cut scene to its end on the dialog layer, then dispatches the dialog screen again.
 */
#include "model/encounter/tutorialLauncher.h"

#include "frontController.h"
#include "model/encounter/steps.h"

namespace model::encounter {

engine::Task<> playTutorial(std::string cutScene) {
    co_await runCutScene(dialogLayer(), std::move(cutScene));
    frontController::dispatch(frontController::DIALOG_SCREEN);
}

}  // namespace model::encounter
