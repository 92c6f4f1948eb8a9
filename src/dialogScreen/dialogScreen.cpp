/*
 * Presents a conversation: the character's portrait and line at the top, the options as rows
 * below. display makes the parts that last as long as the screen, namely the portrait prop, the
 * row backgrounds, the rules and the reply box. showPortrait and drawOptions fill them from the
 * current dialog, and onListClick calls both again after each answer, so they must work on a
 * screen already built. show is the one place here that replaces the dialog, and it signals the
 * end of the one it replaces.
 */
#include "dialogScreen/dialogScreen.h"

#include "atlases.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/ScriptDeck.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "globals.h"
#include "screenUtil.h"

namespace {

constexpr double RULE_WIDTH = 3;
constexpr double ROW_WIDTH = 1100;
constexpr double ROW_HEIGHT = 40;

// Rows count from 1: row 1 lies 270 units below the top edge and row 3 lies 270 + 2 * 40 = 350
// below it.
double rowY(int row) { return SCREEN_UNITS_Y / 2.0 - 270 - ROW_HEIGHT * (row - 1); }

// The character's line runs from 10 units right of the portrait's edge to the text margin short
// of the window's right edge; an option's line keeps the text margin from both edges.
constexpr double REPLY_LEFT = 240;
// The box starts 10 units below the top edge and is 220 high, so it ends 230 below, level with the
// portrait's bottom and the rule across the screen. 240 is the portrait's 230 plus 10; a change of
// portraitWidth needs REPLY_LEFT and the height changed too.
engine::Rect replyRect() {
    const double left = -SCREEN_UNITS_X / 2.0 + REPLY_LEFT;
    const double right = SCREEN_UNITS_X / 2.0 - screenUtil::textMargin;
    const double top = SCREEN_UNITS_Y / 2.0 - 10;
    return {left, top - 220, right, top};
}
double optionLineWidth() { return SCREEN_UNITS_X - 2 * screenUtil::textMargin; }

// The deck and frame-name map of a portrait's atlas as loaded now.
std::pair<std::shared_ptr<engine::QuadDeck>, FrameNamesPtr> portraitAtlas(model::dialog::PortraitAtlas atlas) {
    if (atlas == model::dialog::PortraitAtlas::crew) return {crewGfxQuads, crewNames};
    return {charactersGfxQuads, charactersNames};
}

// A filled rectangle in the banner rule colour.
std::shared_ptr<engine::Prop> ruleProp(double width, double height) {
    // The size is captured by value because the deck draws after this function has returned.
    auto deck = std::make_shared<engine::ScriptDeck>(
        [width, height](engine::Pen& pen, int) {
            pen.setColor(bannerHRColorR, bannerHRColorG, bannerHRColorB);
            pen.fillRect(-width / 2, -height / 2, width / 2, height / 2);
        },
        engine::Rect{-width / 2, -height / 2, width / 2, height / 2});
    return std::make_shared<engine::Prop>(deck, 1);
}

}  // namespace

DialogScreen::DialogScreen() : Screen(std::string(frontController::DIALOG_SCREEN)) {}

std::shared_ptr<engine::Layer> DialogScreen::layer() const {
    const auto found = layers.find("layer");
    return found == layers.end() ? nullptr : found->second;
}

void DialogScreen::display() {
    portraitWidth = 230;
    optionProps.clear();

    const auto screenLayer = addLayer("layer", addFullScreenViewport("viewport"));

    // Comes before the portrait, the reply text and the options, which all read the dialog set
    // here. With no dialog chosen it passes null, and the rest of the display copes with that by
    // staying empty.
    show(gameState.dialog ? model::dialog::build(*gameState.dialog) : nullptr);
    if (!gameState.dialog) engine::logError("dialog screen shown with no dialog set");

    // The prop starts without a deck; showPortrait gives it one now and can change it after any
    // answer without a new prop.
    auto portrait = std::make_shared<engine::Prop>();
    portrait->setLoc(-SCREEN_UNITS_X / 2.0 + portraitWidth / 2, SCREEN_UNITS_Y / 2.0 - portraitWidth / 2);
    screenLayer->insert(portrait);
    props["portrait"] = portrait;
    showPortrait();

    if (sharedGfxQuads) {
        for (const char* frame : {"dialogOptionOdd.png", "dialogOptionEven.png"})
            sharedGfxQuads->setRect(frameIndex(sharedNames, frame), -ROW_WIDTH / 2, -ROW_HEIGHT / 2,
                                    ROW_WIDTH / 2, ROW_HEIGHT / 2);
    }
    // One background per possible row is made hidden, alternating odd and even frames. drawOptions
    // then only switches their visibility, so the rows are not rebuilt with each answer.
    optionRows = util::getArrayList<std::shared_ptr<engine::Prop>>();
    for (int row = 1; row <= ROWS; ++row) {
        const char* frame = row % 2 == 1 ? "dialogOptionOdd.png" : "dialogOptionEven.png";
        auto background = std::make_shared<engine::Prop>(sharedGfxQuads, frameIndex(sharedNames, frame));
        background->setLoc(0, rowY(row));
        background->setVisible(false);
        screenLayer->insert(background);
        optionRows.add(background);
    }

    addRules(*screenLayer);

    const engine::Rect reply = replyRect();
    // Kept under this name because onListClick writes each response into the same box.
    props["npcDialogText"] = screenUtil::addTextBox(
        *screenLayer, reply.centre().x, reply.centre().y, reply.width(), reply.height(),
        fonts::style(25), engine::HAlign::Left, engine::VAlign::Top,
        dialog ? dialog->startDialog() : std::string());

    // Needs the layer and the row backgrounds made above.
    drawOptions();
    installInput();
}

