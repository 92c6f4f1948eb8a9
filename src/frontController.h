#pragma once
// The screen dispatcher: the screen names and the one way to change screens.
#include <string>
#include <string_view>

namespace frontController {

inline constexpr std::string_view START_SCREEN = "startScreen";
inline constexpr std::string_view CREATE_CHARACTER_SCREEN = "createCharacterScreen";
inline constexpr std::string_view STAR_MAP_SCREEN = "starMapScreen";
inline constexpr std::string_view SOLAR_SYSTEM_SCREEN = "solarSystemScreen";
inline constexpr std::string_view PLANET_SCREEN = "planetScreen";
inline constexpr std::string_view OPTIONS_SCREEN = "optionsScreen";
inline constexpr std::string_view CREW_LIST_SCREEN = "crewListScreen";
inline constexpr std::string_view CREW_DETAILS_SCREEN = "crewDetailsScreen";
inline constexpr std::string_view LOADOUT_SCREEN = "loadoutScreen";
inline constexpr std::string_view DIALOG_SCREEN = "dialogScreen";
inline constexpr std::string_view LOG_SCREEN = "logScreen";
inline constexpr std::string_view CUT_SCENE_SCREEN = "cutSceneScreen";
inline constexpr std::string_view SAVE_SCREEN = "saveScreen";
inline constexpr std::string_view SAVE_CONFIRM_SCREEN = "saveConfirmScreen";
inline constexpr std::string_view LOAD_SCREEN = "loadScreen";
inline constexpr std::string_view LOAD_CONFIRM_SCREEN = "loadConfirmScreen";
inline constexpr std::string_view QUIT_CONFIRM_SCREEN = "quitConfirmScreen";
inline constexpr std::string_view PREPARE_BATTLE_SCREEN = "prepareBattleScreen";
inline constexpr std::string_view DEFEAT_SCREEN = "defeatScreen";
inline constexpr std::string_view VICTORY_SCREEN = "victoryScreen";
inline constexpr std::string_view SPLASH_SCREEN = "splashScreen";
inline constexpr std::string_view CREDITS_SCREEN = "creditsScreen";
// "battleScreen", or "fakeBattleScreen" when useFakeBattles was true as the module loaded.
extern std::string BATTLE_SCREEN;

// The screen displayed now; "startScreen" from the module's load, before any screen is shown.
extern std::string currentScreen;

// The module load: fixes BATTLE_SCREEN from useFakeBattles and sets currentScreen.
void load();

// Changes the screen: takes the input away, destroys the current screen, makes `screen` current,
// logs "screen <name>" and displays it; the second press of a double-click that changed it does
// nothing (doubleClick.h). Runs to completion; when it returns the new screen is
// built and has its input. A name that is no screen's is logged and changes nothing.
void dispatch(std::string_view screen);

}  // namespace frontController
