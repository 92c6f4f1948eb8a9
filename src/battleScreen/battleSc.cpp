// The battle controls: the move wheel (lower left) sets the direction the player's ship
// travels, the rotate wheel (lower right) the heading it turns to; the arrows step the target,
// "closest" targets the nearest enemy and "zoom" steps the zoom. One mouse or several fingers
// work them: every touch event passes through pointerCallback with that finger's position.
#include "battle/movement.h"
#include "battle/targeting.h"
#include "battleScreen/battleScreen.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Prop.h"

void BattleScreen::pointerCallback(double x, double y) {
    pointerX = x;
    pointerY = y;
    // Pointer moves never reach the button list: a pressed button keeps its pressed look while
    // the pointer is away from it, until the release. A wheel steers while a finger is on it or
    // the mouse button is held over it, from the press on (a press's position comes with the
    // button held), as a touch-down does.
    const engine::Input& input = engine::input();
    if (input.hasPointer() && !input.isButtonDown()) return;
    const auto controls = layer("controlLayer");
    if (!controls) return;
    const engine::Vec2 at = controls->windowToWorld(x, y);
    const auto rotateWheel = prop<engine::Prop>("rotateWheelProp");
    const auto moveWheel = prop<engine::Prop>("moveWheelProp");
    if (rotateWheel && rotateWheel->contains(at.x, at.y)) {
        battle::setRotateAngle(at.x, at.y);
    } else if (moveWheel && moveWheel->contains(at.x, at.y)) {
        battle::setMoveDirection(at.x, at.y);
    }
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
