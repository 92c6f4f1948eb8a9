#pragma once
// The splash screen: one splash card per display, chosen by `splashImage`: the maker's logo, the
// engine attribution or the dim-lighting notice. It takes no input; the splash sequence
// (the "splashScreen" encounter) dispatches it once per card and drives the card's brightness.
#include <string>
#include <string_view>

#include "screens.h"

struct SplashScreen : Screen {
    // The cards: two frames of the splash atlas and the text notice.
    static constexpr std::string_view TAVVIK = "tavvikattribution.png";
    static constexpr std::string_view KESTRANE = "kestraneLogo.png";
    static constexpr std::string_view DIM_LIGHT = "dimLight";

    SplashScreen();

    // The card of the next display; kept across displays.
    std::string splashImage{TAVVIK};
    // The brightness (red, green and blue alike) at which an image card is first shown.
    double startColor = 0.1;

    // Sizes the two image frames, builds the layer and shows the card as `splashProp`.
    void display() override;
    // No input: display installs no callbacks, and these ignore anything that arrives.
    void pointerCallback(double, double) override {}
    void clickCallback(bool) override {}
};

namespace splashScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
SplashScreen* entry();

}  // namespace splashScreen
