#pragma once
// The global values that the entry module sets during start-up and every other module reads:
// the build flags, the screen metrics, the interface colours, the documents directory and the
// hand-over flag between the splash and start-game encounters.
#include <string>

#include "engine/Tasks.h"

// Build flags, set first of all by start-up.
extern bool useFakeBattles;  // true: BATTLE_SCREEN names the fake battle screen
extern bool showSplash;      // false: the start screen comes without the splash cards
extern bool iosBuild;        // read by nothing

extern std::string APP_NAME;

// Screen metrics. A full-screen viewport spans the window pixels (SCREEN_X_MIN, SCREEN_Y_MIN)
// to (SCREEN_X_MAX, SCREEN_Y_MAX) and shows SCREEN_UNITS_X x SCREEN_UNITS_Y world units,
// origin at its centre, y up.
extern int DEVICE_WIDTH;
extern int DEVICE_HEIGHT;
extern int SCREEN_UNITS_X;
extern int SCREEN_UNITS_Y;
extern int SCREEN_X_MIN;
extern int SCREEN_Y_MIN;
extern int SCREEN_X_MAX;
extern int SCREEN_Y_MAX;
extern int SCREEN_X_OFFSET;
extern int SCREEN_Y_OFFSET;
extern int SCREEN_WIDTH;
extern int SCREEN_HEIGHT;

// Sets every metric above from the window's size in pixels.
void setScreenMetrics(int deviceWidth, int deviceHeight);

// The folder of the save slots: the platform's documents directory, or ".".
extern std::string documentsDirectory;

// Unset while the splash cards play; set once they are over or when showSplash is false. The
// start-game encounter waits for it.
extern engine::Signal splashScreenIntroComplete;

// Interface colours, components 0 to 1.
extern double titleColorR, titleColorG, titleColorB, titleColorAlpha;
extern double bannerButtonColorR, bannerButtonColorG, bannerButtonColorB, bannerButtonColorAlpha;
extern double bannerButtonPressedColorR, bannerButtonPressedColorG, bannerButtonPressedColorB,
    bannerButtonPressedColorAlpha;
extern double bannerHRColorR, bannerHRColorG, bannerHRColorB;

void setInterfaceColors();
