/*
 * Builds the page of the crew member whose id is in gameState.crewDetailsViewing. display looks
 * the member up first, because the banner title, the portrait frame, both texts and the Talk
 * button all come from that record. Without a member it still builds the banner and installs the
 * input, so Back works on an otherwise empty page. The background text is stored under a prop name
 * and found again through background(), so the scroll position lives in the text's own location
 * and not in a field.
 */
#include "crewDetailsScreen/crewDetailsScreen.h"

#include <cctype>
#include <optional>

#include "bannerLayout.h"
#include "crewPortraits.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "model/crew.h"
#include "textLookup/textLookup.h"

namespace {

constexpr double kTalkWidth = 200;
constexpr double kInformationLeft = -400;  // the portrait's left edge
constexpr double kBackgroundLeft = -110;
constexpr double kBackgroundWidth = 600;

}  // namespace

// "oleg" gives "speakWithOleg". An empty crew id leaves no character after the prefix, so the size
// test skips the capital and plain "speakWith" is returned. The cast is needed because toupper is
// undefined for negative char values.
std::string talkEncounterId(std::string_view crewId) {
    std::string id = "speakWith" + std::string(crewId);
    const std::size_t initial = std::string_view("speakWith").size();
    if (id.size() > initial) id[initial] = char(std::toupper(static_cast<unsigned char>(id[initial])));
    return id;
}

CrewDetailsScreen::CrewDetailsScreen()
    : Screen(std::string(frontController::CREW_DETAILS_SCREEN)) {}

namespace crewDetailsScreen {

void load() { screens::installNew<CrewDetailsScreen>(); }

CrewDetailsScreen* entry() { return screens::instance<CrewDetailsScreen>().get(); }

}  // namespace crewDetailsScreen

void CrewDetailsScreen::display() {
    // The same screen object serves every display. A talkStarted left over from an earlier talk
    // would make clickCallback ignore all buttons.
    talkStarted = false;
    scrollingCrewBackground = false;

    std::optional<model::crew::CrewMember> member;
    if (gameState.crewDetailsViewing) {
        member = model::crew::byId(*gameState.crewDetailsViewing);
    } else {
        engine::logError("crew details shown with no crew member chosen");
    }
    const std::string frame =
        member ? crewPortraits::portraitFrame(member->functionName, gameState) : std::string();
    // Without a member the test stops early, so the empty frame name is never looked up.
    const bool portrait = member && crewPortraits::sizePortraitFrames({frame});

    const bannerLayout::Banner banner = bannerLayout::buildBanner(
        *this, member ? member->lastName + ", " + member->firstName : std::string(),
        {.button = bannerLayout::BannerButton::back});
    engine::Layer& layer = *banner.screenLayer;
    screenUtil::ButtonList& buttons = addButtonList("screenButtonList", banner.screenLayer);

    if (member) {
        const double portraitX = -300;
        const double portraitY = 125 - yOffset;
        if (portrait) props["crewProp"] = crewPortraits::addPortrait(layer, frame, portraitX, portraitY);
        crewPortraits::addOutline(layer, portraitX, portraitY);

        // The information column ends a text size short of the background's, so that a long
        // profession line wraps instead of reading on into the background beside it.
        const double informationRight = kBackgroundLeft - 25;
        // The right edge is -110 - 25 = -135, which makes the column 265 wide with its centre at
        // -267.5.
        const double informationWidth = informationRight - kInformationLeft;
        props["crewInformation"] = screenUtil::addTextBox(
            layer, kInformationLeft + informationWidth / 2, -150 - yOffset, informationWidth, 300,
            fonts::style(25), engine::HAlign::Left, engine::VAlign::Top, member->information);
        // The box is placed by its centre: 20000 high around -9770 - 30 = -9800, its top edge lies
        // at y = 200 and the text starts there. Changing the height means changing
        // crewBackgroundMinY by half as much to keep that start.
        props["crewBackground"] = screenUtil::addTextBox(
            layer, kBackgroundLeft + kBackgroundWidth / 2, crewBackgroundMinY - yOffset,
            kBackgroundWidth, 20000, fonts::style(25), engine::HAlign::Left, engine::VAlign::Top,
            member->background);

        bannerLayout::sizeCircuitButtons(kTalkWidth);
        const bannerLayout::CircuitButton talk = bannerLayout::addCircuitButton(
            buttons, layer, "talk", textLookup::crewDetailsScreen.talk, -320, -180 - yOffset,
            kTalkWidth);
        props["talkButtonProp"] = talk.prop;
        props["talkButtonPressedProp"] = talk.pressedProp;
    }

    installInput();
}

// Null when the last display had no member; the input code tests for this before it drags.
std::shared_ptr<engine::TextBox> CrewDetailsScreen::background() const {
    return prop<engine::TextBox>("crewBackground");
}

double CrewDetailsScreen::scrollOffset() const {
    const auto text = background();
    return text ? text->loc().y : 0;
}
