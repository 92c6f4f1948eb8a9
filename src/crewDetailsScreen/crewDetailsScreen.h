#pragma once
// One crew member's details: the name as the banner title, the portrait in its outline, the
// information text, the background text (dragged up and down to scroll) and "Talk", which starts
// the member's talk encounter. Back clears crewDetailsViewing and returns to the crew list.
//
// Between the release on Talk and the talk's first dispatch the screen stays shown; it then
// ignores every further press and release, so that neither a second Talk nor Back can act on a
// crew member the talk is already using.
#include <memory>
#include <string>
#include <string_view>

#include "screens.h"

namespace engine {
class TextBox;
}

// The talk encounter of a crew member: "speakWith" and the crew id with a capital initial.
std::string talkEncounterId(std::string_view crewId);

struct CrewDetailsScreen : Screen {
    CrewDetailsScreen();

    double yOffset = 30;  // the elements lie this much below their nominal spots
    bool scrollingCrewBackground = false;
    double crewBackgroundMinY = -9770;
    double crewBackgroundMaxY = 10000;
    // Set by the release on Talk that started a talk; every display clears it.
    bool talkStarted = false;

    void display() override;
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;

    // The background text's upward displacement, 0 to crewBackgroundMaxY.
    double scrollOffset() const;

protected:
    // "back" of bannerButtonList or "talk" of screenButtonList (crewDetailsSc.cpp).
    void onListClick(const std::string& list, const std::string& name) override;

private:
    std::shared_ptr<engine::TextBox> background() const;
};

namespace crewDetailsScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
CrewDetailsScreen* entry();

}  // namespace crewDetailsScreen
