/*
 * Builds the picture of a battle, keeps its zoom and takes it all down again. display() makes the
 * layers first, since each later step looks them up by name, then fills them, and starts the
 * battle and the input last. Props that are needed again go into the props map under fixed names.
 * The zoom step, 1 to 3, picks one scale for each of the four world layers. Frame sizes are set on
 * shared decks, so they belong to the frame and not to a single prop.
 */
#include "battleScreen/battleScreen.h"

#include <algorithm>

#include "atlases.h"
#include "battle/battle.h"
#include "battle/combatLoop.h"
#include "battle/ship.h"
#include "battle/shipProps.h"
#include "battle/ships.h"
#include "engine/Animation.h"
#include "engine/AnimationCurve.h"
#include "engine/Camera.h"
#include "engine/CameraFitter.h"
#include "engine/DistanceEmitter.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/Random.h"
#include "engine/ScriptDeck.h"
#include "globals.h"
#include "textureUtil.h"

namespace {

constexpr int kAsteroidFrames = 5;
constexpr int kPcShipFrames = 20;
constexpr double kPcShipKeySpacing = 0.07;
constexpr double kHealthBarHalfWidth = 200;
constexpr double kHealthBarHalfHeight = 15;
constexpr double kHealthBarAlpha = 0.5;

// The table is read by position from 1, so the zoom step itself is the index.
util::ArrayList<double> zoomTable(double step1, double step2, double step3) {
    util::ArrayList<double> table;
    table.add(step1);
    table.add(step2);
    table.add(step3);
    return table;
}

int randomInt(int low, int high) { return int(engine::random().intInRange(low, high)); }

std::shared_ptr<engine::Prop> frameProp(const std::shared_ptr<engine::QuadDeck>& deck,
                                        const FrameNamesPtr& names, std::string_view frame) {
    return std::make_shared<engine::Prop>(deck, frameIndex(names, frame));
}

// Sizes a frame of the shared atlas to width x height, centred.
void sizeSharedFrame(std::string_view frame, double width, double height) {
    // The rectangle belongs to the deck's frame, so every prop that shows this frame takes the new
    // size.
    sharedGfxQuads->setRect(frameIndex(sharedNames, frame),
                            engine::Rect::centred(0, 0, width, height));
}

// Builds a HUD image on the shared atlas at (x, y) of the control layer.
std::shared_ptr<engine::Prop> hudProp(engine::Layer& layer, std::string_view frame, double x,
                                      double y) {
    auto prop = frameProp(sharedGfxQuads, sharedNames, frame);
    prop->setLoc(x, y);
    layer.insert(prop);
    return prop;
}

// Half the health bar's width times points / total, never negative; nothing of an empty total.
double barLength(double points, double total) {
    // With 50 of 200 points the bar is 50 long, a quarter of 200. There is no upper limit here, so
    // points above the total would draw past the bar's half.
    return total > 0 ? std::max(0.0, kHealthBarHalfWidth * points / total) : 0;
}

// Ends an emitter and the dots it has left.
void stopEmitter(distanceEmitters::ExhaustEmitter& exhaust) {
    // Both parts are tested because an empty emitter has neither, and the particle system, held
    // weakly, may already be gone.
    if (exhaust.emitter) exhaust.emitter->stop();
    if (const auto system = exhaust.system.lock()) system->stop();
}

}  // namespace

// A larger scale shows more of the field. From step 1 to step 3 the battle scale grows 2.5 times,
// from 4 to 10, but the background's only 1.4 times, from 50 to 70, so the backdrop changes far
// less than the ships.
BattleScreen::BattleScreen()
    : Screen("battleScreen"),
      zoomScales(zoomTable(4, 7, 10)),
      dustZoomScales(zoomTable(2, 3, 4)),
      middleZoomScales(zoomTable(10, 30, 50)),
      bgZoomScales(zoomTable(50, 60, 70)) {}

// An unknown name gives null and adds no entry to the map. The setup steps use the result
// untested, which holds only after setupWorldLayers has run.
std::shared_ptr<engine::Layer> BattleScreen::layer(const std::string& name) const {
    const auto found = layers.find(name);
    return found == layers.end() ? nullptr : found->second;
}

