/*
 * Keeps the texts of the chosen language in one private table and gives the rest of the program
 * read-only references to its sections. initializeLanguage replaces the table's contents in place,
 * so the references stay valid and show the new language without being bound again.
 */
#include "textLookup/textLookup.h"

#include "textLookup/english.h"

namespace textLookup {

std::string selectedLanguage;

namespace {
// Must stay above the references, which bind to its members as they are initialised in order of
// definition.
TextTable table;
}  // namespace

const GeneralTexts& general = table.general;
const SplashScreenTexts& splashScreen = table.splashScreen;
const StartScreenTexts& startScreen = table.startScreen;
const CreateCharacterScreenTexts& createCharacterScreen = table.createCharacterScreen;
const StarMapScreenTexts& starMapScreen = table.starMapScreen;
const SolarSystemScreenTexts& solarSystemScreen = table.solarSystemScreen;
const OptionsScreenTexts& optionsScreen = table.optionsScreen;
const CrewListScreenTexts& crewListScreen = table.crewListScreen;
const CrewDetailsScreenTexts& crewDetailsScreen = table.crewDetailsScreen;
const LoadoutScreenTexts& loadoutScreen = table.loadoutScreen;
const LogScreenTexts& logScreen = table.logScreen;
const SlotListScreenTexts& saveScreen = table.saveScreen;
const ConfirmScreenTexts& saveConfirmScreen = table.saveConfirmScreen;
const SlotListScreenTexts& loadScreen = table.loadScreen;
const ConfirmScreenTexts& loadConfirmScreen = table.loadConfirmScreen;
const ConfirmScreenTexts& quitConfirmScreen = table.quitConfirmScreen;
const PrepareBattleScreenTexts& prepareBattleScreen = table.prepareBattleScreen;
const DefeatScreenTexts& defeatScreen = table.defeatScreen;
const VictoryScreenTexts& victoryScreen = table.victoryScreen;
const CreditsScreenTexts& creditsScreen = table.creditsScreen;

// Set selectedLanguage before calling this; changing it later has no effect until the next call.
// Any value other than ENGLISH gives a default table, which also clears texts loaded earlier.
void initializeLanguage() {
    table = selectedLanguage == ENGLISH ? englishTexts() : TextTable{};
}

}  // namespace textLookup
