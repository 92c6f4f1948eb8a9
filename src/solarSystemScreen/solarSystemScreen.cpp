/*
 * Shows the current location's star and planets and runs the two zooms that lead away from them.
 * Each zoom is a coroutine that fades the layer, scales one prop and then dispatches the next
 * screen. It holds its prop and layer by shared pointer and carries a token of the current
 * display, which destroy cancels, so a zoom cut short by leaving does not dispatch.
 */
#include "solarSystemScreen/solarSystemScreen.h"

#include <optional>

#include "bannerLayout.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "globals.h"
#include "model/starMapLocationProps.h"
#include "screenUtil.h"
#include "starTiles.h"

namespace {

using model::starMapLocations::propBaseWidth;

std::optional<model::starMapLocations::StarMapLocation> currentLocation() {
    if (!gameState.currentLocation) return std::nullopt;
    return model::starMapLocations::byId(*gameState.currentLocation);
}

// The star shrinks to its size on the star map at zoom 2, in the middle of the view.
engine::Task<> zoomOut(std::shared_ptr<engine::Prop> star, std::shared_ptr<engine::Layer> layer,
                       engine::CancelToken token) {
    if (star) star->setPriority(100000);
    co_await screenUtil::fadeScreen(layer, 1);
    const auto location = currentLocation();
    // Without a star or a location the zoom is skipped and the star map is still dispatched. The
    // scale is half the map size: a location as wide as propBaseWidth ends at 0.5.
    if (star && location &&
        !co_await zoomProp(star, {0, 0}, 2,
                           {location->width / propBaseWidth / 2, location->height / propBaseWidth / 2},
                           1.5, token)) {
        co_return;
    }
    // The fade takes no token, so when the zoom was skipped this is the only check that the screen
    // has not been left meanwhile.
    if (token.cancelled()) co_return;
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
}

// The planet grows to four times its size at the planet screen's spot.
engine::Task<> zoomIn(std::string planetId, std::shared_ptr<engine::Prop> planet,
                      std::shared_ptr<engine::Layer> layer, engine::CancelToken token) {
    // planetId is taken by value because the coroutine outlives the caller's string.
    gameState.currentPlanet = planetId;
    planet->setPriority(100000);
    co_await screenUtil::fadeScreen(layer, 1);
    const auto location = currentLocation();
    if (!location) co_return;
    const auto found = location->planets.find(planetId);
    if (found == location->planets.end()) co_return;
    // Refers into the local location, which the coroutine frame keeps alive across the wait below.
    const auto& record = found->second;
    if (!co_await zoomProp(planet, {-SCREEN_UNITS_X / 2.0 + 200, SCREEN_UNITS_Y / 2.0 - 250}, 1.5,
                           {record.width / propBaseWidth * 4, record.height / propBaseWidth * 4},
                           2, token)) {
        co_return;
    }
    frontController::dispatch(frontController::PLANET_SCREEN);
}

}  // namespace

SolarSystemScreen::SolarSystemScreen() : Screen(std::string(frontController::SOLAR_SYSTEM_SCREEN)) {}

namespace solarSystemScreen {

SolarSystemScreen* entry() { return screens::instance<SolarSystemScreen>().get(); }

void load() { screens::installNew<SolarSystemScreen>(); }

}  // namespace solarSystemScreen

void SolarSystemScreen::display() {
    token_.begin();
    // The same instance serves every display, so the lock left by the last zoom has to be cleared
    // here.
    transition = false;

    const auto location = currentLocation();
    // Only logged: the banner, with an empty title, and the star field are still built, so Back
    // remains available.
    if (!location) engine::logError("solar system screen shown with no current location");

    const bannerLayout::Banner banner = bannerLayout::buildBanner(
        *this, location ? location->name : std::string(),
        {.button = bannerLayout::BannerButton::back, .buttonListName = "buttonList"});
    engine::Layer& screenLayer = *banner.screenLayer;
    screenUtil::ClickablePropList& planets = addClickablePropList("clickablePropList", banner.screenLayer);

    // The conversion to int drops the fraction and the extra tile covers it: a width of 2.5 tiles
    // gives 3 columns.
    const int columns = SCREEN_UNITS_X / starTileSize + 1;
    const int rows = SCREEN_UNITS_Y / starTileSize + 1;
    layStarTiles(*this, screenLayer, columns, rows, -SCREEN_UNITS_X / 2.0, -SCREEN_UNITS_Y / 2.0);

    if (location) {
        auto star = model::starMapLocations::getLocationProp(*location, 5);
        star->setLoc(-SCREEN_UNITS_X / 2.0, 0);
        screenLayer.insert(star);
        props["star"] = star;

        for (const auto& [id, planet] : location->planets) {
            auto prop = model::starMapLocations::getPlanetProp(planet, 1);
            prop->setLoc(planet.locX, planet.locY);
            screenLayer.insert(prop);
            // The planet id is both the prop's key and the clickable name, which lets startZoomIn
            // find the prop from the click alone.
            props[id] = prop;
            planets.addClickableProp(id, prop);
            // The label hangs below the planet: with locY 0 and height 100 its y is -90.
            screenUtil::addTextBox(screenLayer, planet.locX, planet.locY - planet.height / 2 - 40,
                                   200, 60, fonts::style(15), engine::HAlign::Centre,
                                   engine::VAlign::Top, planet.name);
        }
    }

    installInput();
}

void SolarSystemScreen::destroy() {
    // Cancelled before the base class releases the props and layers that a running zoom works on.
    token_.cancel();
    Screen::destroy();
}

void SolarSystemScreen::startZoomOut() {
    const auto layer = findLayer("screenLayer");
    if (!layer) return;
    // The star may be null here; zoomOut copes with that.
    engine::spawn(zoomOut(prop<engine::Prop>("star"), layer, token_.token()),
                  "solarSystemZoomOut");
}

void SolarSystemScreen::startZoomIn(const std::string& planetId) {
    const auto planet = prop<engine::Prop>(planetId);
    const auto layer = findLayer("screenLayer");
    if (!planet || !layer) return;
    engine::spawn(zoomIn(planetId, planet, layer, token_.token()),
                  "solarSystemZoomIn");
}
