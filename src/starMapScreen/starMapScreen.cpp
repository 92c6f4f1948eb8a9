/*
 * Builds the star map from gameState each time it is displayed and takes it down again. display
 * sets the sizes first, since the background quad, the camera bounds and the tile counts derive
 * from them, then makes the two fitted layers, the banner, the star field and the stars. The ship
 * comes last, because its place depends on whether a trip is under way: it either waits beside the
 * current star or is handed to moveShip to fly on. Locations missing from the model, and trips to
 * stars that are not shown, are dealt with here so that the map stays usable.
 */
#include "starMapScreen/starMapScreen.h"

#include <memory>
#include <string>

#include "atlases.h"
#include "bannerLayout.h"
#include "engine/Camera.h"
#include "engine/CameraFitter.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "model/starMapLocationProps.h"
#include "screenUtil.h"
#include "starTiles.h"
#include "textLookup/textLookup.h"

namespace {

// A layer over the whole window seen through `camera`, placed by a started fitter bounded to
// the rectangle centred on the origin.
std::shared_ptr<engine::CameraFitter> addFittedLayer(Screen& screen, const std::string& layerName,
                                                     const std::string& viewportName,
                                                     const std::shared_ptr<engine::Camera>& camera,
                                                     double boundsWidth, double boundsHeight) {
    auto viewport = screen.addFullScreenViewport(viewportName);
    screen.addLayer(layerName, viewport)->setCamera(camera);
    auto fitter = std::make_shared<engine::CameraFitter>(viewport, camera);
    // Bounds are given as left, bottom, right and top: the 6000 x 4000 map gives -3000, -2000,
    // 3000 and 2000.
    fitter->setBounds(-boundsWidth / 2, -boundsHeight / 2, boundsWidth / 2, boundsHeight / 2);
    fitter->start();
    return fitter;
}

}  // namespace

StarMapScreen::StarMapScreen() : Screen(std::string(frontController::STAR_MAP_SCREEN)) {}

namespace starMapScreen {

StarMapScreen* entry() { return screens::instance<StarMapScreen>().get(); }

void load() { screens::installNew<StarMapScreen>(); }

}  // namespace starMapScreen

