/*
 * Puts the shared banner onto a screen and makes the buttons that go with it. The three builders
 * differ in the viewports and layers they add and in the Placement they choose; each then calls
 * fillBanner, which inserts the pictures, title, button and rule. Layers must exist before that
 * call, because it inserts straight into them. The pictures come from the shared atlas's deck, so
 * that atlas has to be loaded first, and a frame resized there changes for every prop that draws
 * it.
 */
#include "bannerLayout.h"

#include "atlases.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/ScriptDeck.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "globals.h"
#include "textLookup/textLookup.h"

namespace bannerLayout {

namespace {

// Serves both as window pixels and as layer units, so one unit in the strip is one pixel high.
constexpr int kStripPixels = 72;

// Where the banner's elements go in the banner layer.
struct Placement {
    double backgroundY;
    double titleY, titleHeight;
    double buttonY, buttonHeight;
    double ruleY;
};

std::shared_ptr<engine::Prop> sharedFrameProp(std::string_view frame, double x, double y) {
    auto prop = std::make_shared<engine::Prop>(sharedGfxQuads, frameIndex(sharedNames, frame));
    prop->setLoc(x, y);
    return prop;
}

// The rule covers y - 2 to y + 1, three units in all. The deck's bounds repeat the drawn
// rectangle, so the two must change together. halfWidth is captured by value because the drawing
// function outlives this call.
std::shared_ptr<engine::Prop> ruleProp(double y) {
    const double halfWidth = SCREEN_UNITS_X / 2.0;
    auto deck = std::make_shared<engine::ScriptDeck>(
        [halfWidth](engine::Pen& pen, int) {
            pen.setColor(bannerHRColorR, bannerHRColorG, bannerHRColorB, 1);
            pen.fillRect(-halfWidth, -2, halfWidth, 1);
        },
        engine::Rect{-halfWidth, -2, halfWidth, 1});
    auto prop = std::make_shared<engine::Prop>(deck, 1);
    prop->setLoc(0, y);
    return prop;
}

void fillBanner(Screen& screen, Banner& banner, const std::string& title,
                const BannerOptions& options, const Placement& at) {
    const double halfWidth = SCREEN_UNITS_X / 2.0;
    // Stays null for BannerButton::none, and the button step below tests that pointer instead of
    // the option.
    if (options.button != BannerButton::none) {
        banner.buttonList = &screen.addButtonList(options.buttonListName, banner.bannerLayer);
    }
    // screenLayer is null when the banner is built over a screen's own layers, and the option then
    // has no effect.
    if (options.starBackground && banner.screenLayer) {
        auto background = sharedFrameProp("starBackground.png", 0, 0);
        banner.screenLayer->insert(background);
        screen.props["backgroundProp"] = background;
    }

    engine::Layer& layer = *banner.bannerLayer;
    auto background = sharedFrameProp("bannerBackground.png", 0, at.backgroundY);
    layer.insert(background);
    screen.props["bannerBackgroundProp"] = background;

    const engine::Color titleColor{titleColorR, titleColorG, titleColorB, titleColorAlpha};
    screenUtil::addTextBox(layer, 0, at.titleY, 500, at.titleHeight, fonts::style(30, titleColor),
                           engine::HAlign::Centre, engine::VAlign::Top, title);

    // The box is 150 wide but centred 70 from the window's side, so it reaches 5 units past the
    // edge and 145 units inwards; the hit area therefore runs right up to the edge.
    if (banner.buttonList) {
        const bool back = options.button == BannerButton::back;
        const TextButton button = addTextButton(
            *banner.buttonList, layer, back ? "back" : "options",
            back ? textLookup::general.back : textLookup::starMapScreen.options,
            back ? -halfWidth + 70 : halfWidth - 70, at.buttonY, 150, at.buttonHeight, 30,
            engine::Color{bannerButtonColorR, bannerButtonColorG, bannerButtonColorB,
                          bannerButtonColorAlpha},
            engine::Color{bannerButtonPressedColorR, bannerButtonPressedColorG,
                          bannerButtonPressedColorB, bannerButtonPressedColorAlpha});
        const std::string prefix = back ? "backButton" : "optionsButton";
        screen.props[prefix + "Prop"] = button.prop;
        screen.props[prefix + "PressedProp"] = button.pressedProp;
    }

    layer.insert(ruleProp(at.ruleY));
}

// The banner layout's places, at the top of a whole-window layer.
Placement bannerPlacement() {
    // The origin is the middle of the window and y grows upwards. The title box is 70 high around
    // top - 60, so it spans top - 25 to top - 95 and its top-aligned text starts at top - 25. The
    // rule covers top - 69 to top - 66.
    const double top = SCREEN_UNITS_Y / 2.0;
    return Placement{top - 35, top - 60, 70, top - 60, 70, top - 67};
}

}  // namespace

Banner buildBanner(Screen& screen, const std::string& title, const BannerOptions& options) {
    Banner banner;
    banner.screenLayer = screen.addLayer("screenLayer", screen.addFullScreenViewport("screenViewport"));
    banner.bannerLayer = screen.addLayer("bannerLayer", screen.addFullScreenViewport("bannerViewport"));
    fillBanner(screen, banner, title, options, bannerPlacement());
    return banner;
}

Banner buildBannerOver(Screen& screen, const std::string& title, const BannerOptions& options) {
    Banner banner;
    banner.bannerLayer = screen.addLayer("bannerLayer", screen.addFullScreenViewport("bannerViewport"));
    fillBanner(screen, banner, title, options, bannerPlacement());
    return banner;
}

Banner buildStrip(Screen& screen, const std::string& title, const BannerOptions& options) {
    Banner banner;
    // Window pixels count downwards from SCREEN_Y_MIN, unlike layer units. Both viewports use this
    // value as their common edge, so they neither overlap nor leave a gap.
    const int stripBottom = SCREEN_Y_MIN + kStripPixels;
    banner.bannerLayer = screen.addLayer(
        "bannerLayer",
        screen.addViewport("bannerViewport",
                           engine::PixelRect{SCREEN_X_MIN, SCREEN_Y_MIN, SCREEN_X_MAX, stripBottom},
                           SCREEN_UNITS_X, kStripPixels));
    // The units shrink by the same 72 as the pixels. The middle of this viewport lies 36 pixels
    // below the middle of the window.
    banner.screenLayer = screen.addLayer(
        "screenLayer",
        screen.addViewport("screenViewport",
                           engine::PixelRect{SCREEN_X_MIN, stripBottom, SCREEN_X_MAX, SCREEN_Y_MAX},
                           SCREEN_UNITS_X, SCREEN_UNITS_Y - kStripPixels));
    // These places are relative to the middle of the strip, which runs from 36 down to -36. The
    // rule at -34 covers -36 to -33 and so sits on the lower edge.
    fillBanner(screen, banner, title, options, Placement{0, -22, 50, -30, 80, -34});
    return banner;
}

TextButton addTextButton(screenUtil::ButtonList& list, engine::Layer& layer, const std::string& name,
                         const std::string& text, double centerX, double centerY, double width,
                         double height, double textSize, const engine::Color& color,
                         const engine::Color& pressedColor, engine::HAlign alignH,
                         engine::VAlign alignV) {
    TextButton button;
    button.prop = screenUtil::addTextBox(layer, centerX, centerY, width, height,
                                         fonts::style(textSize, color), alignH, alignV, text);
    button.pressedProp = screenUtil::addTextBox(layer, centerX, centerY, width, height,
                                                fonts::style(textSize, pressedColor), alignH,
                                                alignV, text);
    // Both looks fill the same rectangle, so leaving this one visible would draw the text twice.
    button.pressedProp->setVisible(false);
    list.addButton(name, button.prop, button.pressedProp);
    return button;
}

// The height follows from the width: 200 gives 200 * 36 / 100 = 72. Both frames get the same
// rectangle, so a button keeps its size when its look changes.
void sizeCircuitButtons(double width) {
    const double height = width * 36 / 100;
    for (const std::string_view frame : {"circuitButton.png", "circuitButtonPressed.png"}) {
        sharedGfxQuads->setRect(frameIndex(sharedNames, frame),
                                engine::Rect::centred(0, 0, width, height));
    }
}

CircuitButton addCircuitButton(screenUtil::ButtonList& list, engine::Layer& layer,
                               const std::string& name, const std::string& label, double centerX,
                               double centerY, double width, double labelWidth,
                               double labelHeight, double textSize) {
    // The width given here sizes only the label box; the frames are drawn at the size last set by
    // sizeCircuitButtons, so callers pass the same width to both.
    CircuitButton button;
    button.prop = sharedFrameProp("circuitButton.png", centerX, centerY);
    button.pressedProp = sharedFrameProp("circuitButtonPressed.png", centerX, centerY);
    button.pressedProp->setVisible(false);
    layer.insert(button.prop);
    layer.insert(button.pressedProp);
    list.addButton(name, button.prop, button.pressedProp);
    // Added after both frames so that the text lies over whichever one shows. A label size of 0 or
    // less falls back to the button's own: width 200 gives a box of 200 x 72.
    button.label = screenUtil::addTextBox(layer, centerX, centerY,
                                          labelWidth > 0 ? labelWidth : width,
                                          labelHeight > 0 ? labelHeight : width * 36 / 100,
                                          fonts::style(textSize), engine::HAlign::Centre,
                                          engine::VAlign::Centre, label);
    return button;
}

}  // namespace bannerLayout
