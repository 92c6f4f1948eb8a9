/*
 * Builds the menu from one small table: each row gives a button's name, its label and its place,
 * and display() turns the rows into circuit buttons of "screenButtonList". The row's name ties the
 * parts together, as it is both the name onListClick compares and the stem of the button's keys in
 * props.
 */
#include "optionsScreen/optionsScreen.h"

#include "bannerLayout.h"
#include "engine/Prop.h"
#include "frontController.h"
#include "globals.h"
#include "textLookup/textLookup.h"

namespace {

constexpr double kButtonWidth = 200;

}  // namespace

OptionsScreen::OptionsScreen() : Screen(std::string(frontController::OPTIONS_SCREEN)) {}

namespace optionsScreen {

void load() { screens::installNew<OptionsScreen>(); }

OptionsScreen* entry() { return screens::instance<OptionsScreen>().get(); }

}  // namespace optionsScreen

void OptionsScreen::display() {
    const auto& texts = textLookup::optionsScreen;
    const bannerLayout::Banner banner = bannerLayout::buildBanner(
        *this, texts.title, {.button = bannerLayout::BannerButton::back, .starBackground = true});
    screenUtil::ButtonList& buttons = addButtonList("screenButtonList", banner.screenLayer);

    // The columns stand 50 units further out than the quarter lines.
    const double left = -SCREEN_UNITS_X / 4.0 - 50;
    const double right = SCREEN_UNITS_X / 4.0 + 50;
    const double top = SCREEN_UNITS_Y / 4.0;
    // Holds the label by reference, which is enough because the table lives no longer than this
    // call.
    struct Placed {
        const char* name;
        const std::string& label;
        double x, y;
    };
    const Placed grid[] = {{"loadout", texts.loadout, left, top},
                           {"crew", texts.crew, left, 0},
                           {"save", texts.save, right, top},
                           {"load", texts.load, right, 0}};

    bannerLayout::sizeCircuitButtons(kButtonWidth);
    for (const Placed& placed : grid) {
        const bannerLayout::CircuitButton button = bannerLayout::addCircuitButton(
            buttons, *banner.screenLayer, placed.name, placed.label, placed.x, placed.y,
            kButtonWidth);
        // The row "save", for example, is stored as "saveButtonProp" and "saveButtonPressedProp".
        props[std::string(placed.name) + "ButtonProp"] = button.prop;
        props[std::string(placed.name) + "ButtonPressedProp"] = button.pressedProp;
    }

    // Comes last, when both button lists have been filled.
    installInput();
}
