// Texture sets: what each set loads, what every set change releases and unsets, the sized flags,
// and a prop left showing a frame of a released atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "battle/battle.h"
#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/RenderList.h"
#include "engine/Tasks.h"
#include "engine/Texture.h"
#include "engine/Viewport.h"
#include "support/HeadlessApp.h"
#include "textureUtil.h"

namespace {

// Runs with an app that needs no window, the permanent atlases loaded and no star-system loader,
// so a test sees the atlases of a set change alone unless it installs a loader.
class TextureSets : public ::testing::Test {
protected:
    void SetUp() override {
        screens::createEntries();
        battleScreen::load();
        textureUtil::setStarMapLocationsLoader({});
        textureUtil::loadPermTextures();
    }
    void TearDown() override {
        // A loader that a test installed may refer to that test's locals, which are gone by now,
        // so it is dropped before anything else is done.
        textureUtil::setStarMapLocationsLoader({});
        textureUtil::unloadAll();
    }

    // Gives the names in catalogue order, whatever order they were loaded in, so callers can
    // compare whole lists. On the way it checks that deck, names and texture of each atlas are all
    // set or all unset.
    static std::vector<std::string> loadedAtlases() {
        std::vector<std::string> loaded;
        for (const AtlasEntry& entry : atlasCatalogue) {
            if (entry.permanent) continue;
            const LoadedAtlas& row = atlas(entry.name);
            const bool deck = bool(row.deck), names = bool(row.names), tex = bool(row.texture);
            EXPECT_TRUE(deck == names && names == tex) << entry.name << " is half published";
            if (deck) loaded.emplace_back(entry.name);
        }
        return loaded;
    }
    static std::optional<engine::Rect> sharedRect(std::string_view frame) {
        return sharedGfxQuads->rect(frameIndex(sharedNames, frame));
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the atlases are loaded
    // and released while the app exists.
    harness::HeadlessApp app;
};

// The atlases as they were given keep their order of release; an atlas added later may go
// anywhere.
TEST_F(TextureSets, UnloadAllReleasesTheSwappableAtlasesInItsOrder) {
    const std::vector<std::string_view> given = {
        "splash", "crew", "characters", "starMap", "locations", "planets", "particles", "weapons",
        "llaxonFighter", "llaxonDestroyer", "pirate", "pirateDestroyer", "takataka", "antHive",
        "humanDestroyer", "battleFields1", "battleFields2", "tutorial", "outro", "intro"};
    std::vector<std::string_view> order;
    for (const AtlasEntry& entry : atlasCatalogue) {
        if (!entry.permanent && std::ranges::find(given, entry.name) != given.end())
            order.push_back(entry.name);
    }
    // Names outside the given list were filtered out above, so a new atlas does no harm, but a
    // given one that is missing or out of place does.
    EXPECT_EQ(order, given);
}

TEST_F(TextureSets, EachSetLoadsItsAtlasesAndReleasesTheOthers) {
    struct Case {
        std::string_view set;
        std::vector<std::string> loaded;
    };
    // Each set as it was given, within what the catalogue's rows of that set load (the
    // star-system model's atlases wait for its loader, which this fixture leaves unset).
    const Case cases[] = {
        {textureUtil::START, {"splash"}},
        {textureUtil::NON_COMBAT, {"crew", "characters", "starMap"}},
        {textureUtil::COMBAT, {"particles", "weapons", "battleFields1", "battleFields2"}},
        {textureUtil::INTRO, {"intro"}},
        {textureUtil::TUTORIAL, {"tutorial"}},
        {textureUtil::OUTRO, {"outro"}},
        {"noSuchSet", {}},
    };
    for (const Case& c : cases) {
        // Two expectations are kept for each set: the catalogue's own rows, which must match what
        // was loaded exactly, and the given names, which must all be among them in the same order.
        std::vector<std::string> rows;
        for (const AtlasEntry& entry : atlasCatalogue)
            if (!entry.set.empty() && entry.set == c.set && !entry.loadedByStarSystems)
                rows.emplace_back(entry.name);
        // Holding the textures keeps the objects alive after the table lets go of them, so each
        // can still be asked whether it was released.
        std::vector<std::shared_ptr<engine::Texture>> before;
        for (const LoadedAtlas& row : atlases) {
            if (row.texture) before.push_back(row.texture);
        }
        engine::LogCapture log;
        textureUtil::loadTextures(c.set);
        const std::vector<std::string> loaded = loadedAtlases();
        EXPECT_EQ(loaded, rows) << c.set;
        std::vector<std::string> givenLoaded;
        for (const std::string& name : loaded)
            if (std::ranges::find(c.loaded, name) != c.loaded.end()) givenLoaded.push_back(name);
        EXPECT_EQ(givenLoaded, c.loaded) << c.set;
        // The capture began just before the change, so this one line shows that the change
        // releases everything once and logs nothing more. The unknown set also releases everything
        // and then loads nothing.
        EXPECT_EQ(log.lines(), std::vector<std::string>{"*********** unloadAll"}) << c.set;
        for (const auto& texture : before) EXPECT_TRUE(texture->isReleased()) << c.set;
    }
    // The permanent atlases keep their decks and the sizes given at start-up.
    ASSERT_TRUE(sharedGfxQuads && starsGfxQuads && shipsGfxQuads);
    EXPECT_DOUBLE_EQ(sharedRect("bannerBackground.png")->xMin, -550);
    EXPECT_DOUBLE_EQ(sharedRect("bannerBackground.png")->yMax, 35);
    EXPECT_DOUBLE_EQ(sharedRect("starBackground.png")->xMax, 657);
    EXPECT_DOUBLE_EQ(sharedRect("starBackground.png")->yMin, -385);
    // Frames are numbered from 1. A width of 500 with its left edge at -250 puts the right edge at
    // 250, so each star frame is centred on its origin.
    for (int i = 1; i <= starsGfxQuads->size(); ++i) {
        EXPECT_DOUBLE_EQ(starsGfxQuads->rect(i)->width(), 500);
        EXPECT_DOUBLE_EQ(starsGfxQuads->rect(i)->xMin, -250);
    }
    // Index 0 means that the atlas has no frame of that name.
    EXPECT_EQ(frameIndex(starsNames, "stars5.png"), 0);
}

TEST_F(TextureSets, ReloadingASetBuildsFreshDecks) {
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    // The old deck is held as well as compared: were it freed, the new one could be given the same
    // address and seem to be the old one.
    const auto crewDeck = crewGfxQuads;
    const auto crewTexture = crewTex;
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    EXPECT_NE(crewGfxQuads, crewDeck);
    EXPECT_TRUE(crewTexture->isReleased());
    EXPECT_FALSE(crewTex->isReleased());
}

// The sized flags are the catalogues' own: every ship family's and shot kind's flag, each once,
// and the two effect flags; and every weapon that fires has a shot kind.
TEST_F(TextureSets, EverySetChangeClearsEverySizedFlag) {
    const std::vector<bool*>& flags = ships::sizedFlags();
    const auto listed = [&](const bool* flag) {
        return std::ranges::count(flags, flag) == 1;
    };
    // A set, because several rows may share one flag. Rows without a flag hold null and are
    // skipped.
    std::set<const bool*> expected = {&ships::shockwavesSized, &ships::explodePropsSized};
    for (const ships::ShipTypeRow& row : ships::shipCatalogue()) {
        if (row.family.sized) expected.insert(row.family.sized);
        if (!row.weapon) continue;
        const ships::ShotKind* kind = ships::shotKind(row.weapon->id);
        EXPECT_NE(kind, nullptr) << row.weapon->id << " fires no shot";
    }
    for (const ships::ShotRow& row : ships::shotCatalogue())
        if (row.kind.sized) expected.insert(row.kind.sized);
    for (const bool* flag : expected) EXPECT_TRUE(listed(flag));
    // Each expected flag was found exactly once, so equal sizes mean that the list holds no
    // others.
    EXPECT_EQ(flags.size(), expected.size());

    // All flags are raised first, so that finding them false afterwards shows the set change
    // cleared them. The asteroids' flag belongs to the battle screen's entry and is raised and
    // checked separately.
    for (bool* flag : flags) *flag = true;
    battleScreen::entry()->asteroidsSized = true;
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    for (const bool* flag : flags) EXPECT_FALSE(*flag);
    EXPECT_FALSE(battleScreen::entry()->asteroidsSized);
    EXPECT_FALSE(ships::pirateMissleFighterShipPropSized);
    EXPECT_FALSE(ships::explodePropsSized);
}

// A battle of any one ship type or turret id loads the pack that holds every frame its props
// and icon show.
TEST_F(TextureSets, EveryShipTypesPackHoldsItsFrames) {
    textureUtil::loadTextures(textureUtil::COMBAT);
    for (const ships::ShipTypeRow& row : ships::shipCatalogue()) {
        // The player's own ship is passed over, as the packs asked for below are those of enemies.
        if (row.ids.front() == ships::PC_SHIP) continue;
        SCOPED_TRACE(row.ids.front());
        std::vector<std::string_view> packs;
        // Each id fights alone, so its fleet must need exactly one pack. The first id of the row
        // sets the pack that the others have to agree with.
        for (const std::string_view id : row.ids) {
            util::ArrayList<std::string> fleet;
            fleet.add(std::string(id));
            const std::vector<std::string_view> idPacks = battle::enemyPacks(fleet);
            ASSERT_EQ(idPacks.size(), 1u) << id;
            if (packs.empty()) packs = idPacks;
            EXPECT_EQ(idPacks, packs) << id;
        }
        textureUtil::loadAtlas(packs.front());
        // The row points at the family's names pointer, which is read here, after the load has
        // published the atlas. If it is null, the pack belongs to some other family.
        const FrameNamesPtr& names = *row.family.names;
        ASSERT_TRUE(names) << packs.front() << " is not the atlas of the row's family";
        std::vector<std::string> frames = {std::string(row.family.frame)};
        // An animated family is shown by its icon and ten numbered frames: a frame of "x" asks for
        // "x1.png" up to "x10.png". Any other family has the one frame, named in full.
        if (row.family.animated) {
            frames = {std::string(row.family.icon)};
            for (int i = 1; i <= 10; ++i)
                frames.push_back(std::string(row.family.frame) + std::to_string(i) + ".png");
        }
        for (const std::string& frame : frames)
            EXPECT_GT(frameIndex(names, frame), 0) << frame << " is not in " << packs.front();
    }
}

TEST_F(TextureSets, EnemyAtlasesJoinTheCombatSetUntilTheNextChange) {
    textureUtil::loadTextures(textureUtil::COMBAT);
    textureUtil::loadPirate();
    textureUtil::loadAntHive();
    // The enemies were loaded after the set but are listed between its atlases, because
    // loadedAtlases follows the catalogue.
    EXPECT_EQ(loadedAtlases(), (std::vector<std::string>{"particles", "weapons", "pirate",
                                                         "antHive", "battleFields1",
                                                         "battleFields2"}));
    EXPECT_GT(frameIndex(pirateNames, "pirateMissleFighterIcon.png"), 0);
    // One frame name, two atlases, two separate maps.
    textureUtil::loadLlaxon();
    EXPECT_GT(frameIndex(llaxonFighterNames, "llaxonFighter1.png"), 0);
    EXPECT_GT(frameIndex(weaponsNames, "llaxonFighter1.png"), 0);

    // The enemy atlases are in no list of the new set, and the change must unset their decks,
    // textures and names along with the rest.
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    EXPECT_FALSE(pirateGfxQuads);
    EXPECT_FALSE(antHiveTex);
    EXPECT_FALSE(llaxonFighterNames);
}

TEST_F(TextureSets, TheStarSystemModelLoadsLocationsAndPlanetsAfterTheStarMapAtlas) {
    bool starMapLoadedFirst = false;
    // This loader plays the part of the star-system model. It notes whether the star map's deck
    // was already there when it was called, then publishes its own atlas in the three globals that
    // a later set change has to clear.
    textureUtil::setStarMapLocationsLoader([&] {
        starMapLoadedFirst = bool(starMapGfxQuads);
        TexturePack locations = util::loadTexturePack("texturePacks/locations/locationsPack",
                                                      "texturePacks/locations/locationsPack.png");
        model::starMapLocations::gfxQuadsLocations = locations.deck;
        model::starMapLocations::namesLocations = locations.names;
        starMapLocationsTex = locations.texture;
    });
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    EXPECT_TRUE(starMapLoadedFirst);
    // A copy of the pointer, so the texture can still be asked about its release once the global
    // has been reset.
    const auto locationsTexture = starMapLocationsTex;
    ASSERT_TRUE(locationsTexture);
    textureUtil::loadTextures(textureUtil::COMBAT);
    EXPECT_TRUE(locationsTexture->isReleased());
    EXPECT_FALSE(model::starMapLocations::gfxQuadsLocations);
    EXPECT_FALSE(model::starMapLocations::namesLocations);
}

TEST_F(TextureSets, APropStillShowingAReleasedFrameDrawsNothingAndHarmsNothing) {
    textureUtil::loadTextures(textureUtil::TUTORIAL);
    auto layer = std::make_shared<engine::Layer>(
        std::make_shared<engine::Viewport>(engine::PixelRect{0, 0, 1024, 768}, 1024, 768));
    auto image = std::make_shared<engine::Prop>(tutorialGfxQuads, frameIndex(tutorialNames, "move.png"));
    layer->insert(image);
    engine::renderList().push(layer);
    app.step();
    // The count with the image showing is the measure for the next frame: its prop stays in the
    // layer, so only a skipped draw can lower the number.
    const int drawnWithImage = app.app().lastFrameDrawCalls();

    textureUtil::loadTextures(textureUtil::NON_COMBAT);  // while the image is still on screen
    app.step();
    EXPECT_LT(app.app().lastFrameDrawCalls(), drawnWithImage);
    // The render list is shared beyond this test, so the layer is taken out again.
    engine::renderList().remove(layer);
}

}  // namespace

namespace {

// The asset directory is set here because this runs while the app's constructor argument is made,
// before the app or any atlas exists.
engine::AppConfig decodingConfig() {
    engine::setAssetDirectory(VARNHOLT_ASSET_DIR);
    engine::AppConfig config = engine::headlessConfig();
    config.drawOnlyForScreenshots = false;
    return config;
}

// As in a window: images decoded on workers and uploaded by the frame loop; the permanent
// atlases loaded.
class TextureSetsAhead : public ::testing::Test {
protected:
    TextureSetsAhead() : app(decodingConfig()) {
        screens::createEntries();
        battleScreen::load();
        textureUtil::setStarMapLocationsLoader({});
        textureUtil::loadPermTextures();
    }
    // The body of a destructor runs before the members are destroyed, so the textures and any task
    // left by a failed test go while the app is still alive.
    ~TextureSetsAhead() override {
        textureUtil::unloadAll();
        engine::dropAllTasks();
    }

