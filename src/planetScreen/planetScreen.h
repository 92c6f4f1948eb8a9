#pragma once
// The planet screen: one planet of the system the ship is at, large at the upper left, its
// information text (dragged up and down to scroll), and a circuit button per action of the
// planet, which starts the action's triggered encounter. Back zooms the planet back into its
// system. A release on Back or on an action locks the screen until it is left.
#include <memory>
#include <string>

#include "screens.h"
#include "zoomTransition.h"

namespace engine {
class TextBox;
}

struct PlanetScreen : Screen {
    PlanetScreen();

    // True while a drag that began on the information text runs; every release clears it.
    bool scrollingPlanetInfo = false;
    // The text box is placed from the first; the second bounds its scroll offset.
    double planetInfoMinY = -9770;
    double planetInfoMaxY = 10000;
    // Set by the release that starts Back's zoom or an action's encounter.
    bool transition = false;

    void display() override;
    void destroy() override;
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;

    // The information text's upward displacement, 0 to planetInfoMaxY.
    double scrollOffset() const;
    // Back's zoom, in a task of its own.
    void startZoomOut();

protected:
    // "back" of bannerButtonList or an encounter id of screenButtonList (planetSc.cpp).
    void onListClick(const std::string& list, const std::string& name) override;

private:
    std::shared_ptr<engine::TextBox> information() const;

    engine::CancelSource token_;
};

namespace planetScreen {

// The module load: puts the planet screen in `screens`.
void load();
// Its entry of `screens`; null before load.
PlanetScreen* entry();

}  // namespace planetScreen
