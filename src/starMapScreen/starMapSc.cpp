// The star map's input: pans by dragging (mouse or first finger), pinch zoom with two fingers,
// the banner's Menu button and star taps. Nothing is handled while the ship travels.
#include <algorithm>
#include <vector>

#include "engine/CameraFitter.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "frontController.h"
#include "gameState.h"
#include "starMapScreen/starMapScreen.h"
#include "util.h"

// Stops at step 100, so a pinch at the far limit changes nothing. From the starting 40 steps
// (scale 2), one call gives 41 and a scale of 2.05.
void MapZoom::zoomOut() { steps_ = std::min(steps_ + 1, MAX_STEPS); }

void MapZoom::zoomIn() { steps_ = std::max(steps_ - 1, MIN_STEPS); }

// The signs differ between the axes because window y grows downwards and map y upwards. At scale
// 2, a pointer going from (100, 100) to (110, 105) moves the location 20 units left and 10 up, so
// the map follows the finger.
engine::Vec2 panFitLocation(engine::Vec2 camera, double scale, engine::Vec2 stored,
                            engine::Vec2 current) {
    return {camera.x + scale * (stored.x - current.x), camera.y + scale * (current.y - stored.y)};
}

namespace {

// The first two active touches in the platform's order, or null where there are fewer.
struct FirstTwoTouches {
    const engine::Touch* first = nullptr;
    const engine::Touch* second = nullptr;
};

// The pointers refer to elements of the engine's touch list, so use them at once and do not store
// them.
FirstTwoTouches firstTwoTouches() {
    const std::vector<engine::Touch>& touches = engine::input().activeTouches();
    FirstTwoTouches pair;
    if (!touches.empty()) pair.first = &touches[0];
    if (touches.size() > 1) pair.second = &touches[1];
    return pair;
}

bool isHeld(const engine::Touch* touch) { return touch && touch->held; }

}  // namespace

// A touch that is missing or no longer held leaves its last position in place, so the pan and
// pinch sums still have a point to work with.
void StarMapScreen::readTouches() {
    const FirstTwoTouches touches = firstTwoTouches();
    if (isHeld(touches.first)) currentTouch0 = {touches.first->x, touches.first->y};
    if (isHeld(touches.second)) currentTouch1 = {touches.second->x, touches.second->y};
}

// Pan and pinch compare the stored pointer with the new position, so the stored one is overwritten
// only after both. Updating it earlier would make every movement zero.
void StarMapScreen::pointerCallback(double x, double y) {
    if (gameState.traveling) return;
    const bool mouse = engine::input().hasPointer();

    engine::Vec2 current{x, y};
    // Without a mouse the x and y arguments are not used: the position comes from the first touch.
    if (!mouse) {
        readTouches();
        current = currentTouch0;
    }

    if (dragging) {
        const engine::Vec2 fit =
            panFitLocation(starMapCamera->loc(), scale(), {pointer0X, pointer0Y}, current);
        starMapFitter->setFitLoc(fit.x, fit.y);
        starsFitter->setFitLoc(fit.x, fit.y);
    }

    // The size of the change does not matter: each event moves the zoom one step. Fingers going
    // from 200 to 150 pixels apart step out once, and an equal distance counts as a step in. Only
    // the map fitter is rescaled.
    if (pinching) {
        const double oldDistance =
            util::distanceBetweenPoints(pointer0X, pointer0Y, pointer1X, pointer1Y);
        const double newDistance = util::distanceBetweenPoints(currentTouch0.x, currentTouch0.y,
                                                               currentTouch1.x, currentTouch1.y);
        if (newDistance < oldDistance) {
            zoom.zoomOut();
        } else {
            zoom.zoomIn();
        }
        starMapFitter->setFitScale(scale());
    }

    if (mouse) {
        pointer0X = x;
        pointer0Y = y;
    } else {
        const FirstTwoTouches touches = firstTwoTouches();
        if (isHeld(touches.first)) {
            pointer0X = currentTouch0.x;
            pointer0Y = currentTouch0.y;
        }
        if (isHeld(touches.second)) {
            pointer1X = currentTouch1.x;
            pointer1Y = currentTouch1.y;
        }
    }

    if (screenUtil::ButtonList* banner = buttonList("buttonList")) {
        const std::optional<engine::Vec2> world = worldPoint("bannerLayer", pointer0X, pointer0Y);
        if (!world) return;
        banner->pointer(world->x, world->y);
    }
}

// The banner is asked first, and a Menu click returns before the stars are tried, so one click
// cannot both open the menu and start a trip.
void StarMapScreen::clickCallback(bool down) {
    if (gameState.traveling) return;

    if (screenUtil::ButtonList* banner = buttonList("buttonList")) {
        const std::optional<engine::Vec2> world = worldPoint("bannerLayer", pointer0X, pointer0Y);
        if (!world) return;
        if (banner->click(world->x, world->y, down) == "options") {
            frontController::dispatch(frontController::OPTIONS_SCREEN);
            return;
        }
    }

    if (engine::input().hasPointer()) {
        dragging = down;
    } else {
        const FirstTwoTouches touches = firstTwoTouches();
        // Storing the landing point makes the first drag movement count from there and not from
        // where an earlier touch ended.
        if (touches.first && touches.first->justDown) {
            pointer0X = touches.first->x;
            pointer0Y = touches.first->y;
            dragging = true;
            pinching = false;
        }
        if (!touches.first || touches.first->justUp) {
            dragging = false;
            pinching = false;
        }
        if (!touches.second || touches.second->justUp) pinching = false;
        // Tested last, so when both fingers land in the same event the pinch wins over the drag
        // set above. Lifting the second finger ends the pinch but does not bring the drag back;
        // that takes a new first touch.
        if (touches.second && touches.second->justDown) {
            pinching = true;
            dragging = false;
        }
    }

    if (screenUtil::ClickablePropList* stars = clickablePropList("clickablePropList")) {
        const std::optional<engine::Vec2> world = worldPoint("mapLayer", pointer0X, pointer0Y);
        if (!world) return;
        if (const auto id = stars->click(world->x, world->y, down)) {
            // moveShip reads its goal from gameState, so the destination has to be written first.
            gameState.destination = *id;
            moveShip();
        }
    }
}
