#pragma once
// The star map: the discovered star systems on a 6000 x 4000 map over a star field that moves at
// its own pace, the player's ship beside the system it is at, and the banner with "Menu". The
// player pans by dragging, zooms by pinching (touch only), opens the menu, and taps a star to
// fly there (moveShip, shipTravel.cpp); a tap on the current system's star enters that system.
// While gameState.traveling is true the screen handles no input at all.
//
// Layers, back to front: starsLayer (the star field, never zoomed), mapLayer (map background,
// stars with names, ship) and bannerLayer. Both field layers have a camera placed by a fitter;
// the two fitters always get the same fit location.
#include <memory>

#include "engine/Geometry.h"
#include "screens.h"
#include "zoomTransition.h"

namespace engine {
class Camera;
class CameraFitter;
class Prop;
}  // namespace engine

// The map's zoom: the view is scale() x 1024 map units wide. Held as a whole number of 0.05
// steps, so that any run of pinches lands exactly on 1 and 5 and on every step between.
class MapZoom {
public:
    static constexpr int STEPS_PER_UNIT = 20;
    static constexpr int MIN_STEPS = 20;   // zoom 1
    static constexpr int MAX_STEPS = 100;  // zoom 5

    explicit MapZoom(int steps = 40) : steps_(steps) {}
    double scale() const { return double(steps_) / STEPS_PER_UNIT; }
    int steps() const { return steps_; }
    // Fingers closer: one step out (more map in view), up to zoom 5.
    void zoomOut();
    // Fingers apart or unchanged: one step in, down to zoom 1.
    void zoomIn();

private:
    int steps_;
};

// Where a pan puts the fit location: the camera moves against the pointer by `scale` map units
// per window pixel (window y grows downwards, map y upwards). `stored` is the previous pointer
// position, `current` the new one.
engine::Vec2 panFitLocation(engine::Vec2 camera, double scale, engine::Vec2 stored,
                            engine::Vec2 current);

struct StarMapScreen : Screen {
    StarMapScreen();

    // Kept across displays.
    double pointer0X = 0, pointer0Y = 0;  // the mouse, or the first touch
    double pointer1X = 0, pointer1Y = 0;  // the second touch
    double shipMoveSpeed = 200;           // map units per second
    engine::Vec2 currentTouch0, currentTouch1;  // refreshed only while each touch is held

    // Set by every display.
    bool dragging = false;
    bool pinching = false;
    double gridCellWidth = 400;
    double gridCellHeight = 500;
    int cellsWidth = 15;
    int cellsHeight = 8;
    double width = 6000;   // the map, centred on the origin
    double height = 4000;
    MapZoom zoom;
    double pcShipWidth = 80;
    double pcShipHeight = 160;
    int starTileSpeed = 2;  // the star field spans this many times the map each way

    std::shared_ptr<engine::Camera> starsCamera;
    std::shared_ptr<engine::Camera> starMapCamera;
    std::shared_ptr<engine::CameraFitter> starsFitter;
    std::shared_ptr<engine::CameraFitter> starMapFitter;

    // The zoom of the map view: the map fitter's fit scale between pinches.
    double scale() const { return zoom.scale(); }

    void display() override;
    // Also stops both fitters.
    void destroy() override;
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;

    // Flies the ship to gameState.destination (shipTravel.cpp). Expects the map displayed.
    void moveShip();

    // The build of the current display; ended by destroy.
    const engine::CancelSource& displayToken() const { return token_; }

private:
    // The first two active touches: whether each exists, and refresh their current positions.
    void readTouches();

    engine::CancelSource token_;
};

namespace starMapScreen {

// The module load: puts the star map in `screens`.
void load();
// Its entry of `screens`; null before load.
StarMapScreen* entry();

}  // namespace starMapScreen
