#include "globals.h"

bool useFakeBattles = false;
bool showSplash = true;

int DEVICE_WIDTH = 0;
int DEVICE_HEIGHT = 0;
int SCREEN_UNITS_Y = 0;
int SCREEN_X_MAX = 0;
int SCREEN_Y_MAX = 0;
int SCREEN_WIDTH = 0;
int SCREEN_HEIGHT = 0;

void setScreenMetrics(int deviceWidth, int deviceHeight) {
    DEVICE_WIDTH = deviceWidth;
    DEVICE_HEIGHT = deviceHeight;
    // Whole units, rounded down: 960 x 640 pixels gives 682, not 683. Integer arithmetic keeps
    // exact ratios such as 1024 x 768 from landing a hair below their whole number.
    SCREEN_UNITS_Y = deviceWidth > 0 ? int(1LL * SCREEN_UNITS_X * deviceHeight / deviceWidth) : 0;
    SCREEN_X_MAX = deviceWidth;
    SCREEN_Y_MAX = deviceHeight;
    SCREEN_WIDTH = deviceWidth;
    SCREEN_HEIGHT = deviceHeight;
}

std::string documentsDirectory = ".";

engine::Signal splashScreenIntroComplete;
