#include "textLookup/english.h"

#include "textLookup/textLookup.h"

namespace textLookup {

void loadEnglish() {
    general = {
        .gameTitle = "Varnholt",
        .gameSubTitle = "Act 1",
        .back = "Back",
    };
    splashScreen = {
        .dimLight = "Designed for Dim Lighting\n(Turn down the lights)",
    };
    startScreen = {
        .newButton = "new",
        .continueButton = "continue",
    };
    createCharacterScreen = {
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
    starMapScreen = {
        .title = "Star Map",
        .options = "Menu",
    };
    solarSystemScreen = {};
    optionsScreen = {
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
    crewListScreen = {.title = "Crew"};
    crewDetailsScreen = {.talk = "Talk"};
    loadoutScreen = {
        .title = "Ship Loadout",
        .armorPlating = "Armor Plating",
        .availableEnergy = "Available Energy",
        .weaponMenu = "Weapon:",
        .enginesMenu = "Engines:",
        .computerMenu = "Computer:",
        .shieldsMenu = "Shields:",
    };
    logScreen = {.title = "Log"};
    saveScreen = {
        .title = "Save Game",
        .empty = "--Empty--",
        .unusable = "--Unusable--",
        .undated = "--Saved Game--",
        .failed = "--Save Failed--",
    };
    saveConfirmScreen = {
        .title = "Save Confirmation",
        .message = "Overwrite saved game?",
        .yes = "Yes",
        .no = "No",
    };
    loadScreen = {
        .title = "Load Saved Game",
        .empty = "--Empty--",
        .unusable = "--Unusable--",
        .undated = "--Saved Game--",
        .failed = "",  // a load that fails shows the slot as unusable instead
    };
    loadConfirmScreen = {
        .title = "Load Confirmation",
        .message = "Load Saved Game?",
        .yes = "Yes",
        .no = "No",
    };
    quitConfirmScreen = {
        .title = "Quit Confirmation",
        .message = "Return to Life?",
        .yes = "Yes",
        .no = "No",
    };
    prepareBattleScreen = {
        .enemies = "Enemies",
        .loadout = "Loadout",
        .battle = "Battle!",
        .fight = "Fight",
    };
    defeatScreen = {
        .title = "Defeat",
        .message = "Try Again?",
        .yes = "Try Again",
        .no = "Quit",
        .skipMessage = "Would you like to skip this fight?",
        .again = "Try Again",
        .skip = "Skip",
    };
    victoryScreen = {.victory = "Victory!"};
    creditsScreen = {
        .thankYou = "Thank you for playing Varnholt Act 1",
        .madeBy = "By Kestrane Games",
        .site = "www.example.com",
        .tamsel = "Tamsel Orbendahl - Designer/Developer/Art/Music/Story",
        .riveth = "Riveth Quellin - Art/Story",
        .act2 = "To be continued in Act 2...",
        .touch = "Touch to end.",
    };
}

}  // namespace textLookup
