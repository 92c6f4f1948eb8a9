#pragma once
// Reads of what the screens show, shared by the scenario fixtures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogScreen/dialogScreen.h"
#include "doubleClick.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/RenderList.h"
#include "engine/TextBox.h"
#include "frontController.h"
#include "screens.h"

namespace harness {

// Whether a press at window pixel (x, y) now would be the unseen second press of a double-click
// on the current screen, and so do nothing. Fixtures whose presses are meant wait until not.
inline bool doubleClickHoldsBack(double x, double y) {
    const Screen* screen = screens::find(frontController::currentScreen);
    return !(screen && screen->everyPressCounts()) && doubleClick::wouldHoldBack(x, y);
}

// The visible texts of a layer, in drawing order.
inline std::vector<std::string> textsOf(const engine::Layer& layer) {
    std::vector<std::string> texts;
    for (const auto& drawable : layer.drawOrder()) {
        if (const auto box = std::dynamic_pointer_cast<engine::TextBox>(drawable)) {
            if (box->isVisible()) texts.push_back(box->string());
        }
    }
    return texts;
}

// The names of the options the dialog screen lists, top to bottom.
inline std::vector<std::string> listedOptions() {
    std::vector<std::string> names;
    if (DialogScreen* screen = dialogScreen::entry())
        if (auto* buttons = screen->buttonList("optionsButtonList"))
            for (const auto& button : buttons->buttons) names.push_back(button.name);
    return names;
}

// Whether a layer holds a fade (a prop at priority 10000).
inline bool isFading(const engine::Layer& layer) {
    for (const auto& drawable : layer.drawOrder())
        if (drawable->priority() == 10000) return true;
    return false;
}

inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// One line per sprite on the render list that names no frame of its atlas deck (a frame name the
// atlas lacks gives index 0, which draws nothing), each led by `where`.
inline std::vector<std::string> framelessSprites(std::string_view where) {
    std::vector<std::string> found;
    for (const auto& layer : engine::renderList().layers()) {
        for (const auto& drawable : layer->drawOrder()) {
            const auto prop = std::dynamic_pointer_cast<engine::Prop>(drawable);
            const auto deck =
                prop ? std::dynamic_pointer_cast<engine::QuadDeck>(prop->deck()) : nullptr;
            if (deck && (prop->index() < 1 || prop->index() > deck->size()))
                found.push_back(std::string(where) + ": a sprite shows frame " +
                                std::to_string(prop->index()) + " of a deck of " +
                                std::to_string(deck->size()));
        }
    }
    return found;
}

}  // namespace harness
