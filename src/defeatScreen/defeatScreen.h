#pragma once
// The defeat screen: shown when an attempt ends with the player's ship destroyed. Two seconds
// of silence and black, two seconds of a full-screen explosion fading out, then the choice in
// the banner layout: after the first defeat of a battle "Try Again" or "Quit", after every later
// one "Try Again" or "Skip". The answer goes back to the waiting battle run through the flags of
// `battle`. No input is taken until the choice shows.
#include <memory>
#include <string>

#include "screens.h"
#include "zoomTransition.h"

namespace engine {
class Animation;
class AnimationCurve;
}  // namespace engine

struct DefeatScreen : Screen {
    DefeatScreen();

    // Seconds of black, then seconds of explosion, before the choice.
    static constexpr double blacknessTime = 2;
    static constexpr double playExplodeTime = 2;

    std::shared_ptr<engine::AnimationCurve> explodeCurve;
    std::shared_ptr<engine::Animation> explodeAnim;

    void display() override;
    void destroy() override;

    // The choice after the first defeat ("yes", "no") and after later ones ("again", "skip");
    // called by the defeat sequence, which also installs the input.
    void displayOptionsScreen();
    void displaySkipScreen();

protected:
    // A release on one of the two buttons of screenButtonList (defeatSc.cpp).
    void onListClick(const std::string& list, const std::string& name) override;

private:
    struct Choice;
    void displayChoice(const Choice& choice);

    engine::CancelSource token_;
};

namespace defeatScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
DefeatScreen* entry();

}  // namespace defeatScreen
