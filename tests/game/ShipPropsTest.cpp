// Ship, shot and effect props on the loaded combat packs: frames sized once per pack load and
// guarded by their flags, the shared cannon and shield-hit frames sized at every use, effect
// scales that follow the ship's size, and icons.
#include <gtest/gtest.h>

#include <string>

#include "atlases.h"
#include "battle/ship.h"
#include "battle/shipProps.h"
#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "engine/Animation.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/Random.h"
#include "screens.h"
#include "support/HeadlessApp.h"
#include "textureUtil.h"

namespace {

// The packs load once for the suite (decoding them is the slow part); each test starts with
// every sized flag cleared, as after a pack load.
class ShipProps : public ::testing::Test {
protected:
    // Runs once before the first test. The application it creates stays in the static app until
    // TearDownTestSuite, so the tests share the loaded decks and whatever rectangles an earlier
    // test left in them.
    static void SetUpTestSuite() {
        app = new harness::HeadlessApp(256, 192);
        screens::createEntries();
        battleScreen::load();
        textureUtil::setStarMapLocationsLoader({});
        textureUtil::loadPermTextures();
        loadCombatPacks();
    }
    // Textures are unloaded while the application still exists; app is deleted after that and set
    // to null.
    static void TearDownTestSuite() {
        textureUtil::unloadAll();
        delete app;
        app = nullptr;
    }
    void SetUp() override {
        // With the flags clear, the next request for a prop sizes its frames again and so replaces
        // any 1 by 1 rectangle an earlier test put into a shared deck.
        for (bool* flag : ships::sizedFlags()) *flag = false;
        // A fixed seed makes draws from the engine's generator repeat from run to run, whatever
        // tests ran before.
        engine::random().seed(7);
    }

    // Also called in the middle of a test to act as a new pack load, so it has to work while the
    // packs are already loaded.
    static void loadCombatPacks() {
        textureUtil::loadTextures(textureUtil::COMBAT);
        textureUtil::loadLlaxon();
        textureUtil::loadHumanDestroyer();
        textureUtil::loadAntHive();
    }
    static void step(int frames) { app->step(frames); }

    // Finds a frame's rectangle by its name. A frame without a rectangle fails the test with that
    // name but yields an empty rectangle, so the remaining checks still run.
    static engine::Rect rectOf(const std::shared_ptr<engine::QuadDeck>& deck,
                               const FrameNamesPtr& names, const std::string& frame) {
        const auto rect = deck->rect(frameIndex(names, frame));
        EXPECT_TRUE(rect) << frame;
        return rect.value_or(engine::Rect{});
    }
    // The tolerance covers expected heights written to four decimals: 188.1579 is checked as
    // -94.07895 to 94.07895, while the sized frame may carry more digits.
    static void expectCentred(const engine::Rect& rect, double width, double height) {
        EXPECT_NEAR(rect.xMin, -width / 2, 1e-4);
        EXPECT_NEAR(rect.xMax, width / 2, 1e-4);
        EXPECT_NEAR(rect.yMin, -height / 2, 1e-4);
        EXPECT_NEAR(rect.yMax, height / 2, 1e-4);
    }

