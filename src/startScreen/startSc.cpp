// The start screen's input: the pointer in world units of its layer, and the two buttons.
#include "engine/Layer.h"
#include "frontController.h"
#include "loadScreen/loadScreen.h"
#include "model/registries.h"
#include "startScreen/startScreen.h"

// clickCallback gets no coordinates and uses the position stored here, so a press counts where the
// last pointer event was. Before the layer and buttons exist the event is dropped.
void StartScreen::pointerCallback(double x, double y) {
    const auto layer = layers.find("layer");
    auto* buttons = buttonList("buttonList");
    if (layer == layers.end() || !buttons) return;
    const engine::Vec2 world = layer->second->windowToWorld(x, y);
    pointerX = world.x;
    pointerY = world.y;
    buttons->pointer(pointerX, pointerY);
}

void StartScreen::clickCallback(bool down) {
    if (newGameStarted) return;
    auto* buttons = buttonList("buttonList");
    if (!buttons) return;
    const auto clicked = buttons->click(pointerX, pointerY, down);
    if (clicked == "new") {
        // Writes over the defaults that display has set, and does so before the introduction is
        // triggered, so the encounter starts with the new game's state.
        seedNewGame();
        newGameStarted = true;
        model::encounter::getTriggeredEncounter("introduction");
    } else if (clicked == "continue") {
        // The load screen is told who called it before the dispatch shows it.
        if (LoadScreen* load = loadScreen::entry()) load->callingScreen = "startScreen";
        frontController::dispatch(frontController::LOAD_SCREEN);
    }
}
