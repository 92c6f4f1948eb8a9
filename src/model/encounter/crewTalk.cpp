/*
 * Plays a track, waits for the dialog to finish, then hands over to the crew details screen.
 */
#include "model/encounter/crewTalk.h"

#include "frontController.h"
#include "model/encounter/steps.h"

namespace model::encounter {

engine::Task<> crewTalk(std::string track, std::string dialogId) {
    music(track);
    co_await runDialog(std::move(dialogId));
    finish(frontController::CREW_DETAILS_SCREEN);
}

}  // namespace model::encounter
