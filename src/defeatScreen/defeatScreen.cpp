/*
 * Runs the defeat scene as a timed task and then offers a choice of two answers. display prepares
 * the explosion and spawns defeatSequence, which waits out the black, plays and fades the
 * explosion, and picks one of two choices by the number of attempts. Both choices share
 * displayChoice, which builds the banner and is the place where input is installed. token_ ties
 * the task to its display: destroy cancels it, so a sequence cut short does not go on to build a
 * choice.
 */
#include "defeatScreen/defeatScreen.h"

#include "atlases.h"
#include "audioUtil.h"
#include "bannerLayout.h"
#include "battle/battle.h"
#include "engine/Animation.h"
#include "engine/AnimationCurve.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/Timer.h"
#include "fonts.h"
#include "frontController.h"
#include "globals.h"
#include "screenUtil.h"
#include "textLookup/textLookup.h"
#include "textureUtil.h"

namespace {

constexpr int kExplodeFrames = 10;
// Frame 1 has its key at 0 seconds and frame 10 at 9 * 0.04 = 0.36 seconds.
constexpr double kExplodeKeySpacing = 0.04;
constexpr double kButtonWidth = 200;

std::string explodeFrame(int i) { return "defeat" + std::to_string(i) + ".png"; }

// Black, then the fading explosion, then the choice; ends quietly once its build is gone.
engine::Task<> defeatSequence(std::shared_ptr<DefeatScreen> screen,
                              std::shared_ptr<engine::Layer> layer,
                              std::shared_ptr<engine::Prop> explosion,
                              std::shared_ptr<engine::Animation> anim, engine::CancelToken token) {
    engine::Timer timer;
    timer.start();
    audioUtil::stopMusic();
    audioUtil::playSound("defeat");
    while (timer.time() < DefeatScreen::blacknessTime) co_await engine::nextFrame(token);

    // Until this insert the layer has been empty, which is what gives the black.
    layer->insert(explosion);
    anim->start();
    // The explosion is timed from here and not from blacknessTime, because the last black frame
    // may end somewhat after it.
    const double explodeStart = timer.time();
    for (;;) {
        co_await engine::nextFrame(token);
        const double t = timer.time() - explodeStart;
        if (t >= DefeatScreen::playExplodeTime) break;
        // Falls from 1 towards 0: at t = 0.5 of 2 seconds c is 0.75. The break above comes first,
        // so c never turns negative.
        const double c = (DefeatScreen::playExplodeTime - t) / DefeatScreen::playExplodeTime;
        explosion->setColor(c, c, c);
    }
    timer.stop();
    anim->stop();
    // The prop stays in its layer beneath the coming choice, so it is hidden and not removed.
    explosion->setVisible(false);

    // The count picks the pair of answers: below 1 offers yes and no, from 1 on again and skip.
    if (battle::attempts() < 1) {
        screen->displayOptionsScreen();
    } else {
        screen->displaySkipScreen();
    }
}

}  // namespace

// What the two choices differ in.
struct DefeatScreen::Choice {
    // The message and labels are references to the textLookup strings, which must outlive the
    // Choice. The names are owned copies.
    const std::string& message;
    std::string leftName;
    const std::string& leftLabel;
    std::string rightName;
    const std::string& rightLabel;
};

DefeatScreen::DefeatScreen() : Screen(std::string(frontController::DEFEAT_SCREEN)) {}

