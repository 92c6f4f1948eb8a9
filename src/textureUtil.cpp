#include "textureUtil.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "battle/ships.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/QuadDeck.h"
#include "engine/Texture.h"
#include "screenFrames.h"
#include "screenUtil.h"

namespace textureUtil {

namespace {

std::function<void()>& starMapLocationsLoader() {
    static std::function<void()> loader;
    return loader;
}

std::map<std::string, std::function<void()>, std::less<>>& sizedFlagsClearers() {
    static std::map<std::string, std::function<void()>, std::less<>> clearers;
    return clearers;
}

std::string imagePath(const AtlasEntry& entry) { return std::string(entry.descriptorPath) + ".png"; }

const AtlasEntry& entry(std::string_view name) { return atlasCatalogue[atlasIndex(name)]; }

// The battle-field atlases, of which a battle shows one frame.
constexpr std::string_view BACKDROP_ATLASES[] = {"battleFields1", "battleFields2"};

// The backdrop whose rows the battle-field atlases keep: none ("") from the combat set's load
// until a battle attempt chooses one; outside the combat set they keep every row.
std::optional<std::string>& backdrop() {
    static std::optional<std::string> frame;
    return frame;
}

// A cut scene's last still, whose rows alone its image set's atlas keeps once it shows.
std::optional<std::pair<std::string, std::string>>& lastStill() {
    static std::optional<std::pair<std::string, std::string>> atlasAndFrame;
    return atlasAndFrame;
}

// The only frame of `name` whose rows are kept: for the battle-field atlases in a battle, for an
// image set's atlas at its cut scene's last still.
std::optional<std::string_view> keptFrame(std::string_view name) {
    if (lastStill() && lastStill()->first == name) return lastStill()->second;
    if (!backdrop() || std::find(std::begin(BACKDROP_ATLASES), std::end(BACKDROP_ATLASES), name) ==
                           std::end(BACKDROP_ATLASES)) {
        return std::nullopt;
    }
    return *backdrop();
}

void prefetchAtlas(std::string_view name) {
    util::prefetchTexturePack(entry(name).descriptorPath, imagePath(entry(name)),
                              !entry(name).drawnAtSize, keptFrame(name));
}

// A frame of the shared atlas, which screenFrames::check has found there.
void sizeFrame(std::string_view frame, double xMin, double yMin, double xMax, double yMax) {
    sharedGfxQuads->setRect(frameIndex(sharedNames, frame), xMin, yMin, xMax, yMax);
}

// Every atlas of the set `type` but those the star-system model loads, then that model's loader
// when the set has any of its atlases.
void loadSet(std::string_view type, util::ImageLoading loading = util::ImageLoading::now) {
    bool starSystems = false;
    for (const std::string_view name : atlasesOf(type)) {
        if (entry(name).loadedByStarSystems)
            starSystems = true;
        else
            loadAtlas(name, loading);
    }
    if (starSystems && starMapLocationsLoader()) starMapLocationsLoader()();
}

// The permanent atlases' decks and maps now, their pixels from a worker.
void loadPermanent(std::string_view name) {
    const AtlasEntry& row = entry(name);
    LoadedAtlas pack = util::loadTexturePack(row.descriptorPath, imagePath(row),
                                             util::ImageLoading::inBackground, !row.drawnAtSize);
    atlas(name).deck = std::move(pack.deck);
    atlas(name).names = std::move(pack.names);
}

}  // namespace

void loadAtlas(std::string_view name, util::ImageLoading loading) {
    const AtlasEntry& row = entry(name);
    atlas(name) = util::loadTexturePack(row.descriptorPath, imagePath(row), loading,
                                        !row.drawnAtSize, keptFrame(name));
}

std::vector<std::string_view> atlasesOf(std::string_view type) {
    std::vector<std::string_view> names;
    if (type.empty()) return names;
    for (const AtlasEntry& row : atlasCatalogue)
        if (row.set == type) names.push_back(row.name);
    return names;
}

void prefetchTextures(std::string_view type, const std::vector<std::string_view>& extra) {
    if (type == COMBAT) backdrop() = "";
    std::vector<std::string_view> names = atlasesOf(type);
    names.insert(names.end(), extra.begin(), extra.end());
    for (const std::string_view name : names) prefetchAtlas(name);
}

void prefetchBackdrop(std::string_view frame) {
    backdrop() = std::string(frame);
    for (const std::string_view name : BACKDROP_ATLASES) {
        if (frameIndex(atlas(name).names, frame) != 0) prefetchAtlas(name);
    }
}

engine::Task<> loadBackdrop() {
    co_await engine::waitUntil([] {
        for (const std::string_view name : BACKDROP_ATLASES) {
            if (!engine::Texture::prefetchDone(engine::assetPath(imagePath(entry(name))))) return false;
        }
        return true;
    });
    for (const std::string_view name : BACKDROP_ATLASES) {
        if (!atlas(name).deck) continue;  // the combat set is not loaded
        // Nothing shows these frames between attempts; the pixels of an earlier backdrop go now.
        atlas(name).texture->release();
        loadAtlas(name);
    }
}

void prefetchLastStill(std::string_view set, std::string_view frame) {
    const std::string_view name = atlasesOf(set).front();
    lastStill() = {std::string(name), std::string(frame)};
    prefetchAtlas(name);
}

void keepOnlyLastStill() {
    if (!lastStill()) return;
    // The stills before it are done with; their pixels go before the story's set comes. The
    // last one's rows have been decoding since the still before it showed.
    atlas(lastStill()->first).texture->release();
    loadAtlas(lastStill()->first);
}

engine::Task<> prepareTextures(std::string_view type, std::vector<std::string_view> extra) {
    prefetchTextures(type, extra);
    std::vector<std::string_view> names = atlasesOf(type);
    names.insert(names.end(), extra.begin(), extra.end());
    const auto decoded = [names] {
        for (const std::string_view name : names) {
            if (!engine::Texture::prefetchDone(engine::assetPath(imagePath(entry(name))))) {
                return false;
            }
        }
        return true;
    };
    co_await engine::waitUntil(decoded);
}

void loadPermTextures() {
    loadPermanent("shared");
    screenUtil::loadStarTextures();
    loadPermanent("ships");
    for (const std::string_view name : {"shared", "stars", "ships"}) screenFrames::check(name);

    sizeFrame("bannerBackground.png", -550, -35, 550, 35);
    sizeFrame("starBackground.png", -657, -385, 657, 385);
}

void loadTextures(std::string_view type) {
    unloadAll();
    if (type == START) {
        loadStart();
        // The splash needs only its own atlas; the set after it is always the non-combat one.
        prefetchTextures(NON_COMBAT);
        return;
    }
    if (type == NON_COMBAT) {
        loadNonCombat();
    } else if (type == COMBAT) {
        loadCombat();
    } else if (type == INTRO) {
        loadIntro();
    } else if (type == TUTORIAL) {
        loadTutorial();
    } else if (type == OUTRO) {
        loadOutro();
    }
    // Every screen after the splash may show the permanent atlases.
    engine::Texture::finishLoading();
}

void unloadAll() {
    engine::log("*********** unloadAll");
    for (std::size_t i = 0; i < atlases.size(); ++i) {
        if (atlasCatalogue[i].permanent) continue;
        LoadedAtlas& row = atlases[i];
        // A prop still showing one of these frames keeps the deck alive; the released texture
        // makes it draw nothing.
        if (row.texture) row.texture->release();
        row = LoadedAtlas{};
    }
    backdrop().reset();
    lastStill().reset();
    for (bool* flag : ships::sizedFlags()) *flag = false;
    for (const auto& [owner, clear] : sizedFlagsClearers()) clear();
    engine::collectGarbage();
}

void releaseSwappableTextures() {
    for (std::size_t i = 0; i < atlases.size(); ++i) {
        if (!atlasCatalogue[i].permanent && atlases[i].texture) atlases[i].texture->release();
    }
}

// Uploaded now, so that the first frame shows the first card: its image has been decoding
// since before the window opened (varnholt::startDecodingSplash).
void loadStart() { loadSet(START); }
void loadNonCombat() { loadSet(NON_COMBAT); }
void loadCombat() {
    backdrop() = "";
    loadSet(COMBAT);
}
void loadIntro() { loadSet(INTRO); }
void loadTutorial() { loadSet(TUTORIAL); }
void loadOutro() { loadSet(OUTRO); }

void loadLlaxon() { loadAtlas("llaxonFighter"); }
void loadLlaxonDestroyer() { loadAtlas("llaxonDestroyer"); }
void loadPirate() { loadAtlas("pirate"); }
void loadPirateDestroyer() { loadAtlas("pirateDestroyer"); }
void loadTakataka() { loadAtlas("takataka"); }
void loadAntHive() { loadAtlas("antHive"); }
void loadHumanDestroyer() { loadAtlas("humanDestroyer"); }

void setStarMapLocationsLoader(std::function<void()> loader) {
    starMapLocationsLoader() = std::move(loader);
}

void setSizedFlagsClearer(std::string_view owner, std::function<void()> clear) {
    sizedFlagsClearers()[std::string(owner)] = std::move(clear);
}

}  // namespace textureUtil