void BattleScreen::display() {
    setupWorldLayers();

    engine::Layer& battleLayer = *layer("battleLayer");
    for (int i = 1; i <= numEnemyExhaustEmitters; ++i) {
        exhaustEmitters.add(distanceEmitters::exhaust(battleLayer));
    }

    // The list has to exist before setupControls, which fetches it by name and adds the buttons to
    // it.
    addButtonList("controlButtonList", layer("controlLayer"));
    setupBackground();
    setupDustLayer();
    setupMiddleLayer();
    setupControls();

    // The bar reads the ship's points whenever it is drawn, so no other code has to update it. The
    // function holds this screen's address, so the deck must not be drawn after the screen is
    // gone.
    auto healthBarDeck = std::make_shared<engine::ScriptDeck>(
        [this](engine::Pen& pen, int) { drawHealthBar(pen); },
        engine::Rect{-kHealthBarHalfWidth, -kHealthBarHalfHeight, kHealthBarHalfWidth,
                     kHealthBarHalfHeight});
    auto healthBar = std::make_shared<engine::Prop>(healthBarDeck, 1);
    // The bar is 30 high and its centre lies 20 below the top edge, which leaves 5 units free
    // above it.
    healthBar->setLoc(0, SCREEN_UNITS_Y / 2.0 - 20);
    layer("controlLayer")->insert(healthBar);
    props["healthBarProp"] = healthBar;

    battle::placeEnemies();
    setupPlayerShip();

    sizeSharedFrame("reticle.png", reticleSize, reticleSize);
    auto reticle = frameProp(sharedGfxQuads, sharedNames, "reticle.png");
    battleLayer.insert(reticle);
    props["reticleProp"] = reticle;

    // The width follows from the length at 22 to 1000, giving a needle of 26.4 by 1200.
    sizeSharedFrame("directionIndicator.png", 1200 * 22.0 / 1000, 1200);
    auto indicator = frameProp(sharedGfxQuads, sharedNames, "directionIndicator.png");
    indicator->setColor(0.5, 0.5, 0.5);
    battleLayer.insert(indicator);
    props["directionIndicatorProp"] = indicator;

    // The battle and the input start last, when the props that targeting and the wheels look up by
    // name are in place.
    battle::doBattle();
    installInput();
}

void BattleScreen::setupWorldLayers() {
    const auto viewport = addFullScreenViewport("viewport");
    // The camera and fitter are references to the screen's own members, so the loop below fills
    // those members. With plain copies the members would stay null and zooming would reach no
    // fitter.
    struct WorldLayer {
        const char* name;
        std::shared_ptr<engine::Camera>& camera;
        std::shared_ptr<engine::CameraFitter>& fitter;
    };
    const WorldLayer worldLayers[] = {
        {"backgroundLayer", backgroundCamera, backgroundFitter},
        {"middleLayer", middleCamera, middleFitter},
        {"dustLayer", dustCamera, dustFitter},
        {"battleLayer", battleCamera, battleFitter},
    };
    for (const WorldLayer& world : worldLayers) {
        world.camera = std::make_shared<engine::Camera>();
        addLayer(world.name, viewport)->setCamera(world.camera);
        world.fitter = std::make_shared<engine::CameraFitter>(viewport, world.camera);
        world.fitter->setBounds(-battleFieldWidth / 2, -battleFieldHeight / 2,
                                battleFieldWidth / 2, battleFieldHeight / 2);
        world.fitter->setFitLoc(0, 0);
        world.fitter->start();
    }
    // This has to follow the loop, because fitters that do not exist yet are passed over and would
    // be left without their scale.
    applyZoomScale();
    // The control layer gets no camera here, so the world cameras' moves and zoom leave the
    // controls where they are.
    addLayer("controlLayer", viewport);
}

void BattleScreen::applyZoomScale() {
    // Each pair refers to a fitter and its table, so nothing is copied. A new world layer needs an
    // entry here as well as in setupWorldLayers.
    const std::pair<std::shared_ptr<engine::CameraFitter>&, util::ArrayList<double>&> fits[] = {
        {battleFitter, zoomScales},
        {dustFitter, dustZoomScales},
        {middleFitter, middleZoomScales},
        {backgroundFitter, bgZoomScales},
    };
    for (const auto& [fitter, table] : fits) {
        if (fitter) fitter->setFitScale(table[std::size_t(zoomScale)]);
    }
}

