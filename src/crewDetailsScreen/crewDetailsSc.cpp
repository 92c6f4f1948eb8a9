// The crew details' input: the background text's drag, then the default routing of Screen
// (bannerButtonList, then screenButtonList); nothing once a talk has been started.
#include <algorithm>

#include "crewDetailsScreen/crewDetailsScreen.h"
#include "engine/Layer.h"
#include "engine/TextBox.h"
#include "frontController.h"
#include "gameState.h"
#include "model/registries.h"

void CrewDetailsScreen::pointerCallback(double x, double y) {
    if (scrollingCrewBackground) {
        if (const auto text = background()) {
            const double offset =
                std::clamp(text->loc().y - (y - pointerY), 0.0, crewBackgroundMaxY);
            text->setLoc(text->loc().x, offset);
        }
    }
    Screen::pointerCallback(x, y);
}

void CrewDetailsScreen::clickCallback(bool down) {
    if (!down) scrollingCrewBackground = false;
    if (talkStarted) return;
    Screen::clickCallback(down);  // a press names no button, so the screen is still here after it
    if (!down) return;
    const auto text = background();
    const std::optional<engine::Vec2> world = worldPoint("screenLayer", pointerX, pointerY);
    if (text && world && text->contains(world->x, world->y)) scrollingCrewBackground = true;
}

void CrewDetailsScreen::onListClick(const std::string& list, const std::string& /*name*/) {
    if (list == "bannerButtonList") {
        gameState.crewDetailsViewing.reset();
        frontController::dispatch(frontController::CREW_LIST_SCREEN);
        return;
    }
    if (!gameState.crewDetailsViewing) return;
    const std::string encounter = talkEncounterId(*gameState.crewDetailsViewing);
    // An unregistered talk only logs its id; the screen then stays usable.
    talkStarted = model::encounter::triggeredEncounters.contains(encounter);
    model::encounter::getTriggeredEncounter(encounter);
}
