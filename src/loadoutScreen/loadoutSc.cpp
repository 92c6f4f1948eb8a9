// The loadout's input: Back first; then, while a sub-menu is open, only its rows (a pick), and
// otherwise only the main rows (opening a sub-menu).
#include "engine/Layer.h"
#include "frontController.h"
#include "gameState.h"
#include "loadoutScreen/loadoutMenus.h"
#include "loadoutScreen/loadoutScreen.h"

namespace {

// The list that takes the screen's events in the current state.
screenUtil::ButtonList* activeList(const LoadoutScreen& screen) {
    // With no sub-menu open the main rows take the events; an unknown selectedMenu below gives
    // null, and the callers then do nothing.
    if (!screen.selectedMenu) return screen.buttonList("menuButtonList");
    const loadout::Kind* kind = loadout::kindOfMenu(*screen.selectedMenu);
    return kind ? screen.buttonList(kind->buttonListName()) : nullptr;
}

}  // namespace

// Stores the window position before any early return, because clickCallback gets no coordinates
// and works from these two fields.
void LoadoutScreen::pointerCallback(double x, double y) {
    pointerX = x;
    pointerY = y;
    if (screenUtil::ButtonList* banner = buttonList("bannerButtonList")) {
        const std::optional<engine::Vec2> world = worldPoint("bannerLayer", x, y);
        if (!world) return;
        banner->pointer(world->x, world->y);
    }
    if (screenUtil::ButtonList* list = activeList(*this)) {
        const std::optional<engine::Vec2> world = worldPoint("screenLayer", x, y);
        if (!world) return;
        list->pointer(world->x, world->y);
    }
}

void LoadoutScreen::clickCallback(bool down) {
    if (screenUtil::ButtonList* banner = buttonList("bannerButtonList")) {
        const std::optional<engine::Vec2> world = worldPoint("bannerLayer", pointerX, pointerY);
        if (!world) return;
        if (banner->click(world->x, world->y, down) == "back") {
            // Any other value, an empty one included, leads to the battle preparation.
            frontController::dispatch(callingScreen == frontController::OPTIONS_SCREEN
                                          ? frontController::OPTIONS_SCREEN
                                          : frontController::PREPARE_BATTLE_SCREEN);
            // Leaves before the rows are asked, so the click that goes back cannot also pick an
            // item.
            return;
        }
    }

    screenUtil::ButtonList* list = activeList(*this);
    if (!list) return;
    const std::optional<engine::Vec2> world = worldPoint("screenLayer", pointerX, pointerY);
    if (!world) return;
    const auto clicked = list->click(world->x, world->y, down);
    if (!clicked) return;
    if (selectedMenu) {
        // The button's name is the item id, as drawSubMenuItems registered it. The lookup cannot
        // be null here: activeList has already found the kind for this selectedMenu, or the
        // function would have returned.
        gameState.*loadout::kindOfMenu(*selectedMenu)->equipped = *clicked;
        // Shows the loadout again from scratch, since a pick changes the energy left for the other
        // three kinds as well.
        frontController::dispatch(frontController::LOADOUT_SCREEN);
    } else if (const loadout::Kind* kind = loadout::kindOfMainRow(*clicked)) {
        openSubMenu(*kind);
    }
}
