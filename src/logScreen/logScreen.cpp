/*
 * Builds the quest log from the current quest flags: a divider, a column of quest names on the
 * left and one very tall text box on the right, filled with the first started quest's text.
 * Choosing a name calls viewQuest, which swaps the string in that same box. Scrolling shifts the
 * boxes that display() collected in logListProps and props, so both must hold this showing's
 * boxes; destroy() lets go of the list and stops any drag.
 */
#include "logScreen/logScreen.h"

#include "bannerLayout.h"
#include "drawnBar.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "globals.h"
#include "screenUtil.h"
#include "textLookup/textLookup.h"

namespace {

constexpr double kDividerX = -80;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kPressedGrey{0.6, 0.6, 0.6, 1};

}  // namespace

namespace logScreen {

// A quest whose flag is missing is passed over like one whose flag is false, and so is an id that
// byId does not know.
util::ArrayList<model::quests::Quest> startedQuests() {
    auto started = util::getArrayList<model::quests::Quest>();
    for (const std::string& id : model::quests::allQuests()) {
        const Flag* flag = gameState.questFlag(id, "started");
        if (!flag || !*flag) continue;
        if (auto quest = model::quests::byId(id)) started.add(std::move(*quest));
    }
    return started;
}

std::string logText(const std::optional<std::string>& questId) {
    if (!questId) return {};
    const auto quest = model::quests::byId(*questId);
    return quest ? quest->getLogEntry() : std::string();
}

}  // namespace logScreen

LogScreen::LogScreen() : Screen(std::string(frontController::LOG_SCREEN)) {}

// Yields null both before the box exists and when the entry is not a text box, so callers have one
// case to test.
std::shared_ptr<engine::TextBox> LogScreen::logEntry() const {
    const auto found = props.find("logEntry");
    return found == props.end() ? nullptr : std::dynamic_pointer_cast<engine::TextBox>(found->second);
}

void LogScreen::viewQuest(const std::string& questId) {
    if (const auto box = logEntry()) {
        box->setString(logScreen::logText(questId));
        // Undoes any scrolling; otherwise a short text chosen after a long one could lie out of
        // view.
        box->setLoc(0, 0);
    }
}

void LogScreen::display() {
    scrollingLogEntry = false;
    scrollingLogList = false;
    logListProps = util::getArrayList<std::shared_ptr<engine::TextBox>>();
    firstQuestToView.reset();

    const bannerLayout::Banner banner = bannerLayout::buildStrip(*this, textLookup::logScreen.title);
    engine::Layer& layer = *banner.screenLayer;
    const double halfHeight = SCREEN_UNITS_Y / 2.0;
    // The bar reaches from 2 left to 1 right of its position, so it covers x -82 to -79 over the
    // full screen height.
    layer.insert(drawnBar(kDividerX, 0, engine::Rect{-2, -halfHeight, 1, halfHeight},
                          engine::Color{bannerHRColorR, bannerHRColorG, bannerHRColorB, 1}));

    auto& questButtons = addButtonList("screenButtonList", banner.screenLayer);
    double rowY = questsStartY;
    for (const model::quests::Quest& quest : logScreen::startedQuests()) {
        // The quest's functionName is the button's name, and it is what the click handler passes
        // to viewQuest.
        const bannerLayout::TextButton button = bannerLayout::addTextButton(
            questButtons, layer, quest.functionName, quest.name, -300, rowY, 400, 30, 30, kWhite,
            kPressedGrey, engine::HAlign::Left, engine::VAlign::Top);
        // Both copies go into the list so that they scroll together; a pressed copy left out would
        // show at the unscrolled place.
        logListProps.add(button.prop);
        logListProps.add(button.pressedProp);
        props[quest.functionName] = button.prop;
        props[quest.functionName + "Pressed"] = button.pressedProp;
        if (!firstQuestToView) firstQuestToView = quest.functionName;
        // The names stand at y 230, 180, 130 and so on; rows past the lower edge are reached by
        // dragging.
        rowY -= 50;
    }

    // The box is centred on its y, so half of 20000 above -9770 puts its top at 230. With no quest
    // started the text is empty.
    props["logEntry"] = screenUtil::addTextBox(layer, 220, logEntryMinY, 565, 20000,
                                               fonts::style(25), engine::HAlign::Left,
                                               engine::VAlign::Top,
                                               logScreen::logText(firstQuestToView));
    installInput();
}

void LogScreen::destroy() {
    scrollingLogEntry = false;
    scrollingLogList = false;
    logListProps = util::getArrayList<std::shared_ptr<engine::TextBox>>();
    Screen::destroy();
}

namespace logScreen {
void load() { screens::install(std::make_shared<LogScreen>()); }
}  // namespace logScreen
