#pragma once
// The interface's short texts, one section per screen and one for general texts, read directly
// as fields: textLookup::general.back. initializeLanguage fills them for selectedLanguage; until
// then, and for a language the game does not have, every text is empty. Only the text module
// writes them.
#include <string>

namespace textLookup {

inline constexpr const char* ENGLISH = "english";

extern std::string selectedLanguage;

// Fills every section for selectedLanguage; empties them for a language the game lacks.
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

// Every section, as a language module fills it.
struct TextTable {
    GeneralTexts general;
    SplashScreenTexts splashScreen;
    StartScreenTexts startScreen;
    CreateCharacterScreenTexts createCharacterScreen;
    StarMapScreenTexts starMapScreen;
    SolarSystemScreenTexts solarSystemScreen;
    OptionsScreenTexts optionsScreen;
    CrewListScreenTexts crewListScreen;
    CrewDetailsScreenTexts crewDetailsScreen;
    LoadoutScreenTexts loadoutScreen;
    LogScreenTexts logScreen;
    SlotListScreenTexts saveScreen;
    ConfirmScreenTexts saveConfirmScreen;
    SlotListScreenTexts loadScreen;
    ConfirmScreenTexts loadConfirmScreen;
    ConfirmScreenTexts quitConfirmScreen;
    PrepareBattleScreenTexts prepareBattleScreen;
    DefeatScreenTexts defeatScreen;
    VictoryScreenTexts victoryScreen;
    CreditsScreenTexts creditsScreen;
};

// The sections of the selected language: read-only, filled by initializeLanguage.
extern const GeneralTexts& general;
extern const SplashScreenTexts& splashScreen;
extern const StartScreenTexts& startScreen;
extern const CreateCharacterScreenTexts& createCharacterScreen;
extern const StarMapScreenTexts& starMapScreen;
extern const SolarSystemScreenTexts& solarSystemScreen;
extern const OptionsScreenTexts& optionsScreen;
extern const CrewListScreenTexts& crewListScreen;
extern const CrewDetailsScreenTexts& crewDetailsScreen;
extern const LoadoutScreenTexts& loadoutScreen;
extern const LogScreenTexts& logScreen;
extern const SlotListScreenTexts& saveScreen;
extern const ConfirmScreenTexts& saveConfirmScreen;
extern const SlotListScreenTexts& loadScreen;
extern const ConfirmScreenTexts& loadConfirmScreen;
extern const ConfirmScreenTexts& quitConfirmScreen;
extern const PrepareBattleScreenTexts& prepareBattleScreen;
extern const DefeatScreenTexts& defeatScreen;
extern const VictoryScreenTexts& victoryScreen;
extern const CreditsScreenTexts& creditsScreen;

}  // namespace textLookup
