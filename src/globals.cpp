#include "globals.h"

bool useFakeBattles = false;
bool showSplash = true;
bool iosBuild = false;

std::string APP_NAME;

int DEVICE_WIDTH = 0;
int DEVICE_HEIGHT = 0;
int SCREEN_UNITS_X = 1024;
int SCREEN_UNITS_Y = 0;
int SCREEN_X_MIN = 0;
int SCREEN_Y_MIN = 0;
int SCREEN_X_MAX = 0;
int SCREEN_Y_MAX = 0;
int SCREEN_X_OFFSET = 0;
int SCREEN_Y_OFFSET = 0;
int SCREEN_WIDTH = 0;
int SCREEN_HEIGHT = 0;

void setScreenMetrics(int deviceWidth, int deviceHeight) {
    DEVICE_WIDTH = deviceWidth;
    DEVICE_HEIGHT = deviceHeight;
    SCREEN_UNITS_X = 1024;
    // Whole units, rounded down: 960 x 640 pixels gives 682, not 683. Integer arithmetic keeps
    // exact ratios such as 1024 x 768 from landing a hair below their whole number.
    SCREEN_UNITS_Y = deviceWidth > 0 ? int(1024LL * deviceHeight / deviceWidth) : 0;
    SCREEN_X_MIN = 0;
    SCREEN_Y_MIN = 0;
    SCREEN_X_MAX = deviceWidth;
    SCREEN_Y_MAX = deviceHeight;
    SCREEN_X_OFFSET = 0;
    SCREEN_Y_OFFSET = 0;
    SCREEN_WIDTH = deviceWidth;
    SCREEN_HEIGHT = deviceHeight;
}

std::string documentsDirectory = ".";

engine::Signal splashScreenIntroComplete;

double titleColorR, titleColorG, titleColorB, titleColorAlpha;
double bannerButtonColorR, bannerButtonColorG, bannerButtonColorB, bannerButtonColorAlpha;
double bannerButtonPressedColorR, bannerButtonPressedColorG, bannerButtonPressedColorB,
    bannerButtonPressedColorAlpha;
double bannerHRColorR, bannerHRColorG, bannerHRColorB;

void setInterfaceColors() {
    titleColorR = 150 / 255.0;
    titleColorG = 150 / 255.0;
    titleColorB = 200 / 255.0;
    titleColorAlpha = 1;
    bannerButtonColorR = 150 / 255.0;
    bannerButtonColorG = 150 / 255.0;
    bannerButtonColorB = 200 / 255.0;
    bannerButtonColorAlpha = 1;
    // A pressed banner button lights up: a darker look would sink into the banner behind it.
    bannerButtonPressedColorR = 225 / 255.0;
    bannerButtonPressedColorG = 225 / 255.0;
    bannerButtonPressedColorB = 255 / 255.0;
    bannerButtonPressedColorAlpha = 1;
    bannerHRColorR = 0;
    bannerHRColorG = 0;
    bannerHRColorB = 100 / 255.0;
}