void BattleScreen::zoomStep() {
    // The steps run 1, 2, 3 and back to 1, which keeps zoomScale a valid position in the tables.
    zoomScale = zoomScale + 1 > int(zoomScales.length()) ? 1 : zoomScale + 1;
    applyZoomScale();
}

void BattleScreen::setupBackground() {
    // Only these four names are looked up in the first atlas and every other name in the second,
    // so a picture added to the first atlas must also be named here.
    const bool firstAtlas = battleField == "generic1" || battleField == "generic2" ||
                            battleField == "generic3" || battleField == "generic4";
    const auto& deck = firstAtlas ? battleFields1GfxQuads : battleFields2GfxQuads;
    const auto& names = firstAtlas ? battleFields1Names : battleFields2Names;
    const std::string frame = battleField + ".png";
    const int index = frameIndex(names, frame);
    // Index 0 means the name was not found. Only the sizing is skipped then: the prop is still
    // made, so backgroundProp is present in the map either way.
    if (!deck || index == 0) {
        engine::logError("battle screen: no background " + frame + " in the loaded battle fields");
    } else {
        deck->setRect(index, -battleFieldWidth / 2, -battleFieldHeight / 2, battleFieldWidth / 2,
                      battleFieldHeight / 2);
    }
    auto background = std::make_shared<engine::Prop>(deck, index);
    layer("backgroundLayer")->insert(background);
    props["backgroundProp"] = background;
}

void BattleScreen::setupDustLayer() {
    engine::Layer& dustLayer = *layer("dustLayer");
    // The spacing carries the same factor as each tile's scale, so the grid keeps its proportions
    // if dustZoom changes.
    const double pitch = dustTileSize * dustZoom;
    // Centres the grid on the origin: 3 columns at a pitch of 100 start at -100 and end at 100.
    const double firstX = -pitch * (numDustColumns - 1) / 2;
    const double firstY = -pitch * (numDustRows - 1) / 2;
    for (int i = 1; i <= numDustColumns; ++i) {
        for (int j = 1; j <= numDustRows; ++j) {
            auto tile = frameProp(starsGfxQuads, starsNames,
                                  "dust" + std::to_string(randomInt(1, 2)) + ".png");
            tile->setLoc(firstX + pitch * (i - 1), firstY + pitch * (j - 1));
            tile->setScale(dustZoom);
            tile->setColor(0.6, 0.6, 0.6);
            dustLayer.insert(tile);
            dust.add(tile);
        }
    }
}

void BattleScreen::setupMiddleLayer() {
    engine::Layer& middleLayer = *layer("middleLayer");
    const int count = randomInt(30, 60);
    // The margin of 500 applies to the asteroid's centre. One 3000 across reaches 1500 from its
    // centre, so its rim can still pass the field's edge.
    const int maxX = int(battleFieldWidth / 2) - 500;
    const int maxY = int(battleFieldHeight / 2) - 500;
    for (int n = 0; n < count; ++n) {
        auto asteroid = getAsteroidProp(randomInt(1000, 3000));
        const int x = randomInt(-maxX, maxX);
        const int y = randomInt(-maxY, maxY);
        asteroid->setLoc(x, y);
        asteroid->setRot(randomInt(0, 359));
        // Gives a grey from 0.4 to 0.6. The divisor must stay a floating-point number, as
        // whole-number division would turn every shade into 0.
        const double grey = randomInt(40, 60) / 100.0;
        asteroid->setColor(grey, grey, grey);
        middleLayer.insert(asteroid);
    }
}

std::shared_ptr<engine::Prop> BattleScreen::getAsteroidProp(double size) {
    // The frames need sizing once for all asteroids. The flag is cleared again by the function
    // that load() registers.
    if (!asteroidsSized) {
        for (int i = 1; i <= kAsteroidFrames; ++i) {
            sizeSharedFrame("asteroid" + std::to_string(i) + ".png", 100, 100);
        }
        asteroidsSized = true;
    }
    auto asteroid = frameProp(sharedGfxQuads, sharedNames,
                              "asteroid" + std::to_string(randomInt(1, kAsteroidFrames)) + ".png");
    // The frames are 100 units across, so a size of 2500 becomes a scale of 25.
    asteroid->setScale(size / 100);
    return asteroid;
}

