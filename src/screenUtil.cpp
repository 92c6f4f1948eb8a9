/*
 * Builds text boxes, tracks presses on named hit areas, prepares the star tiles and runs two timed
 * tasks. In both list types a press marks the entries under the point as down, and a later release
 * clears that mark and reports a name if the point is still inside. The down flag in each entry is
 * the state that links the calls. The tasks advance once per frame and measure time with their own
 * timer.
 */
#include "screenUtil.h"

#include <algorithm>

#include "atlases.h"
#include "audioUtil.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/ScriptDeck.h"
#include "engine/TextBox.h"
#include "engine/Timer.h"
#include "globals.h"


namespace screenUtil {

std::shared_ptr<engine::TextBox> addTextBox(engine::Layer& layer, double centerX, double centerY,
                                            double width, double height,
                                            const engine::TextStyle& style,
                                            engine::HAlign alignmentH, engine::VAlign alignmentV,
                                            std::string text) {
    // The style is the caller's and const, so the colour is clamped in a copy.
    engine::TextStyle clamped = style;
    clamped.color = style.color.clamped();
    auto box = std::make_shared<engine::TextBox>(std::move(clamped), std::move(text));
    box->setRect(engine::Rect::centred(centerX, centerY, width, height));
    box->setAlignment(alignmentH, alignmentV);
    layer.insert(box);
    return box;
}

namespace {

// An entry without a prop is never hit, so it can be neither pressed nor clicked.
bool hits(const std::shared_ptr<engine::Drawable>& prop, double x, double y) {
    return prop && prop->contains(x, y);
}

void showLook(const Button& button, bool pressed) {
    if (button.prop) button.prop->setVisible(!pressed);
    if (button.pressedProp) button.pressedProp->setVisible(pressed);
}

}  // namespace

void ButtonList::addButton(std::string name, std::shared_ptr<engine::Drawable> prop,
                           std::shared_ptr<engine::Drawable> pressedProp) {
    // The visibility of the props is left alone here, so pressedProp must arrive hidden or both
    // looks show until the first press.
    buttons.add(Button{std::move(name), std::move(prop), std::move(pressedProp), false});
}

std::optional<std::string> ButtonList::click(double x, double y, bool down) {
    if (down) {
        for (Button& button : buttons) {
            if (!button.down && hits(button.prop, x, y)) {
                showLook(button, true);
                button.down = true;
            }
        }
        return std::nullopt;
    }
    for (Button& button : buttons) {
        if (!button.down) continue;
        // The mark is cleared before the hit test, so a release outside the button also ends the
        // press, without a sound or a name.
        button.down = false;
        showLook(button, false);
        if (hits(button.prop, x, y)) {
            audioUtil::playSound("click");
            return button.name;
        }
    }
    return std::nullopt;
}

void ButtonList::pointer(double x, double y) {
    for (const Button& button : buttons) {
        // down stays true when the point leaves, so sliding back over the button brings the
        // pressed look back. The test uses prop even while it is hidden.
        if (button.down) showLook(button, hits(button.prop, x, y));
    }
}

std::shared_ptr<engine::Drawable> ButtonList::hitArea(std::string_view name) const {
    for (const Button& button : buttons) {
        if (button.name == name) return button.prop;
    }
    return nullptr;
}

void ClickablePropList::addClickableProp(std::string name, std::shared_ptr<engine::Drawable> prop) {
    clickableProps.add(ClickableProp{std::move(name), std::move(prop), false});
}

std::optional<std::string> ClickablePropList::click(double x, double y, bool down) {
    if (down) {
        for (ClickableProp& entry : clickableProps) {
            if (!entry.down && hits(entry.prop, x, y)) entry.down = true;
        }
        return std::nullopt;
    }
    for (ClickableProp& entry : clickableProps) {
        if (!entry.down) continue;
        entry.down = false;
        if (hits(entry.prop, x, y)) {
            audioUtil::playSound("click");
            return entry.name;
        }
    }
    return std::nullopt;
}

std::shared_ptr<engine::Drawable> ClickablePropList::hitArea(std::string_view name) const {
    for (const ClickableProp& entry : clickableProps) {
        if (entry.name == name) return entry.prop;
    }
    return nullptr;
}

// With the default empty layer the list's layer() is null, and Screen's callbacks pass over such a
// list.
ButtonList getButtonList(std::weak_ptr<engine::Layer> layer) { return ButtonList(std::move(layer)); }

ClickablePropList getClickablePropList(std::weak_ptr<engine::Layer> layer) {
    return ClickablePropList(std::move(layer));
}

void loadStarTextures() {
    TexturePack pack = util::loadTexturePack("texturePacks/stars/starsPack",
                                             "texturePacks/stars/starsPack.png",
                                             util::ImageLoading::inBackground, false);
    starsGfxQuads = pack.deck;
    starsNames = pack.names;
    // Deck indexes run from 1 to size inclusive. Each tile spans -250 to 250 on both axes, so a
    // prop's location is the centre of its tile.
    for (int i = 1; i <= starsGfxQuads->size(); ++i) starsGfxQuads->setRect(i, engine::Rect::centred(0, 0, starTileSize, starTileSize));
}

// Time is checked once per frame, so the wait ends on the first frame at or after waitTime: at 60
// frames per second, 0.04 s ends on the third frame, at about 0.05 s.
engine::Task<void> wait(double waitTime) {
    if (waitTime <= 0) co_return;
    engine::Timer timer;
    timer.start();
    while (timer.time() < waitTime) co_await engine::nextFrame();
    timer.stop();
}

engine::Task<void> fadeScreen(std::shared_ptr<engine::Layer> layer, double /*fadeTime*/) {
    // Shared with the drawing function below, which goes on reading it after this task has ended,
    // as the rectangle stays on the layer.
    auto alpha = std::make_shared<double>(0.0);
    const double halfWidth = SCREEN_UNITS_X / 2.0;
    const double halfHeight = SCREEN_UNITS_Y / 2.0;
    auto deck = std::make_shared<engine::ScriptDeck>(
        [alpha, halfWidth, halfHeight](engine::Pen& pen, int) {
            pen.setColor(0, 0, 0, *alpha);
            pen.fillRect(-halfWidth, -halfHeight, halfWidth, halfHeight);
        },
        engine::Rect{-halfWidth, -halfHeight, halfWidth, halfHeight});
    auto rectangle = std::make_shared<engine::Prop>(deck, 1);
    rectangle->setLoc(0, 0);
    rectangle->setPriority(10000);
    layer->insert(rectangle);

    engine::Timer timer;
    timer.start();
    // The timer is not restarted between frames, so the steps grow. At 60 frames per second alpha
    // after n frames is n(n+1)/120: 0.92 after 10, then capped at 1 on the 11th. At 30 it takes 8
    // frames, so the length depends on the frame rate.
    while (*alpha < 1) {
        co_await engine::nextFrame();
        *alpha = std::min(1.0, *alpha + timer.time());
    }
    timer.stop();
}

}  // namespace screenUtil
