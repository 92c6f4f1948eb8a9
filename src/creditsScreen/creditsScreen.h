#pragma once
// The last screen of the act: the thanks, the maker and the credited people over the star
// background. Input is refused for the first creditsWaitTime seconds; then the prompt shows and
// the next press or release stops the music and returns to the start screen.
#include <memory>

#include "screens.h"
#include "zoomTransition.h"

namespace engine {
class Timer;
}

struct CreditsScreen : Screen {
    CreditsScreen();

    double creditsWaitTime = 5;
    // Made and started by each display; the wait task keeps its own share of it.
    std::shared_ptr<engine::Timer> creditsTimer;

    void display() override;
    void destroy() override;
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;

private:
    engine::CancelSource token_;  // the wait task shows the prompt only while its display is shown
};

namespace creditsScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
CreditsScreen* entry();

}  // namespace creditsScreen