void StarMapScreen::display() {
    // Starts the token for this build before anything else is made; destroy cancels it.
    token_.begin();
    // A drag or pinch cut off by leaving the screen may never have got its release here, so both
    // start cleared.
    dragging = false;
    pinching = false;
    gridCellWidth = 400;
    // 400 x 200 / 160 gives cells 500 high, so 15 x 8 cells make the map 6000 x 4000.
    gridCellHeight = 400.0 * 200 / 160;
    cellsWidth = 15;
    cellsHeight = 8;
    width = gridCellWidth * cellsWidth;
    height = gridCellHeight * cellsHeight;
    zoom = MapZoom();
    pcShipWidth = 80;
    pcShipHeight = 80.0 * 512 / 256;
    starTileSpeed = 2;

    starMapGfxQuads->setRect(frameIndex(starMapNames, "starmapBackground.png"), -width / 2,
                             -height / 2, width / 2, height / 2);
    shipsGfxQuads->setRect(frameIndex(shipsNames, "pcShipNoOutline.png"),
                           engine::Rect::centred(0, 0, pcShipWidth, pcShipHeight));

    starsCamera = std::make_shared<engine::Camera>();
    // The star field may be panned over twice the map's width and height, matching the area its
    // tiles cover. Its scale is set here once; pinching does not touch it.
    starsFitter = addFittedLayer(*this, "starsLayer", "starsViewport", starsCamera, 2 * width,
                                 2 * height);
    starsFitter->setFitScale(1);
    starMapCamera = std::make_shared<engine::Camera>();
    starMapFitter = addFittedLayer(*this, "mapLayer", "starMapViewport", starMapCamera, width,
                                   height);
    // The fresh MapZoom stands at 40 steps, so every display opens at scale 2, a view 2048 map
    // units wide.
    starMapFitter->setFitScale(scale());

    bannerLayout::buildBannerOver(*this, textLookup::starMapScreen.title,
                                  {.button = bannerLayout::BannerButton::options,
                                   .buttonListName = "buttonList"});

    engine::Layer& starsLayer = *layers.at("starsLayer");
    engine::Layer& mapLayer = *layers.at("mapLayer");

    auto background = std::make_shared<engine::Prop>(
        starMapGfxQuads, frameIndex(starMapNames, "starmapBackground.png"));
    mapLayer.insert(background);
    props["starMapBackground"] = background;

    // Twice the map's size divided by the tile size, with a fraction of a tile cut off by int().
    // The first tile is centred on the lower left corner of the doubled area, (-6000, -4000).
    const int columns = int(width / starTileSize * starTileSpeed);
    const int rows = int(height / starTileSize * starTileSpeed);
    layStarTiles(*this, starsLayer, columns, rows, -width, -height);

    screenUtil::ClickablePropList& stars = addClickablePropList("clickablePropList", layers.at("mapLayer"));
    if (gameState.visibleStarMapLocations) {
        for (const std::string& id : *gameState.visibleStarMapLocations) {
            const auto location = model::starMapLocations::byId(id);
            // An id the model does not know is passed over, and so gets neither a star nor a hit
            // area.
            if (!location) continue;
            auto star = model::starMapLocations::getLocationProp(*location, 1);
            star->setLoc(location->starMapLocX, location->starMapLocY);
            mapLayer.insert(star);
            props[id] = star;
            // The location id is the key of the hit area: clickCallback stores it as the
            // destination, and the trip check further down looks it up again.
            stars.addClickableProp(id, star);
            // The name goes under the star, 40 units below its lower edge: for a star 100 high at
            // y 500 the box is placed at y 410.
            screenUtil::addTextBox(mapLayer, location->starMapLocX,
                                   location->starMapLocY - location->height / 2 - 40, 200, 60,
                                   fonts::style(30), engine::HAlign::Centre, engine::VAlign::Top,
                                   location->name);
        }
    }

    auto ship = std::make_shared<engine::Prop>(shipsGfxQuads,
                                               frameIndex(shipsNames, "pcShipNoOutline.png"));
    props["pcShip"] = ship;
    const auto current = gameState.currentLocation
                             ? model::starMapLocations::byId(*gameState.currentLocation)
                             : std::nullopt;
    // With no known location the map still opens, with the view and the ship at the origin.
    if (!current) engine::logError("star map shown with no current location");
    const engine::Vec2 star = current ? engine::Vec2{current->starMapLocX, current->starMapLocY}
                                      : engine::Vec2{};
    // Above and to the right of the star, clear of its edges. A 120 x 80 star at (100, 200) puts
    // the ship at (180, 250).
    const engine::Vec2 besideStar =
        current ? engine::Vec2{star.x + current->width / 2 + 20, star.y + current->height / 2 + 10}
                : star;
    // Relies on the hit areas registered in the loop above, so it cannot move ahead of it.
    if (gameState.traveling && !(gameState.destination && stars.hitArea(*gameState.destination))) {
        // A trip to a system that is not on the map could never arrive: it is called off and
        // the ship stays at its system, so the map takes input again.
        engine::logError("star map: the trip's destination " +
                         gameState.destination.value_or("(none)") +
                         " is not on the map; the trip is called off");
        gameState.traveling = false;
        gameState.destination.reset();
        gameState.travelingX.reset();
        gameState.travelingY.reset();
        gameState.travelingRot.reset();
    }
    if (gameState.traveling) {
        // A trip that was stopped on its way carries on from the stored position and angle. If
        // none is stored, the ship sets out from beside its star, unrotated.
        const engine::Vec2 at{gameState.travelingX.value_or(besideStar.x),
                              gameState.travelingY.value_or(besideStar.y)};
        starMapFitter->setFitLoc(at.x, at.y);
        ship->setLoc(at.x, at.y);
        ship->setRot(gameState.travelingRot.value_or(0));
        mapLayer.insert(ship);
        // Called only once the ship has its position and is in both props and the layer, as
        // moveShip expects a displayed map.
        moveShip();
    } else {
        starMapFitter->setFitLoc(star.x, star.y);
        ship->setLoc(besideStar.x, besideStar.y);
        ship->setRot(0);
        mapLayer.insert(ship);
    }

    // Input comes last, when the button list, star list, cameras and fitters that the callbacks
    // use are all in place.
    installInput();
}

// The fitters are null until the first display, so the checks let destroy run on a screen that was
// never shown. They are stopped before the base class does its own teardown.
void StarMapScreen::destroy() {
    token_.cancel();
    if (starsFitter) starsFitter->stop();
    if (starMapFitter) starMapFitter->stop();
    Screen::destroy();
}
