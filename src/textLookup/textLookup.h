#pragma once
// The interface's short texts, one section per screen and one for general texts, read directly
// as fields: textLookup::general.back. initializeLanguage fills them for selectedLanguage; until
// then, and for a language the game does not have, every text is empty.
#include <string>

namespace textLookup {

inline constexpr const char* ENGLISH = "english";

extern std::string selectedLanguage;

// Fills every section for selectedLanguage; leaves them empty for a language the game lacks.
void initializeLanguage();

struct GeneralTexts {
    std::string gameTitle, gameSubTitle, back;
};
struct SplashScreenTexts {
    std::string dimLight;
};
struct StartScreenTexts {
    std::string newButton, continueButton;
};
struct CreateCharacterScreenTexts {
    std::string title, begin, name, gender, male, female, shipName, profession, diplomat, doctor,
        engineer, pilot, soldier;
};
struct StarMapScreenTexts {
    std::string title, options;
};
struct SolarSystemScreenTexts {};
struct OptionsScreenTexts {
    std::string title, loadout, crew, log, options, instructions, save, load, quit;
};
struct CrewListScreenTexts {
    std::string title;
};
struct CrewDetailsScreenTexts {
    std::string talk;
};
struct LoadoutScreenTexts {
    std::string title, armorPlating, availableEnergy, weaponMenu, enginesMenu, computerMenu,
        shieldsMenu;
};
struct LogScreenTexts {
    std::string title;
};
struct SlotListScreenTexts {
    // unusable: a slot file that holds no game; undated: a saved game without its save date;
    // failed (save list only): the slot the last save could not write.
    std::string title, empty, unusable, undated, failed;
};
struct ConfirmScreenTexts {
    std::string title, message, yes, no;
};
struct PrepareBattleScreenTexts {
    std::string enemies, loadout, battle, fight;
};
struct DefeatScreenTexts {
    std::string title, message, yes, no, skipMessage, again, skip;
};
struct VictoryScreenTexts {
    std::string victory;
};
struct CreditsScreenTexts {
    std::string thankYou, madeBy, site, tamsel, riveth, act2, touch;
};

extern GeneralTexts general;
extern SplashScreenTexts splashScreen;
extern StartScreenTexts startScreen;
extern CreateCharacterScreenTexts createCharacterScreen;
extern StarMapScreenTexts starMapScreen;
extern SolarSystemScreenTexts solarSystemScreen;
extern OptionsScreenTexts optionsScreen;
extern CrewListScreenTexts crewListScreen;
extern CrewDetailsScreenTexts crewDetailsScreen;
extern LoadoutScreenTexts loadoutScreen;
extern LogScreenTexts logScreen;
extern SlotListScreenTexts saveScreen;
extern ConfirmScreenTexts saveConfirmScreen;
extern SlotListScreenTexts loadScreen;
extern ConfirmScreenTexts loadConfirmScreen;
extern ConfirmScreenTexts quitConfirmScreen;
extern PrepareBattleScreenTexts prepareBattleScreen;
extern DefeatScreenTexts defeatScreen;
extern VictoryScreenTexts victoryScreen;
extern CreditsScreenTexts creditsScreen;

}  // namespace textLookup