// One rule runs across the screen at the portrait's lower edge, the other down its right edge,
// both placed from portraitWidth.
void DialogScreen::addRules(engine::Layer& screenLayer) {
    auto across = ruleProp(SCREEN_UNITS_X, RULE_WIDTH);
    across->setLoc(0, SCREEN_UNITS_Y / 2.0 - portraitWidth);
    screenLayer.insert(across);
    auto beside = ruleProp(RULE_WIDTH, portraitWidth);
    beside->setLoc(-SCREEN_UNITS_X / 2.0 + portraitWidth, SCREEN_UNITS_Y / 2.0 - portraitWidth / 2);
    screenLayer.insert(beside);
}

// Does nothing before the portrait prop exists or without a dialog. A missing atlas or frame
// clears the deck, so the previous character's picture does not remain beside the new line.
void DialogScreen::showPortrait() {
    const auto portrait = prop<engine::Prop>("portrait");
    if (!portrait || !dialog) return;
    const model::dialog::Portrait who = dialog->getPortrait();
    const auto [deck, names] = portraitAtlas(who.atlas);
    const int index = frameIndex(names, who.frame);
    if (!deck || index == 0) {
        engine::logError("dialog " + dialog->functionName + ": no portrait frame " + who.frame);
        portrait->setDeck(nullptr, 1);
        return;
    }
    const double half = portraitWidth / 2;
    // Sized at each use, since the crew screens set the same crew frames to 200 units square while
    // this one needs 230.
    deck->setRect(index, -half, -half, half, half);
    portrait->setDeck(deck, index);
}

// Rebuilds the options from the dialog's present state. Old buttons, texts and row backgrounds go
// first, so a shorter list leaves nothing of a longer one behind.
void DialogScreen::drawOptions() {
    const auto screenLayer = layer();
    if (!screenLayer) return;
    const auto listed = dialog ? dialog->getOptions() : util::ArrayList<model::dialog::DialogOptionView>();

    // The old list goes before one of the same name is added; otherwise buttons of the previous
    // answer could still be in it.
    dropLists();
    screenUtil::ButtonList& buttons = addButtonList("optionsButtonList", screenLayer);
    // optionProps is the record of which texts lie in the layer, so they are removed before the
    // map is cleared.
    for (const auto& [name, line] : optionProps) screenLayer->remove(line.get());
    optionProps.clear();
    for (const auto& row : optionRows) row->setVisible(false);

    if (listed.length() > ROWS)
        engine::logError("dialog " + dialog->functionName + " lists " +
                         std::to_string(listed.length()) + " options; the screen shows " +
                         std::to_string(ROWS));
    int row = 0;
    for (const model::dialog::DialogOptionView& option : listed) {
        // row is raised before the test, so it counts from 1 like rowY and optionRows, and options
        // beyond ROWS are dropped after the log entry above.
        if (++row > ROWS) break;
        const std::string text = "- " + option.question;
        auto line = screenUtil::addTextBox(*screenLayer, 0, rowY(row), optionLineWidth(), 30,
                                           fonts::style(30), engine::HAlign::Left,
                                           engine::VAlign::Top, text);
        // The same text in grey at the same spot, hidden at first; the button receives both looks.
        auto pressed = screenUtil::addTextBox(*screenLayer, 0, rowY(row), optionLineWidth(), 30,
                                              fonts::style(30, {0.7, 0.7, 0.7, 1}),
                                              engine::HAlign::Left, engine::VAlign::Top, text);
        pressed->setVisible(false);
        // Each option fills two entries, its name and its name with "Pressed" added, so that the
        // removal above finds both texts.
        optionProps[option.name] = line;
        optionProps[option.name + "Pressed"] = pressed;
        buttons.addButton(option.name, line, pressed);
        optionRows[row]->setVisible(true);
    }
}

// The old dialog's ended signal is set before the pointer is replaced, while the object is
// certainly still held. Showing the same dialog object again does not end it.
void DialogScreen::show(std::shared_ptr<model::dialog::Dialog> next) {
    if (dialog && dialog != next) dialog->ended.set();
    dialog = std::move(next);
}

// After the base class has taken the display down, the screen lets go of its own references to the
// rows and option texts. The dialog is kept, and show ends it when another, or none, takes its
// place.
void DialogScreen::destroy() {
    Screen::destroy();
    optionRows = util::getArrayList<std::shared_ptr<engine::Prop>>();
    optionProps.clear();
}

namespace dialogScreen {

void load() { screens::install(std::make_shared<DialogScreen>()); }

DialogScreen* entry() { return screens::findAs<DialogScreen>(frontController::DIALOG_SCREEN); }

}  // namespace dialogScreen
