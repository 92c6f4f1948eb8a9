/*
 * Builds ship records and keeps what is drawn around a ship in step with its body prop. The prop
 * holds the location and rotation: getLoc and getRot read them back, and setLoc and setRot write
 * them before re-placing the health bar. Moving the prop directly would therefore leave the
 * followers behind. getShip prepares the shared parts first and then runs the registered type
 * constructor on the same record.
 */
#include "battle/ship.h"

#include <algorithm>
#include <map>
#include <string>

#include "battle/battle.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/ScriptDeck.h"
#include "frontController.h"
#include "screens.h"
#include "util.h"

namespace ships {
namespace {

// The health bar: 200 wide, 30 high each for shields (above) and hull (below), grey caps.
constexpr double HEALTH_BAR_WIDTH = 200;
constexpr double HEALTH_BAR_HALF_HEIGHT = 30;
constexpr double HEALTH_BAR_CAP_WIDTH = 10;
constexpr double HEALTH_BAR_GAP_BELOW_SHIP = 50;
constexpr double HEALTH_BAR_CAP_GREY = 111.0 / 255;

// A length in bar units: 50 points of 200 give 50. A total of 0, as for a ship without shields,
// gives an empty bar instead of a division by zero, and negative points are clamped to 0.
double barLength(double current, double total) {
    if (total <= 0) return 0;
    return std::max(0.0, HEALTH_BAR_WIDTH * current / total);
}

// The battle screen's needle through the player's ship, while the battle screen shows it.
std::shared_ptr<engine::Prop> directionIndicator() {
    const Screen* screen = screens::find(frontController::BATTLE_SCREEN);
    return screen ? screen->prop<engine::Prop>("directionIndicatorProp") : nullptr;
}

}  // namespace

engine::Vec2 Ship::getLoc() const { return prop ? prop->loc() : engine::Vec2{}; }

void Ship::setLoc(double x, double y) {
    if (prop) prop->setLoc(x, y);
    // Has to follow the prop's move, because the bar's place is worked out from getLoc.
    renderHealthBar();
    if (hasExhaust && exhaustEmitter) exhaustEmitter->setLoc(x, y);
    for (const auto& follower : {shieldHitProp, explodeProp, shockwaveProp})
        if (follower) follower->setLoc(x, y);
    if (functionName == PC_SHIP) {
        if (const auto indicator = directionIndicator()) indicator->setLoc(x, y);
    }
}

double Ship::getRot() const { return prop ? prop->rot() : 0; }

void Ship::setRot(double degrees) {
    if (prop) prop->setRot(degrees);
    renderHealthBar();
}

void Ship::drawHealthBar(engine::Pen& pen) const {
    const double half = HEALTH_BAR_WIDTH / 2;
    pen.setColor(HEALTH_BAR_CAP_GREY, HEALTH_BAR_CAP_GREY, HEALTH_BAR_CAP_GREY, 1);
    pen.fillRect(-half - HEALTH_BAR_CAP_WIDTH, -HEALTH_BAR_HALF_HEIGHT, -half,
                 HEALTH_BAR_HALF_HEIGHT);
    pen.fillRect(half, -HEALTH_BAR_HALF_HEIGHT, half + HEALTH_BAR_CAP_WIDTH,
                 HEALTH_BAR_HALF_HEIGHT);
    // Both bars fill from the left end: 30 of 40 shield points give a length of 150, drawn from
    // -100 to 50.
    const double shield = barLength(currentShieldPoints, totalShieldPoints);
    const double hull = barLength(currentHitPoints, totalHitPoints);
    if (shield > 0) {
        pen.setColor(0, 0, 1, 1);
        pen.fillRect(-half, 0, -half + shield, HEALTH_BAR_HALF_HEIGHT);
    }
    if (hull > 0) {
        pen.setColor(1, 0, 0, 1);
        pen.fillRect(-half, -HEALTH_BAR_HALF_HEIGHT, -half + hull, 0);
    }
}

void Ship::renderHealthBar() {
    if (functionName == PC_SHIP || !isTargettable || !healthBarProp) return;
    const engine::Vec2 loc = getLoc();
    const double rot = getRot();
    double lowest = 0;
    bool first = true;
    // Turns the four corners of the box and keeps the lowest. A ship 100 wide and 200 high at
    // rotation 0 reaches 100 below its centre, so its bar sits 150 below; turned by 90 degrees it
    // reaches 50, and the bar sits 100 below.
    for (const double cx : {-width / 2, width / 2}) {
        for (const double cy : {-height / 2, height / 2}) {
            const double y = util::rotatePoint(cx, cy, rot).y + loc.y;
            // The first corner replaces the starting 0, which would otherwise win for a ship
            // wholly above the origin.
            lowest = first ? y : std::min(lowest, y);
            first = false;
        }
    }
    healthBarProp->setLoc(loc.x, lowest - HEALTH_BAR_GAP_BELOW_SHIP);
}

void Ship::setAiInformation() {
    if (functionName == PC_SHIP) return;
    const auto& battle = battle::currentBattle;
    if (!battle || !battle->pcShip) return;
    const engine::Vec2 here = getLoc();
    const engine::Vec2 player = battle->pcShip->getLoc();
    // Both values are a snapshot: they go stale as soon as either ship moves, until the next call.
    distanceToPcShip = util::distanceBetweenPoints(here.x, here.y, player.x, player.y);
    angleToPcShip = util::cartesianToPolar(player.x - here.x, player.y - here.y).angle;
}

model::Registry<TypeConstructor> shipTypes("ship type");

void registerShipType(std::string_view id, TypeConstructor constructor) {
    shipTypes.add(std::string(id), std::move(constructor));
}

std::shared_ptr<Ship> getShip(std::string_view id) {
    auto ship = std::make_shared<Ship>();
    // The ship owns the deck and the deck owns this callback, so a shared pointer here would form
    // a cycle and the ship would never be freed.
    const std::weak_ptr<Ship> weakShip = ship;
    ship->healthBarDeck = std::make_shared<engine::ScriptDeck>(
        [weakShip](engine::Pen& pen, int) {
            if (const auto owner = weakShip.lock()) owner->drawHealthBar(pen);
        },
        engine::Rect{-100, -50, 100, 50});
    ship->healthBarProp = std::make_shared<engine::Prop>(ship->healthBarDeck, 1);
    ship->shots = util::getLinkedList<Shot>();
    Ship& base = *ship;
    // A plain reference avoids the same cycle, and holds because the ship is neither copied nor
    // moved.
    ship->die = [&base] { base.baseDie(); };

    // Runs last, so that the type can overwrite anything set above, `die` included.
    if (const TypeConstructor* constructor = shipTypes.find(id)) (*constructor)(*ship);
    return ship;
}

}  // namespace ships