void DefeatScreen::display() {
    // "Skip" and "Quit" go back to the story screens.
    textureUtil::prefetchTextures(textureUtil::NON_COMBAT);
    // Must come before the token is handed to the task below, so that the task belongs to this
    // display.
    token_.begin();
    // Drops the callbacks of the screen before, so that presses during the black and the explosion
    // reach nothing.
    engine::input().clearCallbacks();

    const auto layer = addLayer("layer", addFullScreenViewport("viewport"));

    explodeCurve = std::make_shared<engine::AnimationCurve>();
    for (int i = 1; i <= kExplodeFrames; ++i) {
        const int index = frameIndex(sharedNames, explodeFrame(i));
        // The deck is shared, so the frames are sized on each display, whatever size they had
        // before.
        sharedGfxQuads->setRect(index, engine::Rect::centred(0, 0, SCREEN_UNITS_X, SCREEN_UNITS_Y));
        explodeCurve->addKey(kExplodeKeySpacing * (i - 1), index);
    }
    auto explosion =
        std::make_shared<engine::Prop>(sharedGfxQuads, frameIndex(sharedNames, explodeFrame(1)));
    props["explodeProp"] = explosion;
    explodeAnim = std::make_shared<engine::Animation>();
    explodeAnim->link(explodeCurve, explosion);
    // One pass through the keys is far shorter than playExplodeTime, so the frames repeat until
    // the sequence stops the animation.
    explodeAnim->setMode(engine::TimerMode::looping);

    // The task holds shared pointers to the screen, layer, prop and animation, so they stay alive
    // while it is suspended between frames.
    engine::spawn(defeatSequence(screens::instance<DefeatScreen>(), layer, explosion, explodeAnim,
                                 token_.token()),
                  "defeatSequence");
}

// The cancel comes first, so that the task does not carry on with a display being taken down.
// explodeAnim is tested because it is null before the first display and after an earlier destroy.
void DefeatScreen::destroy() {
    token_.cancel();
    if (explodeAnim) explodeAnim->stop();
    explodeAnim.reset();
    explodeCurve.reset();
    Screen::destroy();
}

// The names "yes" and "no" here, and "again" and "skip" below, are the ones onListClick compares
// with; change them in both places.
void DefeatScreen::displayOptionsScreen() {
    const auto& texts = textLookup::defeatScreen;
    displayChoice({texts.message, "yes", texts.yes, "no", texts.no});
}

void DefeatScreen::displaySkipScreen() {
    const auto& texts = textLookup::defeatScreen;
    displayChoice({texts.skipMessage, "again", texts.again, "skip", texts.skip});
}

void DefeatScreen::displayChoice(const Choice& choice) {
    const bannerLayout::Banner banner =
        bannerLayout::buildBanner(*this, textLookup::defeatScreen.title,
                                  {.button = bannerLayout::BannerButton::none, .starBackground = true});
    engine::Layer& screenLayer = *banner.screenLayer;
    screenUtil::ButtonList& buttons = addButtonList("screenButtonList", banner.screenLayer);

    bannerLayout::sizeCircuitButtons(kButtonWidth);
    screenUtil::addTextBox(screenLayer, 0, 100, SCREEN_UNITS_X, 40, fonts::style(40),
                           engine::HAlign::Centre, engine::VAlign::Centre, choice.message);
    // The two buttons stand a quarter of the screen width left and right of the middle.
    const double quarter = SCREEN_UNITS_X / 4.0;
    const auto left = bannerLayout::addCircuitButton(buttons, screenLayer, choice.leftName,
                                                     choice.leftLabel, -quarter, 0, kButtonWidth);
    const auto right = bannerLayout::addCircuitButton(buttons, screenLayer, choice.rightName,
                                                      choice.rightLabel, quarter, 0, kButtonWidth);
    // The keys are built from the names, for example "yesButtonProp" and "yesButtonPressedProp".
    props[choice.leftName + "ButtonProp"] = left.prop;
    props[choice.leftName + "ButtonPressedProp"] = left.pressedProp;
    props[choice.rightName + "ButtonProp"] = right.prop;
    props[choice.rightName + "ButtonPressedProp"] = right.pressedProp;

    // Installed last, when the button list is complete; from here the player can answer.
    installInput();
}

namespace defeatScreen {

DefeatScreen* entry() { return screens::instance<DefeatScreen>().get(); }

void load() { screens::installNew<DefeatScreen>(); }

}  // namespace defeatScreen
