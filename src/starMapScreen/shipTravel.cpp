// moveShip and the trip's task.
#include "starMapScreen/shipTravel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/CameraFitter.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/Random.h"
#include "engine/ScriptDeck.h"
#include "engine/Tasks.h"
#include "engine/TimedMove.h"
#include "engine/Timer.h"
#include "frontController.h"
#include "gameState.h"
#include "globals.h"
#include "model/starMapLocations.h"
#include "model/travelEncounterList.h"
#include "starMapScreen/starMapScreen.h"
#include "util.h"
#include "zoomTransition.h"

namespace shipTravel {

Leg planLeg(engine::Vec2 ship, engine::Vec2 destination, bool resumed, engine::Random& random) {
    const util::Polar polar = util::cartesianToPolar(destination.x - ship.x, destination.y - ship.y);
    Leg leg;
    leg.destination = destination;
    leg.distance = polar.r;
    leg.heading = polar.angle;
    leg.seconds = polar.r / SHIP_MOVE_SPEED;
    if (!resumed) {
        const auto checkDistance = double(random.intInRange(
            std::int64_t(std::floor(polar.r / 3)), std::int64_t(std::floor(2 * polar.r / 3))));
        const util::Point offset = util::polarToCartesian(checkDistance, polar.angle);
        const engine::Vec2 checkPoint{ship.x + offset.x, ship.y + offset.y};
        // A check point in the arrival square is never checked: a tap on the star the ship
        // stands beside only enters that system, also beside a star too large for the ship to
        // stand in its arrival square.
        if (!withinSquare(checkPoint, destination)) leg.checkPoint = checkPoint;
    }
    return leg;
}

bool withinSquare(engine::Vec2 point, engine::Vec2 target) {
    return std::abs(point.x - target.x) <= ARRIVAL_TOLERANCE &&
           std::abs(point.y - target.y) <= ARRIVAL_TOLERANCE;
}

namespace {

// What the trip works on, held so that it outlives a screen change harmlessly.
struct Trip {
    std::string destinationId;
    Leg leg;
    std::shared_ptr<engine::Prop> ship;
    std::shared_ptr<engine::Prop> star;
    std::shared_ptr<engine::CameraFitter> mapFitter;
    std::shared_ptr<engine::CameraFitter> starsFitter;
    std::shared_ptr<engine::Layer> mapLayer;
    std::shared_ptr<engine::Layer> starsLayer;
    double mapWidth = 0;
    double mapHeight = 0;
    engine::CancelToken token;
};

// The trip stops where the ship stands; a later display of the map resumes it from there.
void pause(const Trip& trip, engine::TimedMove& move) {
    move.stop();
    gameState.travelingX = trip.ship->loc().x;
    gameState.travelingY = trip.ship->loc().y;
}

void follow(const Trip& trip, engine::Vec2 at) {
    trip.mapFitter->setFitLoc(at.x, at.y);
    trip.starsFitter->setFitLoc(at.x, at.y);
}

// A black rectangle over the whole map whose opacity is read through `alpha` at every draw.
std::shared_ptr<engine::Prop> blackout(double width, double height,
                                       const std::shared_ptr<const double>& alpha) {
    const engine::Rect rect = engine::Rect::centred(0, 0, width, height);
    auto deck = std::make_shared<engine::ScriptDeck>(
        [alpha, rect](engine::Pen& pen, int) {
            pen.setColor(0, 0, 0, *alpha);
            pen.fillRect(rect.xMin, rect.yMin, rect.xMax, rect.yMax);
        },
        rect);
    return std::make_shared<engine::Prop>(deck, 1);
}

// The map goes black around the destination's star, which then zooms to the left edge of the
// view at the size the solar system screen draws it.
engine::Task<bool> arrive(const Trip& trip) {
    trip.star->setPriority(100000);
    auto alpha = std::make_shared<double>(0.0);
    auto black = blackout(trip.mapWidth, trip.mapHeight, alpha);
    black->setPriority(10000);
    trip.mapLayer->insert(black);
    trip.starsLayer->clear();

    engine::Timer fade;
    fade.start();
    while (*alpha < 1) {
        co_await engine::nextFrame();
        *alpha = std::min(1.0, *alpha + fade.time());
    }

    const auto location = model::starMapLocations::byId(trip.destinationId);
    if (!location) co_return false;
    const engine::Vec2 fit = trip.mapFitter->fitLoc();
    co_return co_await zoomProp(
        trip.star, {fit.x - SCREEN_UNITS_X, fit.y}, ARRIVAL_MOVE_SECONDS,
        {location->width / model::starMapLocations::propBaseWidth * ARRIVAL_SCALE_FACTOR,
         location->height / model::starMapLocations::propBaseWidth * ARRIVAL_SCALE_FACTOR},
        ARRIVAL_SCALE_SECONDS, trip.token);
}

engine::Task<> fly(Trip trip) {
    trip.mapFitter->setFitScale(TRAVEL_ZOOM);
    trip.ship->setRot(trip.leg.heading);
    const auto move = engine::moveLocation(trip.ship, trip.leg.destination, trip.leg.seconds,
                                           engine::Ease::linear);
    follow(trip, trip.ship->loc());

    bool checkPending = trip.leg.checkPoint.has_value();
    while (true) {
        co_await engine::nextFrame();
        const engine::Vec2 at = trip.ship->loc();
        if (trip.token.cancelled()) {
            // The map was left under way.
            pause(trip, *move);
            co_return;
        }
        if (withinSquare(at, trip.leg.destination)) break;
        follow(trip, at);
        if (checkPending && withinSquare(at, *trip.leg.checkPoint)) {
            gameState.travelingX = at.x;
            gameState.travelingY = at.y;
            if (model::encounter::getTravelEncounter()) {
                move->stop();
                co_return;
            }
            checkPending = false;
        }
    }

    if (!co_await arrive(trip)) {
        pause(trip, *move);
        co_return;
    }
    gameState.currentLocation = gameState.destination;
    gameState.destination.reset();
    gameState.traveling = false;
    gameState.travelingX.reset();
    gameState.travelingY.reset();
    gameState.travelingRot.reset();
    frontController::dispatch(frontController::SOLAR_SYSTEM_SCREEN);
}

}  // namespace

}  // namespace shipTravel

void StarMapScreen::moveShip() {
    using namespace shipTravel;
    const auto ship = prop<engine::Prop>("pcShip");
    const auto star = gameState.destination ? prop<engine::Prop>(*gameState.destination) : nullptr;
    if (!ship || !star) {
        engine::logError("moveShip: no ship or no star of the destination on the star map");
        return;
    }

    const bool resumed = gameState.traveling;
    Trip trip;
    trip.destinationId = *gameState.destination;
    trip.leg = planLeg(ship->loc(), star->loc(), resumed, engine::random());
    trip.ship = ship;
    trip.star = star;
    trip.mapFitter = starMapFitter;
    trip.starsFitter = starsFitter;
    trip.mapLayer = layers.at("mapLayer");
    trip.starsLayer = layers.at("starsLayer");
    trip.mapWidth = width;
    trip.mapHeight = height;
    trip.token = displayToken().token();

    gameState.traveling = true;
    gameState.travelingRot = trip.leg.heading;
    engine::spawn(fly(std::move(trip)), "trip");
}
