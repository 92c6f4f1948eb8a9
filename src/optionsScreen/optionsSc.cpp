// The menu's input: the default routing of Screen (bannerButtonList, then screenButtonList);
// each action ends the handling of its event.
#include "frontController.h"
#include "loadScreen/loadScreen.h"
#include "loadoutScreen/loadoutScreen.h"
#include "optionsScreen/optionsScreen.h"

void OptionsScreen::onListClick(const std::string& /*list*/, const std::string& name) {
    using namespace frontController;
    if (name == "back") {
        dispatch(STAR_MAP_SCREEN);
    } else if (name == "loadout") {
        if (LoadoutScreen* loadout = loadoutScreen::entry()) loadout->callingScreen = OPTIONS_SCREEN;
        dispatch(LOADOUT_SCREEN);
    } else if (name == "crew") {
        dispatch(CREW_LIST_SCREEN);
    } else if (name == "save") {
        dispatch(SAVE_SCREEN);
    } else if (name == "load") {
        if (LoadScreen* load = loadScreen::entry()) load->callingScreen = OPTIONS_SCREEN;
        dispatch(LOAD_SCREEN);
    }
}
