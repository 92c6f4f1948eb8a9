/*
 * Shows a single card under the name "splashProp", either a text box or a frame of the splash
 * atlas. Both kinds share that key, so code that looks the card up need not know which one display
 * chose.
 */
#include "splashScreen/splashScreen.h"

#include "atlases.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "globals.h"
#include "screenUtil.h"
#include "textLookup/textLookup.h"

namespace {

// The splash images' own sizes in pixels; each is shown 500 units wide with its aspect ratio.
constexpr double SHOWN_WIDTH = 500;
struct ImageSize {
    std::string_view frame;
    double width, height;
};
constexpr ImageSize SPLASH_IMAGES[] = {{SplashScreen::TAVVIK, 1024, 450},
                                       {SplashScreen::KESTRANE, 1002, 555}};

// Keeps the width at 500 and derives the height from the image's proportions: 1024 x 450 gives a
// half height of about 109.9, so the frame is centred on the origin.
void sizeSplashImages() {
    if (!splashGfxQuads) return;
    for (const ImageSize& image : SPLASH_IMAGES) {
        const double halfHeight = image.height * SHOWN_WIDTH / image.width / 2;
        splashGfxQuads->setRect(frameIndex(splashNames, image.frame), -SHOWN_WIDTH / 2,
                                -halfHeight, SHOWN_WIDTH / 2, halfHeight);
    }
}

}  // namespace

SplashScreen::SplashScreen() : Screen(std::string(frontController::SPLASH_SCREEN)) {}

void SplashScreen::display() {
    sizeSplashImages();
    const auto layer = addLayer("layer", addFullScreenViewport("viewport"));

    if (splashImage == DIM_LIGHT) {
        props["splashProp"] = screenUtil::addTextBox(*layer, 0, 0, SCREEN_UNITS_X, 100,
                                                     fonts::style(50), engine::HAlign::Centre,
                                                     engine::VAlign::Centre,
                                                     textLookup::splashScreen.dimLight);
        // The notice is text and needs no atlas, so it leaves before the atlas check.
        return;
    }
    if (!splashGfxQuads) engine::logError("splash atlas not loaded; card " + splashImage);
    auto card = std::make_shared<engine::Prop>(splashGfxQuads, frameIndex(splashNames, splashImage));
    card->setLoc(0, 0);
    card->setColor(startColor, startColor, startColor);
    layer->insert(card);
    props["splashProp"] = card;
}

namespace splashScreen {

void load() { screens::install(std::make_shared<SplashScreen>()); }

// Until load runs, the name holds a plain Screen, for which the cast in findAs yields null.
SplashScreen* entry() { return screens::findAs<SplashScreen>(frontController::SPLASH_SCREEN); }

}  // namespace splashScreen
