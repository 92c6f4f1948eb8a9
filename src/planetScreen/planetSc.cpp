// The planet screen's input: the information text's drag, then the default routing of Screen
// (bannerButtonList, then screenButtonList); nothing while the screen is in its transition.
#include <algorithm>

#include "engine/Layer.h"
#include "engine/TextBox.h"
#include "model/registries.h"
#include "planetScreen/planetScreen.h"

void PlanetScreen::pointerCallback(double x, double y) {
    if (transition) return;
    if (scrollingPlanetInfo) {
        if (const auto text = information()) {
            const double offset =
                std::clamp(text->loc().y - (y - pointerY), 0.0, planetInfoMaxY);
            text->setLoc(text->loc().x, offset);
        }
    }
    Screen::pointerCallback(x, y);
}

void PlanetScreen::clickCallback(bool down) {
    if (transition) return;
    if (!down) scrollingPlanetInfo = false;
    Screen::clickCallback(down);
    if (!down || transition) return;
    const auto text = information();
    const std::optional<engine::Vec2> world = worldPoint("screenLayer", pointerX, pointerY);
    if (text && world && text->contains(world->x, world->y)) scrollingPlanetInfo = true;
}

void PlanetScreen::onListClick(const std::string& list, const std::string& name) {
    if (list == "bannerButtonList") {
        transition = true;
        startZoomOut();
        return;
    }
    // An unregistered action only logs its id; the screen then stays usable.
    transition = model::encounter::triggeredEncounters.contains(name);
    model::encounter::getTriggeredEncounter(name);
}
