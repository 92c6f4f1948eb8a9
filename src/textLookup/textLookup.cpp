#include "textLookup/textLookup.h"

#include "textLookup/english.h"

namespace textLookup {

std::string selectedLanguage;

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

void initializeLanguage() {
    if (selectedLanguage == ENGLISH) loadEnglish();
}

}  // namespace textLookup
