/*
 * Builds the creation form, with each check box kept as two props at one spot, one of them
 * visible. That visibility is the on-screen record of a choice: choose flips the pairs of one
 * group and isChecked reads it back. Both find the props by names derived from the box name, so
 * choose with a known name needs display to have run first. Once both groups have a choice,
 * showBegin reveals the button, and begin seeds the game state before it triggers the
 * introduction.
 */
#include "createCharacterScreen/createCharacterScreen.h"

#include <algorithm>

#include "atlases.h"
#include "bannerLayout.h"
#include "drawnBar.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "globals.h"
#include "model/registries.h"
#include "screenUtil.h"
#include "startScreen/startScreen.h"
#include "textLookup/textLookup.h"

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kPressedGrey{0.6, 0.6, 0.6, 1};
constexpr engine::Color kRuleGrey{111 / 255.0, 111 / 255.0, 111 / 255.0, 1};
// Profession rows are also 50 units apart, so neighbouring boxes just touch; a larger size would
// make them overlap.
constexpr double kCheckBoxSize = 50;

// "male" -> "Male": the check box props are named after their constant with a capital initial.
std::string capitalised(std::string_view name) {
    std::string word(name);
    // The arithmetic holds only for a lower-case ASCII initial, which the gender and profession
    // constants all have.
    if (!word.empty()) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

std::string uncheckedPropName(std::string_view name) { return "unChecked" + capitalised(name) + "Prop"; }
std::string checkedPropName(std::string_view name) { return "checked" + capitalised(name) + "Prop"; }

// A label: size 25, left-aligned, centred upright.
void addLabel(engine::Layer& layer, double centerX, double centerY, double width,
              const std::string& text) {
    screenUtil::addTextBox(layer, centerX, centerY, width, 25, fonts::style(25),
                           engine::HAlign::Left, engine::VAlign::Centre, text);
}

}  // namespace

namespace createCharacterScreen {

void seedNewGame() {
    ::seedNewGame();
    // These values are set after the general seeding so that they win over whatever it writes. The
    // leading :: on that call matters too: without it the function would call itself.
    gameState.shipTotalArmor = 5;
    gameState.pcWeapons.nuclearTorpedoes = true;
    gameState.pcEngines.level1 = true;
    gameState.pcComputer.level1 = true;
    gameState.pcShields.level1 = true;
}

}  // namespace createCharacterScreen

CreateCharacterScreen::CreateCharacterScreen()
    : Screen(std::string(frontController::CREATE_CHARACTER_SCREEN)) {}

// Needs the layer and the clickable list to exist already, so display creates both before its
// first call.
void CreateCharacterScreen::addCheckBox(std::string_view name, double x, double y) {
    engine::Layer& layer = *layers.at("layer");
    auto unchecked = std::make_shared<engine::Prop>(
        sharedGfxQuads, frameIndex(sharedNames, "checkBoxUnchecked.png"));
    auto checked = std::make_shared<engine::Prop>(sharedGfxQuads,
                                                  frameIndex(sharedNames, "checkBoxChecked.png"));
    unchecked->setLoc(x, y);
    checked->setLoc(x, y);
    checked->setVisible(false);
    layer.insert(unchecked);
    layer.insert(checked);
    // Only the unchecked prop is registered, under the plain box name, which is the form that
    // choose compares with GENDERS and PROFESSIONS.
    clickablePropList("clickablePropList")->addClickableProp(std::string(name), unchecked);
    props[uncheckedPropName(name)] = unchecked;
    props[checkedPropName(name)] = checked;
}