    // Static because SetUpTestSuite creates it before any fixture object exists.
    static harness::HeadlessApp* app;
};

harness::HeadlessApp* ShipProps::app = nullptr;

TEST_F(ShipProps, BodyFramesAreSizedOncePerPackLoad) {
    // Holds even after other tests have asked for fighters, because SetUp clears the flags.
    EXPECT_FALSE(ships::llaxonFighterShipPropSized);
    const auto first = ships::getShipProp(ships::LLAXON_FIGHTER);
    EXPECT_TRUE(ships::llaxonFighterShipPropSized);
    // One request sizes all ten frames, not just the one the new prop shows first.
    for (int i = 1; i <= 10; ++i)
        expectCentred(rectOf(llaxonFighterGfxQuads, llaxonFighterNames,
                             "llaxonFighter" + std::to_string(i) + ".png"),
                      100, 188.1579);

    // A second fighter finds the flag set and leaves the frames alone.
    const int frame1 = frameIndex(llaxonFighterNames, "llaxonFighter1.png");
    // The 1 by 1 rectangle is a marker: if the second request sized the frames again, xMax would
    // be 50 instead of 1.
    llaxonFighterGfxQuads->setRect(frame1, 0, 0, 1, 1);
    const auto second = ships::getShipProp(ships::LLAXON_FIGHTER);
    EXPECT_DOUBLE_EQ(rectOf(llaxonFighterGfxQuads, llaxonFighterNames, "llaxonFighter1.png").xMax, 1);

    // A new pack load brings the atlas's rectangles back, clears the flag, and the next
    // fighter sizes them again.
    loadCombatPacks();
    EXPECT_FALSE(ships::llaxonFighterShipPropSized);
    // The returned prop is dropped; the call is made for its effect on the deck's rectangles.
    ships::getShipProp(ships::LLAXON_FIGHTER);
    expectCentred(rectOf(llaxonFighterGfxQuads, llaxonFighterNames, "llaxonFighter1.png"), 100,
                  188.1579);
}

// Two fighters share one deck but keep separate animation clocks. The expected frames fit ten
// frames of 0.1 s each, with the loop starting over after 1 s.
TEST_F(ShipProps, BodiesAnimateOnTheirOwn) {
    const auto first = ships::getShipProp(ships::LLAXON_FIGHTER).prop;
    EXPECT_EQ(first->deck(), llaxonFighterGfxQuads);
    EXPECT_EQ(first->index(), frameIndex(llaxonFighterNames, "llaxonFighter1.png"));
    step(9);  // 0.15 s
    const auto second = ships::getShipProp(ships::LLAXON_FIGHTER).prop;
    // The first prop is now at 10/60 = 0.167 s, past the change at 0.1 s, while the second is at
    // 1/60 = 0.017 s and still on its first frame.
    step(1);
    EXPECT_EQ(first->index(), frameIndex(llaxonFighterNames, "llaxonFighter2.png"));
    EXPECT_EQ(second->index(), frameIndex(llaxonFighterNames, "llaxonFighter1.png"));
    step(53);  // the first at 1.05 s has looped; the second at 0.9 s shows its last frame
    EXPECT_EQ(first->index(), frameIndex(llaxonFighterNames, "llaxonFighter1.png"));
    EXPECT_EQ(second->index(), frameIndex(llaxonFighterNames, "llaxonFighter10.png"));
}

TEST_F(ShipProps, TurretsShowTheirFamilysSingleFrame) {
    struct Case {
        std::string_view turret;
        std::string frame;
        double width, height;
        // Points at the flag itself, so the loop reads its value after the prop has been requested
        // rather than when the table was built.
        bool* sized;
    };
    const Case cases[] = {
        {ships::HUMAN_DESTROYER_FRONT_TURRET, "humanDestroyerFrontTurret.png", 700, 853.6585,
         &ships::humanDestroyerFrontTurretShipPropSized},
        {ships::HUMAN_DESTROYER_GUN_TURRET_BL, "humanDestroyerGunTurret.png", 300, 365.8537,
         &ships::humanDestroyerGunTurretShipPropSized},
        {ships::ANT_HIVE_TURRET_10, "antHiveTurret.png", 500, 500,
         &ships::antHiveTurretShipPropSized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turret);
        // The family is dereferenced below, so each turret in the table must belong to one. Its
        // deck and names are reached through pointers, which gives the ones loaded at the moment
        // of use.
        const ships::ShipFamily* family = ships::shipFamily(c.turret);
        const auto prop = ships::getShipProp(c.turret).prop;
        EXPECT_TRUE(*c.sized);
        EXPECT_EQ(prop->deck(), *family->deck);
        EXPECT_EQ(prop->index(), frameIndex(*family->names, c.frame));
        expectCentred(rectOf(*family->deck, *family->names, c.frame), c.width, c.height);
        // Ten steps are 0.167 s, enough for a fighter's body to reach its second frame, so an
        // unchanged index here means that no animation runs.
        step(10);
        EXPECT_EQ(prop->index(), frameIndex(*family->names, c.frame)) << "a turret is not animated";
    }
}

// An unknown id still gives prop objects that can be dereferenced. They have no deck, and the
// shield-hit prop is scaled to 0.
TEST_F(ShipProps, AnIdOutsideTheCatalogueDrawsNothing) {
    const auto props = ships::getShipProp("starbase");
    EXPECT_EQ(props.prop->deck(), nullptr);
    EXPECT_DOUBLE_EQ(props.shieldHitProp->scale().x, 0);
    EXPECT_EQ(ships::getWeaponProp("phaser").prop->deck(), nullptr);
}

TEST_F(ShipProps, TorpedoesOfThePlayerAndOfPirateMissileFightersShareFramesAndFlag) {
    const auto missile = ships::getWeaponProp(ships::PIRATE_MISSLE_FIGHTER);
    EXPECT_TRUE(ships::nuclearTorpedoPropSized);
    const int frame1 = frameIndex(weaponsNames, "nuclearTorpedo1.png");
    // The missile request has already set the flag, so this marker must survive the torpedo
    // request. Sizing again would make xMax 35, half of the 70 wide frame.
    weaponsGfxQuads->setRect(frame1, 0, 0, 1, 1);
    const auto torpedo = ships::getWeaponProp(ships::NUCLEAR_TORPEDOES);
    EXPECT_DOUBLE_EQ(rectOf(weaponsGfxQuads, weaponsNames, "nuclearTorpedo1.png").xMax, 1);
    expectCentred(rectOf(weaponsGfxQuads, weaponsNames, "nuclearTorpedo2.png"), 70, 97.2222);
    EXPECT_TRUE(missile.anim->isRunning());
    EXPECT_TRUE(torpedo.anim->isRunning());
    EXPECT_TRUE(torpedo.prop->isVisible());
    // No step has run since the torpedo was requested, so its running animation still shows the
    // first frame.
    EXPECT_EQ(torpedo.prop->index(), frame1);
}

// The same id can name both a ship and its shot: LLAXON_FIGHTER gives a body 100 wide from the
// fighter's own deck, but a shot 30 wide from the weapons deck.
TEST_F(ShipProps, ShotKindsTakeTheirOwnSizes) {
    struct Case {
        std::string_view weapon;
        std::string frame;
        double width, height;
    };
    const Case cases[] = {
        {ships::LASER_BEAM, "laserBeam3.png", 60, 112.6829},
        {ships::FISSION_TORPEDOES, "fissionTorpedo1.png", 70, 90.4878},
        {ships::ION_BEAM, "ionBeam10.png", 60, 134.5946},
        {ships::ANTI_MATTER_TORPEDOES, "antimatterTorpedo1.png", 70, 81.3953},
        {ships::PLASMA_CANNON, "plasmaCannon1.png", 70, 77.7778},
        {ships::LLAXON_FIGHTER, "llaxonFighter1.png", 30, 71.4286},
        {ships::TAKATAKA_FIGHTER, "takatakaFighter1.png", 30, 83.3333},
        {ships::TAKATAKA_LARGE_FIGHTER, "takatakaLargeFighter1.png", 200, 204.0816},
        {ships::PIRATE_DESTROYER, "pirateDestroyer1.png", 100, 238.0952},
        {ships::ANT_VENOM, "antVenom1.png", 100, 109.1837},
        {ships::HUMAN_DESTROYER_FRONT, "humanDestroyerFront1.png", 300, 302.8037},
        {ships::HUMAN_DESTROYER_REAR, "humanDestroyerRear1.png", 200, 201.8692},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        const auto shot = ships::getWeaponProp(c.weapon);
        EXPECT_EQ(shot.prop->deck(), weaponsGfxQuads);
        expectCentred(rectOf(weaponsGfxQuads, weaponsNames, c.frame), c.width, c.height);
    }
}

TEST_F(ShipProps, CannonShotsResizeTheirFrameAtEveryUseAndDoNotAnimate) {
    for (const std::string_view weapon :
         {ships::MINI_GUN, ships::MASS_DRIVER, ships::COIL_GUN, ships::PIRATE_FIGHTER}) {
        SCOPED_TRACE(weapon);
        // The cannon frame is spoiled before each weapon; otherwise the size left by the previous
        // weapon would let the next one pass without sizing anything.
        weaponsGfxQuads->setRect(frameIndex(weaponsNames, "cannon.png"), 0, 0, 1, 1);
        const auto shot = ships::getWeaponProp(weapon);
        expectCentred(rectOf(weaponsGfxQuads, weaponsNames, "cannon.png"), 30, 42.2535);
        EXPECT_EQ(shot.prop->index(), frameIndex(weaponsNames, "cannon.png"));
        // The shot still carries an animation object that can be asked, but it is not started.
        EXPECT_FALSE(shot.anim->isRunning());
    }
}

TEST_F(ShipProps, EffectsScaleWithTheShip) {
    struct Case {
        std::string_view ship;
        // The four figures grow in step. The fighter's body is 188.1579 high, and its values fit
        // that height times 0.013, 0.15, 0.03 and 0.3: 2.4461, 28.2237, 5.6447 and 56.4474. The
        // destroyer's are 15 times those of PC_SHIP, for example 60 to 900.
        double shieldScale, shockwaveMaxScale, explodeScale, shakeMagnitude;
    };
    const Case cases[] = {
        {ships::PC_SHIP, 5.2, 60, 12, 120},
        {ships::LLAXON_FIGHTER, 2.4461, 28.2237, 5.6447, 56.4474},
        {ships::HUMAN_DESTROYER, 78, 900, 180, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ship);
        // The shield-hit frame is sized at each use, so it is spoiled on each pass to show that
        // this ship's request restored it.
        weaponsGfxQuads->setRect(frameIndex(weaponsNames, "shieldHit.png"), 0, 0, 1, 1);
        const auto shield = ships::getShieldHitProp(c.ship);
        expectCentred(rectOf(weaponsGfxQuads, weaponsNames, "shieldHit.png"), 100, 100);
        EXPECT_NEAR(shield->scale().x, c.shieldScale, 1e-4);
        EXPECT_NEAR(shield->scale().y, c.shieldScale, 1e-4);
        // The shield flash comes visible from its getter, unlike the shockwave and the explosion
        // below; setUpEnemyProps is what hides it for an enemy.
        EXPECT_TRUE(shield->isVisible());

        const auto shockwave = ships::getShockwaveProp(c.ship);
        EXPECT_NEAR(shockwave.shockwaveMaxScale, c.shockwaveMaxScale, 1e-4);
        EXPECT_FALSE(shockwave.prop->isVisible());
        const int ring = shockwave.prop->index();
        // The ring is drawn at random from two frames, so either is accepted and the test does not
        // depend on the seed.
        EXPECT_TRUE(ring == frameIndex(weaponsNames, "shockwave1.png") ||
                    ring == frameIndex(weaponsNames, "shockwave2.png"));
        const double turn = shockwave.prop->rot();
        // The turn is a whole number of degrees from 0 to 359; the cast to int finds any fraction.
        EXPECT_TRUE(turn >= 0 && turn <= 359 && turn == double(int(turn))) << turn;

        const auto explosion = ships::getExplodeProp(c.ship);
        EXPECT_NEAR(explosion.explodeProp->scale().x, c.explodeScale, 1e-4);
        EXPECT_NEAR(explosion.shakeMagnitude, c.shakeMagnitude, 1e-4);
        EXPECT_EQ(explosion.shakeDuration, 20);
        EXPECT_FALSE(explosion.explodeProp->isVisible());
        EXPECT_FALSE(explosion.explodeAnim->isRunning());
    }
    // Checked whichever ring the draws above chose, since both ring frames have to be sized.
    expectCentred(rectOf(weaponsGfxQuads, weaponsNames, "shockwave2.png"), 100, 100);
    // Explosion frames count from 0 to 19, while the animated body and shot frames count from 1.
    for (int n = 0; n < 20; ++n)
        expectCentred(rectOf(weaponsGfxQuads, weaponsNames, "explode_" + std::to_string(n) + ".png"),
                      100, 100);
}

TEST_F(ShipProps, TheExplosionRunsItsTwentyFramesWhenStarted) {
    const auto explosion = ships::getExplodeProp(ships::LLAXON_FIGHTER);
    // The getter leaves the animation stopped, so it must be started before steps can advance it.
    explosion.explodeAnim->start();
    EXPECT_EQ(explosion.explodeProp->index(), frameIndex(weaponsNames, "explode_0.png"));
    // One step is 0.0167 s, which lies between the second key at 0.009 s and the third at 0.018 s,
    // hence explode_1.
    step(1);  // 1/60 s: keys lie 0.009 s apart
    EXPECT_EQ(explosion.explodeProp->index(), frameIndex(weaponsNames, "explode_1.png"));
}

TEST_F(ShipProps, EnemyPropsAreStoredInTheShipWithTheShieldFlashHidden) {
    ships::Ship ship;
    // The name decides which props are built, so it must be set before setUpEnemyProps is called.
    ship.functionName = std::string(ships::HUMAN_DESTROYER);
    ships::setUpEnemyProps(ship);
    // Stops the test here if a prop was not stored, because the lines below dereference them.
    ASSERT_TRUE(ship.prop && ship.shieldHitProp && ship.shockwaveProp && ship.explodeProp);
    EXPECT_EQ(ship.prop->deck(), humanDestroyerGfxQuads);
    EXPECT_FALSE(ship.shieldHitProp->isVisible());
    EXPECT_DOUBLE_EQ(ship.shockwaveMaxScale, 900);
    EXPECT_TRUE(ship.explodeAnim);
    EXPECT_DOUBLE_EQ(ship.shakeMagnitude, 1800);
    EXPECT_EQ(ship.shakeDuration, 20);
}

// An icon's size lives in the deck's rectangle, not in the prop. Asking for 100 and then for 50
// therefore leaves both icons 50 wide.
TEST_F(ShipProps, IconsShareTheirFramesLastSize) {
    const auto large = ships::getShipIcon(ships::ANT_HIVE, 100);
    const auto small = ships::getShipIcon(ships::ANT_HIVE, 50);
    for (const auto& icon : {large, small}) {
        ASSERT_EQ(icon->deck(), antHiveGfxQuads);
        EXPECT_EQ(icon->index(), frameIndex(antHiveNames, "antHiveIcon.png"));
        const auto rect = icon->worldRect();
        ASSERT_TRUE(rect);
        expectCentred(*rect, 50, 50);
    }
    // The player's ship, a turret and an unknown id have no icon: a prop is still returned, but
    // without a deck or a world rectangle.
    for (const std::string_view id : {ships::PC_SHIP, ships::ANT_HIVE_TURRET_1, std::string_view("x")}) {
        const auto none = ships::getShipIcon(id, 100);
        EXPECT_EQ(none->deck(), nullptr) << id;
        EXPECT_FALSE(none->worldRect()) << id;
    }
}

}  // namespace