void BattleScreen::setupControls() {
    engine::Layer& controls = *layer("controlLayer");
    screenUtil::ButtonList& buttons = *buttonList("controlButtonList");

    // Every control stands 40 units lower than its nominal place.
    constexpr double shift = -40;
    constexpr double wheelSize = 200;
    const double arrowWidth = 140;
    // The height keeps the arrow picture's proportions, 235 to 300: about 109.7 for a width of
    // 140. The next line applies the same ratio again and gets about 85.9.
    const double arrowHeight = arrowWidth * 235 / 300;
    const double closestWidth = arrowHeight * 235 / 300;
    const double closestHeight = 140;
    sizeSharedFrame("wheel.png", wheelSize, wheelSize);
    sizeSharedFrame("wheelPointer.png", 4, wheelSize);
    for (const std::string_view frame : {"arrowRight.png", "arrowRightPressed.png", "arrowLeft.png",
                                         "arrowLeftPressed.png"}) {
        sizeSharedFrame(frame, arrowWidth, arrowHeight);
    }
    sizeSharedFrame("closest.png", closestWidth, closestHeight);
    sizeSharedFrame("closestPressed.png", closestWidth, closestHeight);
    sizeSharedFrame("zoom.png", 80, 80);
    sizeSharedFrame("zoomPressed.png", 80, 80);

    // Each wheel and its pointer share one centre, here (410, -140) after the shift. The pointer
    // is as long as the wheel is wide, so turning it about that centre keeps its ends on the rim.
    props["rotateWheelProp"] = hudProp(controls, "wheel.png", 410, -100 + shift);
    props["rotatePointerProp"] = hudProp(controls, "wheelPointer.png", 410, -100 + shift);
    props["moveWheelProp"] = hudProp(controls, "wheel.png", -410, -100 + shift);
    props["movePointerProp"] = hudProp(controls, "wheelPointer.png", -410, -100 + shift);

    struct HudButton {
        const char* name;
        const char* propName;
        const char* frame;
        const char* pressedFrame;
        double x, y;
    };
    // The first name is the one a click reports to onListClick, while the second only forms the
    // map keys: "right" is stored as rightArrowProp and rightArrowPressedProp. Changing a first
    // name means changing onListClick too.
    const HudButton hudButtons[] = {
        {"right", "rightArrow", "arrowRight.png", "arrowRightPressed.png", 430, 80 + shift},
        {"left", "leftArrow", "arrowLeft.png", "arrowLeftPressed.png", -430, 80 + shift},
        {"closest", "closest", "closest.png", "closestPressed.png", 450, 220 + shift},
        {"zoom", "zoom", "zoom.png", "zoomPressed.png", -460, 250 + shift},
    };
    for (const HudButton& button : hudButtons) {
        auto prop = hudProp(controls, button.frame, button.x, button.y);
        auto pressed = hudProp(controls, button.pressedFrame, button.x, button.y);
        // Both pictures lie at the same spot, so the pressed one starts hidden and would otherwise
        // show together with the normal one.
        pressed->setVisible(false);
        buttons.addButton(button.name, prop, pressed);
        props[std::string(button.propName) + "Prop"] = prop;
        props[std::string(button.propName) + "PressedProp"] = pressed;
    }
}

void BattleScreen::setupPlayerShip() {
    engine::Layer& battleLayer = *layer("battleLayer");
    pcExhaustEmitter = distanceEmitters::exhaust(battleLayer);

    pcShipCurve = std::make_shared<engine::AnimationCurve>();
    for (int i = 1; i <= kPcShipFrames; ++i) {
        const int index = frameIndex(shipsNames, "pcShipForBattle" + std::to_string(i) + ".png");
        // Every frame gets the same centred rectangle, so the ship keeps its size and centre as
        // the animation runs.
        shipsGfxQuads->setRect(index, engine::Rect::centred(0, 0, ships::PC_SHIP_WIDTH,
                                                            ships::PC_SHIP_HEIGHT));
        // The curve's values are frame indices: frame 1 has its key at 0 and frame 20 at 1.33,
        // after which the looping animation starts over.
        pcShipCurve->addKey(kPcShipKeySpacing * (i - 1), index);
    }
    auto pcShipProp = frameProp(shipsGfxQuads, shipsNames, "pcShipForBattle1.png");
    battleLayer.insert(pcShipProp);
    props["pcShipProp"] = pcShipProp;
    pcShipAnim = std::make_shared<engine::Animation>();
    pcShipAnim->link(pcShipCurve, pcShipProp);
    pcShipAnim->setMode(engine::TimerMode::looping);
    pcShipAnim->start();

    const auto& pcShip = battle::currentBattle ? battle::currentBattle->pcShip : nullptr;
    // The ship's picture and animation exist by now, but without a ship nothing is tied to them
    // and the exhaust is never started.
    if (!pcShip) {
        engine::logError("battle screen shown with no player's ship");
        return;
    }
    pcShip->prop = pcShipProp;
    pcExhaustEmitter.start();
    // The screen keeps its own handle beside the ship's, and destroy() uses it to stop the
    // exhaust.
    pcShip->exhaustEmitter = pcExhaustEmitter;
    auto shieldHit = ships::getShieldHitProp(ships::PC_SHIP);
    shieldHit->setLoc(0, 0);
    shieldHit->setVisible(false);
    battleLayer.insert(shieldHit);
    pcShip->shieldHitProp = shieldHit;
}

