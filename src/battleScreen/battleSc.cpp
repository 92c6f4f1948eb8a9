// The battle controls: the move wheel (lower left) sets the direction the player's ship
// travels, the rotate wheel (lower right) the heading it turns to; the arrows step the target,
// "closest" targets the nearest enemy and "zoom" steps the zoom. One mouse or several fingers
// work them: every touch event passes through pointerCallback with that finger's position.
#include "battle/targeting.h"
#include "battleScreen/battleScreen.h"

void BattleScreen::pointerCallback(double x, double y) {
    pointerX = x;
    pointerY = y;
    // Pointer moves never reach the button list: a pressed button keeps its pressed look while
    // the pointer is away from it, until the release.
}

void BattleScreen::onListClick(const std::string& /*list*/, const std::string& name) {
    if (name == "right") {
        battle::targetNextShip(true);
    } else if (name == "left") {
        battle::targetNextShip(false);
    } else if (name == "closest") {
        battle::targetClosestShip();
    } else if (name == "zoom") {
        zoomStep();
    }
}
