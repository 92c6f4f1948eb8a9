#pragma once
// The look shared by the management and menu screens: a banner across the top with the title in
// its middle, at most one text button in it, a thin rule along its lower edge, and below it the
// screen's content with circuit buttons. Two forms:
// - the banner layout: a second whole-window layer, drawn over the screen's layer;
// - the strip layout: a viewport of its own, the top 72 window pixels, above a shortened
//   screen viewport, so content never passes under the banner.
//
// In display, before the screen's own content:
//   auto banner = bannerLayout::buildBanner(*this, textLookup::optionsScreen.title,
//                                           {.button = bannerLayout::BannerButton::back,
//                                            .starBackground = true});
//   auto& buttons = addButtonList("screenButtonList", banner.screenLayer);
//   bannerLayout::sizeCircuitButtons(200);
//   bannerLayout::addCircuitButton(buttons, *banner.screenLayer, "save", "Save", 0, 100, 200);
//   installInput();
// The banner list is made first, so the default routing of Screen offers each click to the
// banner button before the screen's lists.
#include <memory>
#include <string>

#include "engine/TextLayout.h"
#include "screens.h"

namespace engine {
class Layer;
class Prop;
class TextBox;
}  // namespace engine

namespace bannerLayout {

enum class BannerButton {
    none,
    back,     // "back" at the left, labelled `back` of the text table's general section
    options,  // the star map's "options" at the right, labelled "Menu"
};

struct BannerOptions {
    BannerButton button = BannerButton::back;
    // The list that holds the banner button (the solar system and star map keep it in
    // "buttonList"); made only when there is a button.
    std::string buttonListName = "bannerButtonList";
    // The star background ("starBackground.png") at (0, 0) of the screen layer, under everything.
    bool starBackground = false;
};

struct Banner {
    std::shared_ptr<engine::Layer> screenLayer;
    std::shared_ptr<engine::Layer> bannerLayer;
    screenUtil::ButtonList* buttonList = nullptr;  // null without a banner button
};

// The banner layout: screenViewport and screenLayer, then bannerViewport and bannerLayer, both
// over the whole window; then the banner list, the star background, and in the banner layer the
// background, the title, the button's two looks and the rule. Keeps bannerBackgroundProp, the
// button's props (backButtonProp/backButtonPressedProp or optionsButtonProp/
// optionsButtonPressedProp) and backgroundProp in the screen's props.
Banner buildBanner(Screen& screen, const std::string& title, const BannerOptions& options = {});

// The banner layout's banner alone: bannerViewport and bannerLayer over the whole window, pushed
// after the layers the screen has made itself (the star map's field layers), then filled as by
// buildBanner. There is no screen layer, so no star background either.
Banner buildBannerOver(Screen& screen, const std::string& title, const BannerOptions& options = {});

// The strip layout: bannerViewport (the top 72 pixels, SCREEN_UNITS_X x 72 units) and its layer
// first, then screenViewport (the rest, SCREEN_UNITS_X x (SCREEN_UNITS_Y - 72) units).
Banner buildStrip(Screen& screen, const std::string& title, const BannerOptions& options = {});

struct TextButton {
    std::shared_ptr<engine::TextBox> prop;
    std::shared_ptr<engine::TextBox> pressedProp;
};

// Two text boxes of the same text and rectangle, the normal one visible and the pressed one
// hidden, added to `list` as the button `name`; the hit area is the whole box.
TextButton addTextButton(screenUtil::ButtonList& list, engine::Layer& layer, const std::string& name,
                         const std::string& text, double centerX, double centerY, double width,
                         double height, double textSize, const engine::Color& color,
                         const engine::Color& pressedColor,
                         engine::HAlign alignH = engine::HAlign::Centre,
                         engine::VAlign alignV = engine::VAlign::Top);

// Sizes both circuit frames of the shared deck to `width` x (width x 36 / 100), centred. The size
// belongs to the frames, so every circuit button on screen takes it: each screen sets it before
// its first circuit button.
void sizeCircuitButtons(double width);

struct CircuitButton {
    std::shared_ptr<engine::Prop> prop;
    std::shared_ptr<engine::Prop> pressedProp;
    std::shared_ptr<engine::TextBox> label;
};

// A circuit button at (centerX, centerY) of `layer`: the normal frame, the pressed frame
// (hidden), both added to `list` as `name`, and over them a white label centred both ways in a
// box of labelWidth x labelHeight (by default the button's own size).
CircuitButton addCircuitButton(screenUtil::ButtonList& list, engine::Layer& layer,
                               const std::string& name, const std::string& label, double centerX,
                               double centerY, double width, double labelWidth = 0,
                               double labelHeight = 0, double textSize = 30);

}  // namespace bannerLayout
