#pragma once
// The solar system screen: the star of the system the ship is at, large and half beyond the
// left edge, its planets with their names over a star field, and the banner with Back. Back
// zooms the star out to where the star map draws it; a planet tap zooms the planet to where the
// planet screen draws it. A release that starts either zoom locks the screen until it is left.
#include <memory>
#include <string>

#include "screens.h"
#include "zoomTransition.h"

struct SolarSystemScreen : Screen {
    SolarSystemScreen();

    // Set by the release that starts a zoom; while set, no input is handled.
    bool transition = false;

    void display() override;
    void destroy() override;
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;

    // The zooms, each in a task of its own (Back: to the star map; a planet: to its screen).
    void startZoomOut();
    void startZoomIn(const std::string& planetId);

protected:
    // "back" of buttonList or a planet id of clickablePropList (solarSystemSc.cpp).
    void onListClick(const std::string& list, const std::string& name) override;

private:
    engine::CancelSource token_;
};

namespace solarSystemScreen {

// The module load: puts the solar system screen in `screens`.
void load();
// Its entry of `screens`; null before load.
SolarSystemScreen* entry();

}  // namespace solarSystemScreen