    engine::App app;
};

TEST_F(TextureSetsAhead, APreparedSetAndThePermanentAtlasesAreOnTheRendererWhenItsLoadReturns) {
    textureUtil::loadTextures(textureUtil::START);

    bool loaded = false;
    const std::vector<std::string_view> pack{"humanDestroyer"};
    // A coroutine lambda's captures live in the lambda object, not in the coroutine's own frame.
    // It is therefore a named local that outlasts the loop below, and not a temporary in the call
    // to spawn.
    auto enterBattle = [&]() -> engine::Task<> {
        // Preparing takes the same set and pack as the loads that follow, and is awaited so that
        // frames can run while the images are decoded and uploaded.
        co_await textureUtil::prepareTextures(textureUtil::COMBAT, pack);
        textureUtil::loadTextures(textureUtil::COMBAT);
        textureUtil::loadHumanDestroyer();
        loaded = true;
    };
    engine::spawn(enterBattle(), "enterBattle");
    // How many frames the workers need is not fixed, so the loop waits by the clock. After 60
    // seconds it gives up and the assertion fails instead of the test hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!loaded && std::chrono::steady_clock::now() < giveUp) app.step();
    ASSERT_TRUE(loaded);
    for (const std::string_view name : {"shared", "stars", "ships", "particles", "weapons",
                                        "battleFields1", "battleFields2", "humanDestroyer"}) {
        ASSERT_TRUE(atlas(name).deck) << name;
        EXPECT_TRUE(atlas(name).deck->texture()->isLoaded()) << name;
    }
    // The splash atlas came with the start set, so the change to the combat set must have dropped
    // it.
    EXPECT_FALSE(splashGfxQuads);
}

// The flag is the caller's and is written through the pointer after the wait, so it has to outlive
// the task.
engine::Task<> loadBackdropThenSet(bool* loaded) {
    co_await textureUtil::loadBackdrop();
    *loaded = true;
}

// The rows of its image that an atlas's texture keeps.
int rowsKept(std::string_view name) {
    const engine::Texture& texture = *atlas(name).texture;
    return int(std::lround(texture.height() / texture.vScale()));
}

// A battle shows one of the five backdrops: the combat set keeps none of their rows, and an
// attempt keeps the rows of the one it shows (and a row on either side), loaded as in a window.
TEST_F(TextureSetsAhead, ABattleKeepsTheRowsOfTheOneBackdropItShows) {
    textureUtil::loadTextures(textureUtil::COMBAT);
    // One row is the least a texture is left with here, so a count of 1 means that no backdrop is
    // held.
    EXPECT_EQ(rowsKept("battleFields1"), 1);
    EXPECT_EQ(rowsKept("battleFields2"), 1);

    const struct {
        std::string_view frame, atlas, other;
        int rows;  // the frame's height in the atlas, and two
    } attempts[] = {{"generic2.png", "battleFields1", "battleFields2", 602},
                    {"generic5.png", "battleFields2", "battleFields1", 602},
                    {"generic4.png", "battleFields1", "battleFields2", 602}};
    // The attempts run on without a set change between them. The second moves to the other atlas
    // and the third comes back to the first for another frame, so each must also give up the rows
    // of the one before.
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.frame);
        // loadBackdrop is given no frame, so the choice has to be made here before its task is
        // spawned.
        textureUtil::prefetchBackdrop(attempt.frame);
        bool loaded = false;
        engine::spawn(loadBackdropThenSet(&loaded), "backdrop");
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!loaded && std::chrono::steady_clock::now() < giveUp) app.step();
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(atlas(attempt.atlas).texture->isLoaded());
        // A difference of 2 is allowed, so 600 to 604 rows pass for an expected 602, while a whole
        // atlas or a single row does not.
        EXPECT_NEAR(rowsKept(attempt.atlas), attempt.rows, 2);
        EXPECT_EQ(rowsKept(attempt.other), 1);
        EXPECT_NE(frameIndex(atlas(attempt.atlas).names, attempt.frame), 0);
    }
    // The last attempt left battleFields1 with its rows loaded, so a count of 1 after the reload
    // shows that the earlier choice is not carried over.
    textureUtil::unloadAll();
    textureUtil::loadTextures(textureUtil::COMBAT);
    EXPECT_EQ(rowsKept("battleFields1"), 1) << "a new battle run chooses again";
}

}  // namespace
