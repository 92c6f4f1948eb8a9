/*
 * Puts a yes-or-no question on screen and turns the answer into a call on the derived class.
 * display builds the banner first, because the layer it returns carries the message and both
 * buttons. The names given to those buttons come back through onListClick, which picks the
 * matching hook. What an answer leads to is left to the derived class.
 */
#include "confirmation.h"

#include "bannerLayout.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "globals.h"

namespace {

constexpr double kButtonWidth = 200;

}  // namespace

// texts is kept by reference, so the object passed in must outlive the screen.
ConfirmationScreen::ConfirmationScreen(std::string name,
                                       const textLookup::ConfirmScreenTexts& texts, Form form)
    : Screen(std::move(name)), texts_(texts), form_(form) {}

void ConfirmationScreen::display() {
    const bannerLayout::BannerOptions options{.button = bannerLayout::BannerButton::none,
                                              .starBackground = true};
    const bannerLayout::Banner banner = form_ == Form::strip
                                            ? bannerLayout::buildStrip(*this, texts_.title, options)
                                            : bannerLayout::buildBanner(*this, texts_.title, options);
    engine::Layer& layer = *banner.screenLayer;
    screenUtil::ButtonList& buttons = addButtonList("screenButtonList", banner.screenLayer);

    bannerLayout::sizeCircuitButtons(kButtonWidth);
    props["messageProp"] = screenUtil::addTextBox(layer, 0, 100, SCREEN_UNITS_X, 40,
                                                  fonts::style(40), engine::HAlign::Centre,
                                                  engine::VAlign::Centre, texts_.message);

    // The buttons stand a quarter of the screen width either side of the centre: a width of 1000
    // would give -250 and 250.
    const double quarter = SCREEN_UNITS_X / 4.0;
    const auto yesButton =
        bannerLayout::addCircuitButton(buttons, layer, "yes", texts_.yes, -quarter, 0, kButtonWidth);
    const auto noButton =
        bannerLayout::addCircuitButton(buttons, layer, "no", texts_.no, quarter, 0, kButtonWidth);
    props["yesButtonProp"] = yesButton.prop;
    props["yesButtonPressedProp"] = yesButton.pressedProp;
    props["noButtonProp"] = noButton.prop;
    props["noButtonPressedProp"] = noButton.pressedProp;

    installInput();
}

void ConfirmationScreen::onListClick(const std::string& /*list*/, const std::string& name) {
    if (name == "yes") {
        yes();
    } else if (name == "no") {
        no();
    }
}
