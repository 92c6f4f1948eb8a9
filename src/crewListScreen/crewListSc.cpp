// The crew list's input: the default routing of Screen (bannerButtonList, then the portraits).
#include "crewListScreen/crewListScreen.h"
#include "frontController.h"
#include "gameState.h"

void CrewListScreen::onListClick(const std::string& list, const std::string& name) {
    if (list == "bannerButtonList") {
        frontController::dispatch(frontController::OPTIONS_SCREEN);
        return;
    }
    gameState.crewDetailsViewing = name;
    frontController::dispatch(frontController::CREW_DETAILS_SCREEN);
}
