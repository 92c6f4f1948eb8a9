/*
 * Readies the game in one straight pass, from screen entries and modules through settings, audio
 * and textures to the first encounters. The order matters: registries are emptied before modules
 * load, and textures are in place before an encounter is triggered.
 */
#include "varnholt.h"

#include <algorithm>
#include <string>

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "globals.h"
#include "model/references.h"
#include "model/registries.h"
#include "moduleLoads.h"
#include "screens.h"
#include "textLookup/textLookup.h"
#include "textureUtil.h"

namespace varnholt {

// Reversing puts the fastest-changing digits first, so starts one second apart get distant seeds:
// 1700000000 gives 0, 1700000001 gives 100000.
std::uint64_t seedFromTime(std::time_t seconds) {
    std::string digits = std::to_string(seconds);
    std::reverse(digits.begin(), digits.end());
    return std::stoull(digits.substr(0, 6));
}

void startDecodingSplash() { textureUtil::prefetchTextures(textureUtil::START); }

void startUp(const BuildFlags& flags, const std::function<void()>& registerMore) {
    useFakeBattles = flags.useFakeBattles;
    showSplash = flags.showSplash;

    screens::createEntries();
    model::clearRegistries();
    loadModules();
#ifndef NDEBUG
    // Runs before registerMore, so whatever that adds is not covered by this check.
    model::references::check();
#endif
    if (registerMore) registerMore();

    const engine::App* app = engine::App::current();
    setScreenMetrics(app->width(), app->height());

    engine::random().seed(seedFromTime(std::time(nullptr)));

    textLookup::selectedLanguage = textLookup::ENGLISH;
    textLookup::initializeLanguage();

    engine::startAudio();

    documentsDirectory = engine::documentsDirectory();
    engine::log(documentsDirectory);

    textureUtil::loadPermTextures();
    textureUtil::loadTextures(textureUtil::START);

    if (showSplash) {
        splashScreenIntroComplete.reset();
        model::encounter::getTriggeredEncounter("splashScreen");
    } else {
        // No intro will run, so its signal is set here for whatever waits on it.
        splashScreenIntroComplete.set();
    }

    model::encounter::getTriggeredEncounter("startGame");
}

}  // namespace varnholt
