/*
 * Keeps the name of the current screen and swaps screens by name, looking both the old and the new
 * one up in the screens registry.
 */
#include "frontController.h"

#include "doubleClick.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Process.h"
#include "globals.h"
#include "screens.h"

namespace frontController {

std::string BATTLE_SCREEN = "battleScreen";
std::string currentScreen = std::string(START_SCREEN);

void load() {
    BATTLE_SCREEN = useFakeBattles ? "fakeBattleScreen" : "battleScreen";
    currentScreen = std::string(START_SCREEN);
    doubleClick::reset();
}

void dispatch(std::string_view screen) {
    const std::string next(screen);  // `screen` may view currentScreen itself
    Screen* nextEntry = screens::find(next);
    // Leaves before anything is torn down, so an unknown name keeps the current screen and its
    // input.
    if (!nextEntry) return;

    // Comes before destroy() so that no callback can reach a screen already taken down.
    engine::input().clearCallbacks();
    doubleClick::changed();
    if (Screen* current = screens::find(currentScreen)) current->destroy();
    engine::collectGarbage();
    // Set before display(), so that a dispatch made from inside it would destroy the new screen,
    // not the old one again.
    currentScreen = next;
    engine::log("screen " + next);
    nextEntry->display();
}

}  // namespace frontController