void CreateCharacterScreen::display() {
    // The boxes are rebuilt unchecked, so the flags must start false as well; otherwise Begin
    // could show with no box checked.
    genderSelected = false;
    professionSelected = false;
    beginVisible = false;
    beginPressed = false;

    const auto layer = addLayer("layer", addFullScreenViewport("viewport"));
    addClickablePropList("clickablePropList", layer);
    auto& buttons = addButtonList("buttonList", layer);

    for (const char* frame : {"checkBoxUnchecked.png", "checkBoxChecked.png"}) {
        // The size is set on the deck's frame and not on a prop, and being centred on the origin
        // it puts the middle of the box at the prop's location.
        sharedGfxQuads->setRect(frameIndex(sharedNames, frame),
                                engine::Rect::centred(0, 0, kCheckBoxSize, kCheckBoxSize));
    }

    const auto& texts = textLookup::createCharacterScreen;
    const double left = -SCREEN_UNITS_X / 2.0;
    const double right = SCREEN_UNITS_X / 2.0;
    const double top = SCREEN_UNITS_Y / 2.0;

    screenUtil::addTextBox(*layer, 0, top - 50, 500, 30, fonts::style(30), engine::HAlign::Centre,
                           engine::VAlign::Top, texts.title);

    const auto back = bannerLayout::addTextButton(buttons, *layer, "back", textLookup::general.back,
                                                  left + 50, top - 65, 150, 80, 30, kWhite,
                                                  kPressedGrey);
    props["backButtonProp"] = back.prop;
    props["backButtonPressedProp"] = back.pressedProp;

    // Begin is built hidden, and joins the button list only when it shows.
    for (const auto& [propName, color] : {std::pair{"beginButtonProp", kWhite},
                                          std::pair{"beginButtonPressedProp", kPressedGrey}}) {
        auto box = screenUtil::addTextBox(*layer, right - 50, top - 65, 150, 80,
                                          fonts::style(30, color),
                                          engine::HAlign::Centre, engine::VAlign::Top, texts.begin);
        box->setVisible(false);
        props[propName] = box;
    }

    layer->insert(drawnBar(0, top - 70, engine::Rect{left, -2, right, 1}, kRuleGrey));

    addLabel(*layer, left + 60, top - 150, 100, texts.gender);
    addCheckBox(GENDER_MALE, left + 130, top - 150);
    addLabel(*layer, left + 205, top - 150, 100, texts.male);
    addCheckBox(GENDER_FEMALE, left + 260, top - 150);
    addLabel(*layer, left + 335, top - 150, 100, texts.female);

    addLabel(*layer, left + 75, top - 250, 130, texts.profession);
    // Must keep the order of PROFESSIONS, since one row index picks both the box and its label.
    const std::array<const std::string*, 5> professionLabels = {
        &texts.diplomat, &texts.doctor, &texts.engineer, &texts.pilot, &texts.soldier};
    for (std::size_t row = 0; row < PROFESSIONS.size(); ++row) {
        // The first row is at top - 300 and the fifth, row 4, at top - 500.
        const double y = top - 300 - 50.0 * static_cast<double>(row);
        const double labelWidth = PROFESSIONS[row] == PROFESSION_DOCTOR ? 900 : 500;
        addCheckBox(PROFESSIONS[row], left + 40, y);
        // Text boxes are placed by their centre, so adding half the width gives every label the
        // same left edge. A width of 500 is centred at left + 320 and the doctor's 900 at left +
        // 520, and both start at left + 70.
        addLabel(*layer, left + 70 + labelWidth / 2, y, labelWidth, *professionLabels[row]);
    }

    installInput();
}

// An unknown name, or a box that has not been built, counts as unchecked.
bool CreateCharacterScreen::isChecked(std::string_view name) const {
    const auto checked = props.find(checkedPropName(name));
    return checked != props.end() && checked->second->isVisible();
}

void CreateCharacterScreen::choose(std::string_view name) {
    const bool gender = std::find(GENDERS.begin(), GENDERS.end(), name) != GENDERS.end();
    const bool profession =
        std::find(PROFESSIONS.begin(), PROFESSIONS.end(), name) != PROFESSIONS.end();
    if (!gender && !profession) return;

    const auto showChecked = [this](std::string_view box, bool checked) {
        props.at(checkedPropName(box))->setVisible(checked);
        props.at(uncheckedPropName(box))->setVisible(!checked);
    };
    if (gender) {
        // Every box of the group is set, not just the old and the new one, so exactly one ends up
        // checked. Choosing the checked box again leaves it checked; a choice can be changed but
        // not cleared.
        for (const std::string_view box : GENDERS) showChecked(box, box == name);
        selectedGender = std::string(name);
        genderSelected = true;
        gameState.gender = std::string(name);
    } else {
        for (const std::string_view box : PROFESSIONS) showChecked(box, box == name);
        selectedProfession = std::string(name);
        professionSelected = true;
        gameState.profession = std::string(name);
    }
}

void CreateCharacterScreen::showBegin() {
    // clickCallback calls this on each event once both groups have a choice, and the guard keeps
    // Begin from joining the list again.
    if (beginVisible) return;
    const auto normal = props.at("beginButtonProp");
    normal->setVisible(true);
    buttonList("buttonList")->addButton("begin", normal, props.at("beginButtonPressedProp"));
    beginVisible = true;
}

void CreateCharacterScreen::begin() {
    // The flag is set first so that clickCallback ignores input from here on, and the seeding
    // precedes the encounter so that the introduction is triggered on the new game's state.
    beginPressed = true;
    createCharacterScreen::seedNewGame();
    model::encounter::getTriggeredEncounter("introduction");
}

namespace createCharacterScreen {
void load() { screens::install(std::make_shared<CreateCharacterScreen>()); }
}  // namespace createCharacterScreen
