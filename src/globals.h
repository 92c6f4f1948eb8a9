#pragma once
// The global values that every module reads: the build flags, the screen metrics, the interface
// colours, the documents directory and the hand-over between the splash and start-game
// encounters. What start-up derives from the build flags, the window and the platform it sets;
// the rest are constants.
#include <string>
#include <string_view>

#include "engine/Tasks.h"

// Build flags, set first of all by start-up.
extern bool useFakeBattles;  // true: BATTLE_SCREEN names the fake battle screen
extern bool showSplash;      // false: the start screen comes without the splash cards
inline constexpr bool iosBuild = false;  // read by nothing

inline constexpr std::string_view APP_NAME = "Varnholt";

// Screen metrics. A full-screen viewport spans the window pixels (SCREEN_X_MIN, SCREEN_Y_MIN)
// to (SCREEN_X_MAX, SCREEN_Y_MAX) and shows SCREEN_UNITS_X x SCREEN_UNITS_Y world units,
// origin at its centre, y up.
extern int DEVICE_WIDTH;
extern int DEVICE_HEIGHT;
inline constexpr int SCREEN_UNITS_X = 1024;
extern int SCREEN_UNITS_Y;
inline constexpr int SCREEN_X_MIN = 0;
inline constexpr int SCREEN_Y_MIN = 0;
extern int SCREEN_X_MAX;
extern int SCREEN_Y_MAX;
inline constexpr int SCREEN_X_OFFSET = 0;  // read by nothing
inline constexpr int SCREEN_Y_OFFSET = 0;  // read by nothing
extern int SCREEN_WIDTH;                   // read by nothing
extern int SCREEN_HEIGHT;                  // read by nothing

// Sets every metric above from the window's size in pixels.
void setScreenMetrics(int deviceWidth, int deviceHeight);

// The folder of the save slots: the platform's documents directory, or ".".
extern std::string documentsDirectory;

// Unset while the splash cards play; set once they are over or when showSplash is false. The
// start-game encounter waits for it.
extern engine::Signal splashScreenIntroComplete;

// Interface colours, components 0 to 1: the banners' titles, their text button (normal and
// pressed) and the rule under a banner.
inline constexpr double titleColorR = 150 / 255.0, titleColorG = 150 / 255.0,
                        titleColorB = 200 / 255.0, titleColorAlpha = 1;
inline constexpr double bannerButtonColorR = 150 / 255.0, bannerButtonColorG = 150 / 255.0,
                        bannerButtonColorB = 200 / 255.0, bannerButtonColorAlpha = 1;
// A pressed banner button lights up: a darker look would sink into the banner behind it.
inline constexpr double bannerButtonPressedColorR = 225 / 255.0,
                        bannerButtonPressedColorG = 225 / 255.0,
                        bannerButtonPressedColorB = 255 / 255.0, bannerButtonPressedColorAlpha = 1;
inline constexpr double bannerHRColorR = 0, bannerHRColorG = 0, bannerHRColorB = 100 / 255.0;
