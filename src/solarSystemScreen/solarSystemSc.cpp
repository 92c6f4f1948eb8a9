// The solar system screen's input: the default routing of Screen (the banner's buttonList, then
// the planets' clickablePropList), held off while a zoom runs.
#include "solarSystemScreen/solarSystemScreen.h"

void SolarSystemScreen::pointerCallback(double x, double y) {
    if (transition) return;
    Screen::pointerCallback(x, y);
}

void SolarSystemScreen::clickCallback(bool down) {
    if (transition) return;
    Screen::clickCallback(down);
}

void SolarSystemScreen::onListClick(const std::string& list, const std::string& name) {
    transition = true;
    if (list == "buttonList") {
        startZoomOut();
    } else {
        startZoomIn(name);
    }
}
