/*
 * Turns presses on the two control wheels into angles for the player's ship, and advances a given
 * ship by one frame of travel or turning. A press moves the wheel's pointer at once, while the
 * ship responds when moveShip or rotateShip next reads the stored angle. Travel and turning are
 * separate; they meet where moveShip compares heading with direction to pick a speed. Both frame
 * functions take turnDuration from currentBattle, so a battle must exist when they run.
 */
#include "battle/movement.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "battle/battle.h"
#include "battle/battleView.h"
#include "engine/Prop.h"
#include "util.h"

namespace battle {
namespace {

// The angles compared come out of an arc cosine; a difference this small is rounding.
constexpr double angleTolerance = 1e-9;

double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

// The battle angle of (x, y) about the named wheel's centre: 0 above it, 90 to its left.
double angleAboutWheel(const std::string& wheel, double x, double y) {
    const auto prop = view::screenProp(wheel);
    const engine::Vec2 centre = prop ? prop->loc() : engine::Vec2{};
    // The vector runs from the press to the centre, hence the added 90: a press straight above
    // gives -90 and so 0, one to the left gives 0 and so 90.
    return util::normalizeAngle(toDegrees(std::atan2(centre.y - y, centre.x - x)) + 90);
}

void turnScreenProp(const std::string& name, double degrees) {
    if (const auto prop = view::screenProp(name)) prop->setRot(degrees);
}

// The wall a ship at (x, y) bounces off this frame, if any: the sides first, then top and
// bottom.
std::string_view wallReached(double x, double y) {
    // The field is centred on the origin: a width of 4000 puts the side limits at -1700 and 1700.
    const double xLimit = view::battleFieldWidth() / 2 - battleFieldBounceMargin;
    const double yLimit = view::battleFieldHeight() / 2 - battleFieldBounceMargin;
    if (x < -xLimit) return "left";
    if (x > xLimit) return "right";
    if (y < -yLimit) return "bottom";
    if (y > yLimit) return "top";
    return {};
}

}  // namespace

void setRotateAngle(double x, double y) {
    const double angle = angleAboutWheel("rotateWheelProp", x, y);
    turnScreenProp("rotatePointerProp", angle);
    if (currentBattle && currentBattle->pcShip) currentBattle->pcShip->rotateAngle = angle;
}

void setMoveDirection(double x, double y) {
    const double angle = angleAboutWheel("moveWheelProp", x, y);
    turnScreenProp("movePointerProp", angle);
    if (currentBattle && currentBattle->pcShip) currentBattle->pcShip->moveAngle = angle;
}

void moveShip(ships::Ship& ship) {
    const engine::Vec2 at = ship.getLoc();
    if (const std::string_view wall = wallReached(at.x, at.y); !wall.empty()) {
        ship.moveAngle = util::reflectAngle(ship.moveAngle, wall);
        if (currentBattle && &ship == currentBattle->pcShip.get()) {
            turnScreenProp("movePointerProp", ship.moveAngle);
        }
    }
    // Judged after any bounce, so the new direction picks the speed; the tolerance keeps a heading
    // exactly on the margin counted as forward.
    const bool forward = util::angleBetweenTwoNormalVectors(ship.getRot(), ship.moveAngle) <=
                         marginOfErrorForForwardAngle + angleTolerance;
    const double speed = forward ? ship.forwardSpeed : ship.strafeSpeed;
    const util::Point to = util::addVector(at.x, at.y, speed * currentBattle->turnDuration,
                                           toRadians(ship.moveAngle));
    ship.setLoc(to.x, to.y);
}

void rotateShip(ships::Ship& ship) {
    // Tests whether an angle is set, not its value: a target of 0 degrees still turns the ship.
    if (!ship.rotateAngle) return;
    const double step = toDegrees(ship.rotateSpeed) * currentBattle->turnDuration;
    const double heading = util::addAngle(ship.getRot(), *ship.rotateAngle, step);
    ship.setRot(heading);
    if (util::angleBetweenTwoNormalVectors(heading, *ship.rotateAngle) < marginOfErrorForAngles) {
        // The turn ends at the heading reached, without snapping to the target.
        ship.rotateAngle.reset();
    }
}

}  // namespace battle
