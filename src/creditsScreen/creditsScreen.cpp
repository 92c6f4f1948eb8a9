/*
 * Shows the credits over a star background and, after a wait, the prompt that they can be left.
 * display starts one timer that serves two readers: the spawned task polls it each frame to reveal
 * the prompt, and the click handler compares it with the same wait time before it accepts input.
 * The task is bound to a token that destroy cancels, so a wait does not run on past its display.
 */
#include "creditsScreen/creditsScreen.h"

#include "atlases.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/Tasks.h"
#include "engine/TextBox.h"
#include "engine/Timer.h"
#include "fonts.h"
#include "frontController.h"
#include "globals.h"
#include "textLookup/textLookup.h"

namespace {

// Shows the prompt once the timer reaches the wait; ends with the display it belongs to.
engine::Task<> showPromptAfterWait(std::shared_ptr<engine::Timer> timer, double waitTime,
                                   std::weak_ptr<engine::TextBox> prompt,
                                   engine::CancelToken token) {
    while (timer->time() < waitTime) co_await engine::nextFrame(token);
    // The box is held weakly, so the waiting task does not keep it alive; if it is already gone,
    // nothing is shown.
    if (const auto box = prompt.lock()) box->setVisible(true);
}

}  // namespace

CreditsScreen::CreditsScreen() : Screen(std::string(frontController::CREDITS_SCREEN)) {}

namespace creditsScreen {

void load() { screens::installNew<CreditsScreen>(); }

CreditsScreen* entry() { return screens::instance<CreditsScreen>().get(); }

}  // namespace creditsScreen

void CreditsScreen::display() {
    // Comes before the spawn below, which takes its token from here.
    token_.begin();
    creditsTimer = std::make_shared<engine::Timer>(engine::TimerMode::continuous);
    creditsTimer->start();

    auto layer = addLayer("screenLayer", addFullScreenViewport("screenViewport"));
    auto background = std::make_shared<engine::Prop>(sharedGfxQuads,
                                                     frameIndex(sharedNames, "starBackground.png"));
    layer->insert(background);
    props["backgroundProp"] = background;

    const auto& texts = textLookup::creditsScreen;
    const double w = SCREEN_UNITS_X;
    const double h = SCREEN_UNITS_Y;
    struct Line {
        const std::string& text;
        double y, width, height, size;
        engine::HAlign align;
    };
    const Line lines[] = {
        {texts.thankYou, 250, w, 40, 40, engine::HAlign::Centre},
        {texts.madeBy, 200, w, 30, 30, engine::HAlign::Centre},
        {texts.site, 170, w, 20, 20, engine::HAlign::Centre},
        {texts.tamsel, 50, w - 100, 30, 30, engine::HAlign::Left},
        {texts.riveth, -50, w - 100, 30, 30, engine::HAlign::Left},
        {texts.act2, -250, w, 30, 30, engine::HAlign::Centre},
    };
    for (const Line& line : lines) {
        screenUtil::addTextBox(*layer, 0, line.y, line.width, line.height, fonts::style(line.size),
                               line.align, engine::VAlign::Centre, line.text);
    }
    auto prompt = screenUtil::addTextBox(*layer, 0, -h / 2 + 50, w - 50, 20,
                                         fonts::style(20, {0.5, 0.5, 1, 1}), engine::HAlign::Right,
                                         engine::VAlign::Centre, texts.touch);
    prompt->setVisible(false);
    props["touchProp"] = prompt;

    engine::spawn(showPromptAfterWait(creditsTimer, creditsWaitTime, prompt, token_.token()),
                  "creditsWait");
    installInput();
}

void CreditsScreen::destroy() {
    // The waiting task is cancelled before the base class tears the screen down, so it cannot act
    // on a display that is going away.
    token_.cancel();
    Screen::destroy();
}