std::vector<BattleScreen::BarRect> BattleScreen::healthBarRects(double hitPoints,
                                                                double totalHitPoints,
                                                                double shieldPoints,
                                                                double totalShieldPoints) {
    const double w = kHealthBarHalfWidth;
    const double h = kHealthBarHalfHeight;
    const double hull = barLength(hitPoints, totalHitPoints);
    const double shields = barLength(shieldPoints, totalShieldPoints);
    const double a = kHealthBarAlpha;
    // The dark backings come before the bright parts that cover them. With hull 50 of 100 and
    // shields 100 of 400, red runs from -200 to -100 and blue from 0 to 50, so hull loss shortens
    // the bar toward the left end and shield loss toward the middle.
    return {
        {{-w, -h, 0, h}, {0.3, 0.1, 0.1, a}},
        {{-w, -h, hull - w, h}, {1, 0, 0, a}},
        {{0, -h, w, h}, {0.1, 0.1, 0.3, a}},
        {{0, -h, shields, h}, {0, 0, 1, a}},
    };
}

void BattleScreen::drawHealthBar(engine::Pen& pen) const {
    const auto& pcShip = battle::currentBattle ? battle::currentBattle->pcShip : nullptr;
    if (!pcShip) return;
    for (const BarRect& part : healthBarRects(pcShip->currentHitPoints, pcShip->totalHitPoints,
                                              pcShip->currentShieldPoints,
                                              pcShip->totalShieldPoints)) {
        pen.setColor(part.color.r, part.color.g, part.color.b, part.color.a);
        pen.fillRect(part.rect.xMin, part.rect.yMin, part.rect.xMax, part.rect.yMax);
    }
}

void BattleScreen::destroy() {
    dropLists();
    // The animation is stopped before its pointer is dropped, since letting go of this pointer
    // alone need not end a running animation.
    if (pcShipAnim) pcShipAnim->stop();
    pcShipAnim.reset();
    pcShipCurve.reset();
    stopEmitter(pcExhaustEmitter);
    // Emitters are stopped while the list still holds them; once it is cleared below, the screen
    // has no way to reach them.
    for (auto& emitter : exhaustEmitters) stopEmitter(emitter);
    exhaustEmitters = {};
    pcExhaustEmitter = {};
    dust = {};
    // The loop runs over the members' addresses, so reset() empties the members themselves. Each
    // fitter is stopped before the cameras are released, and one that was never made is passed
    // over.
    for (auto* fitter : {&backgroundFitter, &middleFitter, &dustFitter, &battleFitter}) {
        if (*fitter) (*fitter)->stop();
        fitter->reset();
    }
    backgroundCamera.reset();
    middleCamera.reset();
    dustCamera.reset();
    battleCamera.reset();
    Screen::destroy();
}

namespace battleScreen {

// The pointer does not own the screen and may be null. Fetch it again for each use, since load()
// can install another screen.
BattleScreen* entry() { return screens::instance<BattleScreen>().get(); }

void load() {
    screens::installNew<BattleScreen>();
    // The asteroid frames lie on the permanent shared deck, yet are sized again after every
    // texture-set change, as the combat frames are.
    textureUtil::setSizedFlagsClearer("battleScreen", [] {
        // The screen is looked up at the time of the call and not captured, so the flag cleared is
        // that of the screen installed then.
        if (BattleScreen* screen = entry()) screen->asteroidsSized = false;
    });
}

}  // namespace battleScreen
