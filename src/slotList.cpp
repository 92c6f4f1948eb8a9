/*
 * Builds a screen of slot buttons and turns a click on one of them into a slot number for the
 * derived class. Buttons are made first, then each slot is read once, so a label and its entry in
 * slotStatus come from the same reading. The name made by slotButtonName ties the steps together:
 * it keys the props and the label, and it comes back with the click.
 */
#include "slotList.h"

#include "bannerLayout.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/TextBox.h"
#include "globals.h"

namespace slotList {

std::string slotLabel(const saveUtil::SlotSummary& slot,
                      const textLookup::SlotListScreenTexts& texts) {
    switch (slot.status) {
    case saveUtil::SlotStatus::empty:
        return texts.empty;
    case saveUtil::SlotStatus::unusable:
        return texts.unusable;
    case saveUtil::SlotStatus::saved:
        // A saved slot leaves the switch for the date below; a summary without a date gets the
        // undated text.
        break;
    }
    return slot.saveDate ? *slot.saveDate : texts.undated;
}

// Even slots go right and slots above 2 go to the bottom: slot 3 with an offset of 30 gives x =
// -SCREEN_UNITS_X / 4 and y = -SCREEN_UNITS_Y / 4 - 30.
engine::Vec2 slotCentre(int slot, double yOffset) {
    const double column = SCREEN_UNITS_X / 4.0;
    const double row = SCREEN_UNITS_Y / 4.0;
    const bool right = slot % 2 == 0;
    const bool top = slot <= 2;
    return {right ? column : -column, (top ? row : -row) - yOffset};
}

}  // namespace slotList

namespace {

std::string slotButtonName(int slot) { return "save" + std::to_string(slot); }

}  // namespace

SlotListScreen::SlotListScreen(std::string name, const textLookup::SlotListScreenTexts& texts)
    : Screen(std::move(name)), texts_(texts) {}

void SlotListScreen::display() {
    const bannerLayout::Banner banner = bannerLayout::buildBanner(
        *this, texts_.title, {.button = bannerLayout::BannerButton::back, .starBackground = true});
    screenUtil::ButtonList& slots = addButtonList("screenButtonList", banner.screenLayer);

    buttonWidth = 400;
    buttonHeight = buttonWidth * 36 / 100;
    bannerLayout::sizeCircuitButtons(buttonWidth);
    buttonYOffset = 30;

    for (int slot = 1; slot <= saveUtil::SLOT_COUNT; ++slot) {
        const engine::Vec2 centre = slotList::slotCentre(slot, buttonYOffset);
        const bannerLayout::CircuitButton button = bannerLayout::addCircuitButton(
            slots, *banner.screenLayer, slotButtonName(slot), "", centre.x, centre.y, buttonWidth);
        props[slotButtonName(slot) + "ButtonProp"] = button.prop;
        props[slotButtonName(slot) + "ButtonPressedProp"] = button.pressedProp;
        props[slotButtonName(slot) + "Label"] = button.label;  // written by drawSaveLabels
    }

    // Finds the labels through props, so it must follow the loop that puts them there.
    drawSaveLabels();
    installInput();
}

void SlotListScreen::drawSaveLabels() {
    for (int slot = 1; slot <= saveUtil::SLOT_COUNT; ++slot) {
        const saveUtil::SlotSummary summary = saveUtil::readSlot(slot);
        slotStatus[slot - 1] = summary.status;
        if (const auto label = prop<engine::TextBox>(slotButtonName(slot) + "Label")) {
            label->setString(labelOf(slot, summary));
        }
    }
}

std::string SlotListScreen::labelOf(int /*slot*/, const saveUtil::SlotSummary& summary) const {
    return slotList::slotLabel(summary, texts_);
}

void SlotListScreen::onListClick(const std::string& list, const std::string& name) {
    // Every name from the banner's list counts as Back; a name from another list that matches no
    // slot does nothing.
    if (list == "bannerButtonList") {
        back();
        return;
    }
    for (int slot = 1; slot <= saveUtil::SLOT_COUNT; ++slot) {
        if (name == slotButtonName(slot)) {
            slotPressed(slot);
            return;
        }
    }
}
