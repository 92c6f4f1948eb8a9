#pragma once
// Boots the story screens headless at a fixed step, with the non-combat textures and the font
// loaded, and drives them the way a player does: taps at the centre of a named option row, taps
// anywhere, frames stepped one by one. Registries are restored after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cutSceneScreen/cutSceneScreen.h"
#include "dialogScreen/dialogScreen.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/RenderList.h"
#include "engine/Tasks.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "globals.h"
#include "atlases.h"
#include "model/registries.h"
#include "screens.h"
#include "support/HeadlessApp.h"
#include "support/gameReset.h"
#include "support/screenReads.h"
#include "textureUtil.h"

namespace storytest {

class StoryScenario : public ::testing::Test {
protected:
    void SetUp() override {
        headless_ = std::make_unique<harness::HeadlessApp>();
        fonts::load();
        textureUtil::loadPermTextures();
        textureUtil::loadTextures(textureUtil::NON_COMBAT);
        testing_support::resetGameState();
        dialogScreen::load();
        cutSceneScreen::load();
    }

    void TearDown() override {
        engine::dropAllTasks();
        engine::input().reset();
        engine::renderList().clear();
        testing_support::resetGameState();
        releaseGlobalTextures();
        headless_.reset();
    }

    // The font and the atlases live in globals; they go with the App that made their textures,
    // not at program exit.
    static void releaseGlobalTextures() {
        textureUtil::unloadAll();
        fonts::grStylusFont.reset();
        sharedGfxQuads.reset();
        starsGfxQuads.reset();
        shipsGfxQuads.reset();
    }

    engine::App& app() { return headless_->app(); }
    void step(int frames = 1) { headless_->step(frames); }

    // Steps frames until `done` holds; false when it still does not after `limit` frames.
    template <class Condition>
    bool stepUntil(Condition done, int limit = 1000) {
        for (int i = 0; i < limit && !done(); ++i) step();
        return done();
    }

    // A press and a release at a window point, each delivered in a frame of its own.
    // A meant tap: a double-click's second press would do nothing, so it waits that out.
    void tapAt(double x, double y) {
        while (harness::doubleClickHoldsBack(x, y)) step();
        engine::input().injectPointerMove(x, y);
        engine::input().injectButton(true);
        step();
        engine::input().injectButton(false);
        step();
    }
    void tapAnywhere() { tapAt(app().width() / 2.0, app().height() / 2.0); }

    // The window point at the centre of the dialog screen's row that lists option `name`.
    std::optional<engine::Vec2> optionCentre(const std::string& name) const {
        DialogScreen* screen = dialogScreen::entry();
        auto* buttons = screen ? screen->buttonList("optionsButtonList") : nullptr;
        const auto area = buttons ? std::dynamic_pointer_cast<engine::TextBox>(buttons->hitArea(name))
                                  : nullptr;
        if (!area || !screen->layer()) return std::nullopt;
        const engine::Rect r = area->worldRect();
        return screen->layer()->worldToWindow((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
    }

    // Taps the option row named `name`; fails the test when the screen does not list it.
    void pressOption(const std::string& name) {
        const auto centre = optionCentre(name);
        ASSERT_TRUE(centre) << "the dialog screen lists no option " << name;
        tapAt(centre->x, centre->y);
    }

    int visibleRows() const {
        int visible = 0;
        if (DialogScreen* screen = dialogScreen::entry())
            for (const auto& row : screen->optionRows) visible += row->isVisible() ? 1 : 0;
        return visible;
    }

    std::string npcLine() const {
        DialogScreen* screen = dialogScreen::entry();
        const auto line = screen ? screen->prop<engine::TextBox>("npcDialogText") : nullptr;
        return line ? line->string() : std::string();
    }

private:
    std::unique_ptr<harness::HeadlessApp> headless_;
};

}  // namespace storytest
