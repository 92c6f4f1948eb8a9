#pragma once
// Texture sets: which atlases are in memory. The shared, stars and ships atlases are permanent;
// the others are swappable and loaded one set at a time (a battle adds its enemy atlases
// to the combat set). Loading a set first releases every swappable atlas and clears the combat
// code's sized flags; the loaded atlases are published in the globals of atlases.h.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "atlases.h"

namespace textureUtil {

inline constexpr std::string_view START = "start";
inline constexpr std::string_view NON_COMBAT = "nonCombat";
inline constexpr std::string_view COMBAT = "combat";
inline constexpr std::string_view INTRO = "intro";
inline constexpr std::string_view TUTORIAL = "tutorial";
inline constexpr std::string_view OUTRO = "outro";

// Loads the permanent atlases and sizes "bannerBackground.png" to (-550, -35)-(550, 35) and
// "starBackground.png" to (-657, -385)-(657, 385) on the shared deck. Once, at start-up.
void loadPermTextures();

// unloadAll, then the atlases of `type`; an id that is none of the six loads nothing.
void loadTextures(std::string_view type);

// Logs "*********** unloadAll", releases every swappable atlas and unsets its globals, clears
// the sized flags.
void unloadAll();

// The loads of one set each, without the release (called by loadTextures).
void loadStart();
void loadNonCombat();
void loadCombat();
void loadIntro();
void loadTutorial();
void loadOutro();

// One enemy atlas each, loaded into its globals without releasing anything.
void loadLlaxon();
void loadLlaxonDestroyer();
void loadPirate();
void loadPirateDestroyer();
void loadTakataka();
void loadAntHive();
void loadHumanDestroyer();

// The star-system model's loader of the locations and planets atlases (it publishes them on
// model::starMapLocations and sizes their frames); loadNonCombat calls it after the starMap
// atlas. Registered by that module when it loads.
void setStarMapLocationsLoader(std::function<void()> loader);

// A swappable atlas: its name, descriptor path and the globals it is published in.
struct SwappableAtlas {
    std::string_view name;
    std::string_view descriptorPath;  // the image is this path followed by ".png"
    std::shared_ptr<engine::QuadDeck>* deck;
    FrameNamesPtr* names;
    std::shared_ptr<engine::Texture>* texture;
};
// Every swappable atlas, in the order unloadAll releases them.
const std::vector<SwappableAtlas>& swappableAtlases();

}  // namespace textureUtil
