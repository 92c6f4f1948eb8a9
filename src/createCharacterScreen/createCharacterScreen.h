#pragma once
// Character creation: the captain's gender and profession, picked with check boxes in two groups
// (one box checked per group once chosen), then Begin starts a new game with the introduction;
// Back returns to the start screen. Begin shows once both groups have a choice. The choices go
// to gender and profession of gameState at once; nothing else in the game reads them.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "screens.h"

namespace engine {
class Prop;
class TextBox;
}  // namespace engine

struct CreateCharacterScreen : Screen {
    // Each is the name of its check box and the value written to gameState.
    static constexpr std::string_view GENDER_MALE = "male";
    static constexpr std::string_view GENDER_FEMALE = "female";
    static constexpr std::string_view PROFESSION_DIPLOMAT = "diplomat";
    static constexpr std::string_view PROFESSION_DOCTOR = "doctor";
    static constexpr std::string_view PROFESSION_ENGINEER = "engineer";
    static constexpr std::string_view PROFESSION_PILOT = "pilot";
    static constexpr std::string_view PROFESSION_SOLDIER = "soldier";
    static constexpr std::array<std::string_view, 2> GENDERS = {GENDER_MALE, GENDER_FEMALE};
    static constexpr std::array<std::string_view, 5> PROFESSIONS = {
        PROFESSION_DIPLOMAT, PROFESSION_DOCTOR, PROFESSION_ENGINEER, PROFESSION_PILOT,
        PROFESSION_SOLDIER};

    CreateCharacterScreen();

    // The last choice of each group; kept between displays.
    std::optional<std::string> selectedGender;
    std::optional<std::string> selectedProfession;
    // Reset by every display.
    bool genderSelected = false;
    bool professionSelected = false;
    bool beginVisible = false;
    // Set by Begin: the screen takes no more input until it is left.
    bool beginPressed = false;

    void display() override;
    // Input (createCharacterSc.cpp). pointerX and pointerY are world coordinates of the layer.
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;

    // Checks the box `name` (a gender or a profession), unchecks the others of its group and
    // writes the choice to gameState. Any other name is ignored.
    void choose(std::string_view name);
    // Shows Begin and adds it to the button list, once.
    void showBegin();
    // Seeds the new game and triggers the introduction.
    void begin();

    // Whether the box `name` shows its checked frame.
    bool isChecked(std::string_view name) const;

private:
    void addCheckBox(std::string_view name, double x, double y);
};

namespace createCharacterScreen {

// The new game that Begin starts, written over the current gameState (its defaults in place):
// the start screen's new-game seeding, then armour 5 and the level-1 items of each kind and
// nuclear torpedoes owned.
void seedNewGame();

// The module load: puts character creation in `screens`.
void load();

}  // namespace createCharacterScreen

