/*
 * Shows the planet named by gameState's currentLocation and currentPlanet, and leaves it again
 * through a zoom. display() looks the planet up and stores its prop and text box in props, from
 * where startZoomOut() and information() fetch them. The zoom runs as a task of its own, tied to
 * token_: display() begins the token, destroy() cancels it, and the task checks it before it
 * changes the game state.
 */
#include "planetScreen/planetScreen.h"

#include <optional>

#include "bannerLayout.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "globals.h"
#include "model/starMapLocationProps.h"
#include "screenUtil.h"

namespace {

using model::starMapLocations::Planet;
using model::starMapLocations::propBaseWidth;

// The Planet of currentPlanet in the current system, built now.
std::optional<Planet> currentPlanet() {
    if (!gameState.currentLocation || !gameState.currentPlanet) return std::nullopt;
    auto location = model::starMapLocations::byId(*gameState.currentLocation);
    if (!location) return std::nullopt;
    // An id that is not a planet of the current system gives nothing, just as an unset one does.
    const auto found = location->planets.find(*gameState.currentPlanet);
    if (found == location->planets.end()) return std::nullopt;
    return found->second;
}

// The planet shrinks back to its size and place in the solar system view.
engine::Task<> zoomOut(std::shared_ptr<engine::Prop> planet, std::shared_ptr<engine::Layer> layer,
                       engine::CancelToken token) {
    if (planet) planet->setPriority(100000);
    co_await screenUtil::fadeScreen(layer, 1);
    const auto record = currentPlanet();
    // The target scale is the planet's own size over the base width, so a planet half as wide as
    // the base ends at 0.5. With no prop or no record the zoom is skipped and the screen still
    // changes.
    if (planet && record &&
        !co_await zoomProp(planet, {record->locX, record->locY}, 2,
                           {record->width / propBaseWidth, record->height / propBaseWidth}, 1.5,
                           token)) {
        co_return;
    }
    // The fade is not given the token, so a cancellation during it is noticed here when no zoom
    // ran.
    if (token.cancelled()) co_return;
    // Cleared only now, because the lookup after the fade still needs it.
    gameState.currentPlanet.reset();
    frontController::dispatch(frontController::SOLAR_SYSTEM_SCREEN);
}

}  // namespace

PlanetScreen::PlanetScreen() : Screen(std::string(frontController::PLANET_SCREEN)) {}

namespace planetScreen {

PlanetScreen* entry() { return screens::instance<PlanetScreen>().get(); }

void load() { screens::installNew<PlanetScreen>(); }

}  // namespace planetScreen

void PlanetScreen::display() {
    token_.begin();
    // The same instance is shown again on later visits, so the lock left by the last one must be
    // lifted.
    transition = false;

    const auto planet = currentPlanet();
    // The screen is still built, with an empty title and a Back button, so the player can leave
    // it.
    if (!planet) engine::logError("planet screen shown with no planet of the current system");

    const bannerLayout::Banner banner = bannerLayout::buildBanner(
        *this, planet ? planet->name : std::string(), {.button = bannerLayout::BannerButton::back});
    engine::Layer& screenLayer = *banner.screenLayer;
    screenUtil::ButtonList& actions = addButtonList("screenButtonList", banner.screenLayer);

    if (planet) {
        auto prop = model::starMapLocations::getPlanetProp(*planet, 4);
        prop->setLoc(-SCREEN_UNITS_X / 2.0 + 200, SCREEN_UNITS_Y / 2.0 - 250);
        screenLayer.insert(prop);
        props["planet"] = prop;

        // The coordinates give the box's centre: -9770 - 30 = -9800, and half the height of 20000
        // above that puts the top edge of the text at 200.
        props["planetInformation"] = screenUtil::addTextBox(screenLayer, 190, planetInfoMinY - 30,
                                                            600, 20000, fonts::style(25),
                                                            engine::HAlign::Left,
                                                            engine::VAlign::Top,
                                                            planet->information);

        bannerLayout::sizeCircuitButtons(150);
        const model::starMapLocations::ActionRule* rules[] = {&planet->action1, &planet->action2};
        for (int i = 1; i <= 2; ++i) {
            const auto& rule = *rules[i - 1];
            const auto action = rule ? rule() : std::nullopt;
            // A missing action leaves its place empty: the first button stands at x = -400 and the
            // second at -230, even when it is alone.
            if (!action) continue;
            // The encounter id serves as the button's name, and onListClick starts the encounter
            // by it.
            const bannerLayout::CircuitButton button = bannerLayout::addCircuitButton(
                actions, screenLayer, action->encounterId, action->label,
                -400 + (150 + 20) * (i - 1), -200, 150, 150, 25, 25);
            props["button" + std::to_string(i) + "Prop"] = button.prop;
            props["button" + std::to_string(i) + "PressedProp"] = button.pressedProp;
        }
    }

    installInput();
}

void PlanetScreen::destroy() {
    // Cancelled before the base class takes the screen down, so a zoom still running cannot
    // dispatch later.
    token_.cancel();
    Screen::destroy();
}

std::shared_ptr<engine::TextBox> PlanetScreen::information() const {
    return prop<engine::TextBox>("planetInformation");
}

double PlanetScreen::scrollOffset() const {
    const auto text = information();
    return text ? text->loc().y : 0;
}

void PlanetScreen::startZoomOut() {
    const auto layer = findLayer("screenLayer");
    if (!layer) return;
    // The task shares ownership of the prop and the layer, so both outlive the screen's own
    // references.
    engine::spawn(zoomOut(prop<engine::Prop>("planet"), layer, token_.token()), "planetZoomOut");
}
