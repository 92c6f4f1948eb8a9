// Character creation's input: the check boxes first, then Back and Begin. Pointer positions are
// kept in the layer's world coordinates.
#include "createCharacterScreen/createCharacterScreen.h"

#include "engine/Layer.h"
#include "frontController.h"

void CreateCharacterScreen::pointerCallback(double x, double y) {
    const auto found = layers.find("layer");
    if (found == layers.end()) return;
    const engine::Vec2 world = found->second->windowToWorld(x, y);
    pointerX = world.x;
    pointerY = world.y;
    buttonList("buttonList")->pointer(pointerX, pointerY);
}

void CreateCharacterScreen::clickCallback(bool down) {
    // Once Begin has been pressed, further presses and releases are dropped, so the new game
    // cannot be seeded twice.
    if (beginPressed || layers.find("layer") == layers.end()) return;

    if (const auto box = clickablePropList("clickablePropList")->click(pointerX, pointerY, down)) {
        choose(*box);
    }

    // The button is looked up before showBegin may add Begin to the list, so the event that
    // completes the second choice cannot also press Begin; that takes a later one.
    const auto button = buttonList("buttonList")->click(pointerX, pointerY, down);
    if (button == "back") {
        frontController::dispatch(frontController::START_SCREEN);
        return;
    }

    if (genderSelected && professionSelected) {
        showBegin();
        if (button == "begin") begin();
    }
}
