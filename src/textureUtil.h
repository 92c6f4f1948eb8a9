#pragma once
// Texture sets: which atlases are in memory. The shared, stars and ships atlases are permanent;
// the others are swappable and loaded one set at a time (a battle adds its enemy atlases to the
// combat set). Loading a set first releases every swappable atlas and clears the sized flags of
// the frames on swappable decks; the loaded atlases are published in the table of atlases.h.
//
// Images are loaded ahead of their use, decoded on worker threads and uploaded a few rows a
// frame: the splash's image before the window opens, the permanent atlases while the splash
// shows, the non-combat set while the splash, a cut scene, the victory or the defeat screen
// shows, and any set a caller is about to load through prepareTextures. Every load still
// completes within its call, so a screen dispatched after it finds its set whole.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "atlases.h"
#include "engine/Tasks.h"

namespace textureUtil {

// The texture set ids (START, NON_COMBAT, COMBAT, INTRO, TUTORIAL, OUTRO) and the set each
// atlas belongs to are in atlasCatalogue.h.

// Loads the permanent atlases and sizes "bannerBackground.png" to (-550, -35)-(550, 35) and
// "starBackground.png" to (-657, -385)-(657, 385) on the shared deck. Once, at start-up. Their
// decks and maps are set when it returns; their pixels arrive in the background and are all
// there once the next set is loaded. Throws engine::AssetError when a descriptor lacks a frame
// that the screens show (screenFrames.h).
void loadPermTextures();

// unloadAll, then the atlases of `type`; an id that is none of the six loads nothing.
void loadTextures(std::string_view type);

// Logs "*********** unloadAll", releases every swappable atlas and unsets its row, clears the
// sized flags.
void unloadAll();

// Frees the pixels of every swappable atlas now, ahead of the next set: a screen that shows none
// of them calls it so that the next set is never in memory beside the last one. The rows stay
// published (their frames draw nothing) until the next loadTextures unsets them as ever.
void releaseSwappableTextures();

// The loads of one set each, without the release (called by loadTextures).
void loadStart();
void loadNonCombat();
void loadCombat();
void loadIntro();
void loadTutorial();
void loadOutro();

// One enemy atlas each, loaded into its row without releasing anything. The battle run loads the
// packs its ships' pictures name (battle::enemyPacks) with loadAtlas; these are those loads by
// name.
void loadLlaxon();
void loadLlaxonDestroyer();
void loadPirate();
void loadPirateDestroyer();
void loadTakataka();
void loadAntHive();
void loadHumanDestroyer();

// Loads the named atlas into its row of the table, replacing what it held.
void loadAtlas(std::string_view name, util::ImageLoading loading = util::ImageLoading::now);

// The atlases of the catalogue whose set is `type`, in catalogue order (non-combat: locations
// and planets too, which the star-system model loads).
std::vector<std::string_view> atlasesOf(std::string_view type);

// Starts loading the images of `type` and of the `extra` atlases in the background.
void prefetchTextures(std::string_view type, const std::vector<std::string_view>& extra = {});
// Prefetches, then waits frame by frame until every one of those images is on the renderer, so
// that the load that follows finds them ready. Yields no frame when there is nothing to wait for.
engine::Task<> prepareTextures(std::string_view type, std::vector<std::string_view> extra = {});

// A battle shows one backdrop of the battle-field atlases: the combat set loads their decks and
// frame names with none of their pixels, and each battle attempt keeps the rows of the one it
// shows. prefetchBackdrop starts decoding the backdrop `frame` ("generic3.png") when the
// attempt chooses it; loadBackdrop waits frame by frame until it is decoded and loads the
// battle-field atlases again, the one holding it with its rows, the other with none.
void prefetchBackdrop(std::string_view frame);
engine::Task<> loadBackdrop();

// A cut scene shows its image set's stills one after another: while the one before the last
// shows, prefetchLastStill starts decoding the rows of the last (`frame` of the atlas of `set`);
// keepOnlyLastStill loads the atlas again with those rows alone (in the same frame, so that no
// tap meant for the last still lands on the one before), so that the story's set, loaded while
// the last still shows, finds only them beside it.
void prefetchLastStill(std::string_view set, std::string_view frame);
void keepOnlyLastStill();

// The star-system model's loader of the locations and planets atlases (it loads them with
// loadAtlas and sizes their frames); loadNonCombat calls it after the starMap atlas. Registered
// by that module when it loads.
void setStarMapLocationsLoader(std::function<void()> loader);

// A module that sizes frames on swappable decks once per deck registers how to forget those
// sizes; unloadAll calls every registered one. A second registration of `owner` replaces its
// first.
void setSizedFlagsClearer(std::string_view owner, std::function<void()> clear);

}  // namespace textureUtil
