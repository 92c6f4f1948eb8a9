/*
 * Supplies the English wording of the whole interface as one TextTable, filled section by section
 * and returned by value. initializeLanguage copies the result into the table that the screens
 * read. The strings are for display only: buttons are recognised by separate ids, so wording can
 * change without touching the input code.
 */
#include "textLookup/english.h"

#include "textLookup/textLookup.h"

namespace textLookup {

// Designated initializers must follow the order in which the struct declares its members, and a
// member left out keeps its default. A new text therefore has to be added at the matching place in
// its section.
TextTable englishTexts() {
    TextTable t;
    t.general = {
        .gameTitle = "Varnholt",
        .gameSubTitle = "Act 1",
        .back = "Back",
    };
    // The line break is part of the text and splits it over two lines.
    t.splashScreen = {
        .dimLight = "Designed for Dim Lighting\n(Turn down the lights)",
    };
    // Labels only. The start screen passes the ids "new" and "continue" separately, so a
    // translated label still reaches the right action.
    t.startScreen = {
        .newButton = "new",
        .continueButton = "continue",
    };
    // The bonuses are written out in the profession texts, so changing a bonus elsewhere does not
    // change what is shown here.
    t.createCharacterScreen = {
        .title = "Create Your Character",
        .begin = "Begin",
        .name = "Name",
        .gender = "Gender",
        .male = "Male",
        .female = "Female",
        .shipName = "Ship Name",
        .profession = "Profession",
        .diplomat = "Diplomat: +10 to Diplomacy",
        .doctor = "Doctor: +2 to Attack, Defense, Diplomacy and Sheild Recharge",
        .engineer = "Engineer: +10 to Shield Recharge",
        .pilot = "Pilot: +10 to Defense",
        .soldier = "Soldier: +10 to Attack",
    };
    // The member is called options, as is the banner button's id, but the player sees "Menu".
    t.starMapScreen = {
        .title = "Star Map",
        .options = "Menu",
    };
    // This section has no wording of its own set here and keeps its defaults.
    t.solarSystemScreen = {};
    t.optionsScreen = {
        .title = "Menu",
        .loadout = "Loadout",
        .crew = "Crew",
        .log = "Log",
        .options = "Options",
        .instructions = "Instructions",
        .save = "Save",
        .load = "Load",
        .quit = "Quit",
    };
    t.crewListScreen = {.title = "Crew"};
    t.crewDetailsScreen = {.talk = "Talk"};
    t.loadoutScreen = {
        .title = "Ship Loadout",
        .armorPlating = "Armor Plating",
        .availableEnergy = "Available Energy",
        .weaponMenu = "Weapon:",
        .enginesMenu = "Engines:",
        .computerMenu = "Computer:",
        .shieldsMenu = "Shields:",
    };
    t.logScreen = {.title = "Log"};
    // Shares its type with loadScreen, so a member added for one list also exists in the other and
    // needs a value there.
    t.saveScreen = {
        .title = "Save Game",
        .empty = "--Empty--",
        .unusable = "--Unusable--",
        .undated = "--Saved Game--",
        .failed = "--Save Failed--",
    };
    // The save, load and quit confirmations use one type: a title, a question and two answers.
    t.saveConfirmScreen = {
        .title = "Save Confirmation",
        .message = "Overwrite saved game?",
        .yes = "Yes",
        .no = "No",
    };
    t.loadScreen = {
        .title = "Load Saved Game",
        .empty = "--Empty--",
        .unusable = "--Unusable--",
        .undated = "--Saved Game--",
        .failed = "",  // a load that fails shows the slot as unusable instead
    };
    t.loadConfirmScreen = {
        .title = "Load Confirmation",
        .message = "Load Saved Game?",
        .yes = "Yes",
        .no = "No",
    };
    t.quitConfirmScreen = {
        .title = "Quit Confirmation",
        .message = "Return to Life?",
        .yes = "Yes",
        .no = "No",
    };
    t.prepareBattleScreen = {
        .enemies = "Enemies",
        .loadout = "Loadout",
        .battle = "Battle!",
        .fight = "Fight",
    };
    // Holds two questions: message goes with yes and no, skipMessage with again and skip. "Try
    // Again" therefore appears twice and both need changing together.
    t.defeatScreen = {
        .title = "Defeat",
        .message = "Try Again?",
        .yes = "Try Again",
        .no = "Quit",
        .skipMessage = "Would you like to skip this fight?",
        .again = "Try Again",
        .skip = "Skip",
    };
    t.victoryScreen = {.victory = "Victory!"};
    t.creditsScreen = {
        .thankYou = "Thank you for playing Varnholt Act 1",
        .madeBy = "By Kestrane Games",
        .site = "www.example.com",
        .tamsel = "Tamsel Orbendahl - Designer/Developer/Art/Music/Story",
        .riveth = "Riveth Quellin - Art/Story",
        .act2 = "To be continued in Act 2...",
        .touch = "Touch to end.",
    };
    return t;
}

}  // namespace textLookup
