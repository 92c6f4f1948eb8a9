/*
 * Turns an attack into shield and hull loss, and shows the results: shield flash, hit sparks,
 * shockwave, explosion and camera shake. applyAttackDamage is the entry: it changes the target's
 * points, then either calls the ship's die callback or starts the effects of a hit it survived.
 * The shield flash is advanced by the combat loop through fadeShieldHit, while sparks, shockwaves
 * and explosions run in spawned tasks of their own. Those tasks hold shared pointers to what they
 * animate, so it lives until they finish. Timing comes from the battle clock, except for the
 * sparks' animations and the shake's own timer.
 */
#include "battle/damage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "atlases.h"
#include "audioUtil.h"
#include "battle/battle.h"
#include "battle/battleView.h"
#include "battle/shots.h"
#include "battle/targeting.h"
#include "engine/Animation.h"
#include "engine/AnimationCurve.h"
#include "engine/CameraFitter.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/Random.h"
#include "engine/Timer.h"
#include "util.h"

namespace battle {
namespace {

constexpr int hitFrameCount = 9;
constexpr double hitFrameSpacing = 0.1;       // seconds between the spark's frames
constexpr double hitAnimationSpeed = 3;
// The keys lie 0.1 apart from 0, so the ninth is at 8 * 0.1 = 0.8; at speed 3 the spark reaches it
// after about 0.27 s.
constexpr double hitLastFrameTime = 0.8;      // the ninth frame, in the animation's own time
constexpr double largestSparkDamage = 500;    // hull damage that gives the largest spark
constexpr double smallestSparkSize = 200;
constexpr double sparkSizeRange = 300;        // the largest spark is 500 across
constexpr double shieldFlashTime = 0.5;
constexpr double shieldFlashDimming = 0.8;    // the flash fades from 1 to 0.2
constexpr double shockwaveGrowTime = 0.1;
constexpr double shockwaveStartScale = 0.1;
constexpr double explosionFadeTime = 0.3;
constexpr double effectBrightness = 1.3;      // effects start brighter than full and dim from it
constexpr double shakeHoldTime = 0.02;

int randomHeading() { return int(engine::random().intInRange(0, 359)); }

std::string hitFrame(int i) { return "hit" + std::to_string(i) + ".png"; }

// Shows the spark until its animation reaches the ninth frame, then frees its pool entry.
engine::Task<> runHitSpark(std::shared_ptr<HitSpark> spark) {
    while (spark->anim->time() < hitLastFrameTime) co_await engine::nextFrame();
    // The entry is marked free last, once the prop is hidden and out of the layer, so
    // showHitDamage picks up a spark that is ready for reuse.
    spark->prop->setVisible(false);
    spark->anim->stop();
    view::removeFromBattleLayer(spark->prop);
    spark->used = false;
}

// Scale and brightness follow the time since startTime, not the frame count. With a maximum scale
// of 2.1, at 0.05 s the scale is 2 * 0.5 + 0.1 = 1.1 and the brightness 1.3 - 0.5 = 0.8. The last
// frame may pass the maximum slightly. A maximum of 0.1 or less hides the prop at once.
engine::Task<> growShockwave(std::shared_ptr<ships::Ship> ship, std::shared_ptr<Battle> battle,
                             double startTime) {
    const auto& prop = ship->shockwaveProp;
    double scale = shockwaveStartScale;
    while (scale < ship->shockwaveMaxScale) {
        co_await engine::nextFrame();
        const double t = battle->time() - startTime;
        scale = (ship->shockwaveMaxScale - shockwaveStartScale) * t / shockwaveGrowTime +
                shockwaveStartScale;
        const double brightness = effectBrightness - t / shockwaveGrowTime;
        prop->setScale(scale);
        prop->setColor(brightness, brightness, brightness);
    }
    prop->setVisible(false);
}

engine::Task<> runExplosion(std::shared_ptr<ships::Ship> ship, std::shared_ptr<Battle> battle,
                            double startTime) {
    // The fade waits for the shake but is timed from startTime, so it begins partway down: after a
    // shake of 0.2 s the first brightness is about 1.3 - 0.67 = 0.63.
    co_await shakeScreen(ship->shakeMagnitude, ship->shakeDuration);
    // At least one frame of fading, also when the shake outlasted the fade.
    double t = 0;
    do {
        co_await engine::nextFrame();
        t = battle->time() - startTime;
        const double brightness = effectBrightness - t / explosionFadeTime;
        ship->explodeProp->setColor(brightness, brightness, brightness);
    } while (t < explosionFadeTime);
    ship->explodeProp->setVisible(false);
    ship->explodeAnim->stop();
}

}  // namespace

// A random whole number within the bounds, both ends included: 2.3 to 5.8 gives 3, 4 or 5. If no
// whole number lies between them, the rounded middle is returned, as 0 for 0.2 to 0.6, so the
// random generator is not asked for a reversed range.
int wholeNumberBetween(double low, double high) {
    const double first = std::ceil(low);
    const double last = std::floor(high);
    if (first > last) return int(std::lround((low + high) / 2));
    return int(engine::random().intInRange(std::int64_t(first), std::int64_t(last)));
}

// Needs a currentBattle, whose clock stamps the hit. Damage is rolled once and split between
// shields and hull, and neither drops below 0.
void applyAttackDamage(double attackModifier, double damageMin, double damageMax,
                       ships::Ship& target) {
    const double shieldsBefore = target.currentShieldPoints;
    const double hullBefore = target.currentHitPoints;

    // A roll equal to the defense hits. A miss returns before lastAttackTime is set, so it does
    // not hold back the target's shield regeneration.
    if (util::rollDice(100, int(std::lround(attackModifier))) < target.defense) return;
    target.lastAttackTime = currentBattle->time();

    const double damage = wholeNumberBetween(damageMin, damageMax);
    const double reduction = target.shieldDamageReduction;
    // Shields can absorb at most `reduction` of one hit; the excess goes to the hull even through
    // full shields. For damage 30 and reduction 20, shields of 50 lose 20 and the hull 10.
    const double shieldable = std::min(damage, reduction);
    const double excess = std::max(0.0, damage - reduction);
    double shieldLoss = shieldable;
    double hullLoss = excess;
    // Shields too weak for their share pass the remainder on. In the same example, shields of 5
    // lose 5 and the hull loses 15 + 10 = 25, so the total is still 30.
    if (shieldsBefore < shieldable) {
        shieldLoss = shieldsBefore;
        hullLoss = shieldable - shieldsBefore + excess;
    }
    target.currentShieldPoints = std::max(0.0, shieldsBefore - shieldLoss);
    target.currentHitPoints = std::max(0.0, hullBefore - hullLoss);

    // dead is set before the callback, so code run from die already sees the ship as destroyed.
    // The return skips the flash and spark of a surviving target.
    if (target.currentHitPoints <= 0) {
        target.dead = true;
        if (target.die) target.die();
        return;
    }
    if (target.currentShieldPoints < shieldsBefore) {
        target.displayShieldHit();
        audioUtil::playSound("shieldHit");
    }
    if (target.currentHitPoints < hullBefore) {
        showHitDamage(target, hullBefore - target.currentHitPoints);
        audioUtil::playSound("shieldHit");
    }
}

HitDamagePool makeHitDamagePool() {
    HitDamagePool pool;
    // Without the weapons deck the pool stays empty; showHitDamage then finds no entry and only
    // logs.
    if (!weaponsGfxQuads) return pool;
    for (int i = 1; i <= hitFrameCount; ++i) {
        // The rectangles are centred on the origin, so a spark turns and scales about its middle.
        // The deck is shared, so setting them once serves every spark.
        weaponsGfxQuads->setRect(frameIndex(weaponsNames, hitFrame(i)), -hitSize / 2,
                                 -hitSize / 2, hitSize / 2, hitSize / 2);
    }
    for (int n = 0; n < hitDamagePoolSize; ++n) {
        auto spark = std::make_shared<HitSpark>();
        spark->prop = std::make_shared<engine::Prop>(weaponsGfxQuads,
                                                     frameIndex(weaponsNames, hitFrame(1)));
        spark->prop->setVisible(false);
        spark->curve = std::make_shared<engine::AnimationCurve>();
        for (int i = 1; i <= hitFrameCount; ++i) {
            // The curve's values are frame indices, so the linked animation steps the prop through
            // the pictures.
            spark->curve->addKey(hitFrameSpacing * (i - 1), frameIndex(weaponsNames, hitFrame(i)));
        }
        spark->anim = std::make_shared<engine::Animation>();
        spark->anim->link(spark->curve, spark->prop);
        spark->anim->setMode(engine::TimerMode::continuous);
        pool.add(std::move(spark));
    }
    return pool;
}

void showHitDamage(ships::Ship& target, double hullDamage) {
    if (!currentBattle) return;
    std::shared_ptr<HitSpark> spark;
    for (const auto& entry : currentBattle->hitDamagePool) {
        if (!entry->used) {
            spark = entry;
            break;
        }
    }
    // Only the picture is dropped when all sparks are busy; the damage has already been applied.
    if (!spark) {
        engine::log("****** no hit prop available in pool!");
        return;
    }
    spark->used = true;

    const double damage = std::min(hullDamage, largestSparkDamage);
    // Size grows in a straight line with hull damage: 250 gives 250 / 500 * 300 + 200 = 350, and
    // 500 or more gives 500.
    const double size = damage / largestSparkDamage * sparkSizeRange + smallestSparkSize;
    // The offset stays within the middle half of the ship, so a width of 100 gives -25 to 25. It
    // is then turned by the ship's heading to stay on the hull.
    const int offsetX = wholeNumberBetween(-target.width / 4, target.width / 4);
    const int offsetY = wholeNumberBetween(-target.height / 4, target.height / 4);
    const util::Point offset = util::rotatePoint(offsetX, offsetY, target.getRot());
    const engine::Vec2 at = target.getLoc();

    spark->prop->setLoc(at.x + offset.x, at.y + offset.y);
    spark->prop->setScale(size / hitSize);
    spark->prop->setVisible(true);
    view::insertIntoBattleLayer(spark->prop);
    spark->anim->setSpeed(hitAnimationSpeed);
    spark->prop->setRot(randomHeading());
    spark->anim->start();
    engine::spawn(runHitSpark(spark), "hitSpark");
}

// Each shake draws a new offset and holds it for more than 0.02 s, up to the first frame past that
// time. Zero shakes return without waiting.
engine::Task<> shakeScreen(double magnitude, int shakes) {
    // The shake belongs to the battle screen and player's ship of its moment; a later attempt's
    // camera is left alone.
    const std::weak_ptr<engine::CameraFitter> fitter = view::battleFitter();
    const std::shared_ptr<ships::Ship> pcShip = currentBattle ? currentBattle->pcShip : nullptr;
    engine::Timer timer;
    timer.start();
    for (int i = 0; i < shakes; ++i) {
        const double began = timer.time();
        const int sx = wholeNumberBetween(-magnitude, magnitude);
        const int sy = wholeNumberBetween(-magnitude, magnitude);
        if (const auto camera = fitter.lock(); camera && pcShip) {
            // Read afresh for each shake, so the offset is taken from where the moving ship is
            // now. While the combat loop runs, it centres the cameras on the ship again every
            // frame, so offsets do not add up.
            const engine::Vec2 at = pcShip->getLoc();
            camera->setFitLoc(at.x + sx, at.y + sy);
        }
        while (timer.time() - began <= shakeHoldTime) co_await engine::nextFrame();
    }
    timer.stop();
}

}  // namespace battle

namespace ships {

// Needs a currentBattle. A ship that has not been hit has no lastAttackTime and regenerates at
// once; otherwise shieldRegenDelay must have passed since the last hit. The gain is per second: a
// rate of 10 over a 0.02 s frame adds 0.2, up to the total.
void Ship::regenShields() {
    const auto& battle = *battle::currentBattle;
    if (lastAttackTime && battle.time() - *lastAttackTime < battle::shieldRegenDelay) return;
    currentShieldPoints =
        std::min(totalShieldPoints, currentShieldPoints + shieldRegen * battle.turnDuration);
}

void Ship::displayShieldHit() {
    if (shieldHitProp) {
        shieldHitProp->setVisible(true);
        shieldHitProp->setColor(1, 1, 1);
    }
    // Holds the seconds since the flash began, not a clock time; a new hit sets it to 0 and so
    // restarts the fade.
    lastShieldHit = 0;
}

// Called once per frame, since each call adds a whole time step. Before the first flash it does
// nothing.
void Ship::fadeShieldHit() {
    if (!lastShieldHit) return;
    *lastShieldHit += battle::currentBattle->turnDuration;
    if (!shieldHitProp) return;
    if (*lastShieldHit > battle::shieldFlashTime) {
        shieldHitProp->setVisible(false);
    } else {
        // Halfway, at 0.25 s, this gives 1 - 0.8 * 0.5 = 0.6; at 0.5 s it reaches 0.2, and past
        // that the prop is hidden.
        const double brightness =
            1 - battle::shieldFlashDimming * *lastShieldHit / battle::shieldFlashTime;
        shieldHitProp->setColor(brightness, brightness, brightness);
    }
}

void Ship::displayShockwave() {
    if (!shockwaveProp || !battle::currentBattle) return;
    // The start scale is set before the prop is shown, so it does not appear at an earlier size.
    shockwaveProp->setScale(battle::shockwaveStartScale);
    shockwaveProp->setVisible(true);
    // shared_from_this requires the ship to be owned by a shared_ptr; the task then keeps both
    // ship and Battle alive.
    engine::spawn(battle::growShockwave(shared_from_this(), battle::currentBattle,
                                        battle::currentBattle->time()),
                  "shockwave");
}

void Ship::explode() {
    if (!explodeProp || !explodeAnim || !battle::currentBattle) return;
    // Taken before the task starts, so the fade's time includes the shake that runs first.
    const double startTime = battle::currentBattle->time();
    explodeProp->setRot(battle::randomHeading());
    explodeProp->setVisible(true);
    explodeAnim->start();
    engine::spawn(battle::runExplosion(shared_from_this(), battle::currentBattle, startTime),
                  "explosion");
}

// Hides the ship's own props first, then starts the destruction effects, which use separate props
// and so stay visible.
void Ship::baseDie() {
    dead = true;
    if (prop) prop->setVisible(false);
    if (isTargettable) {
        if (healthBarProp) healthBarProp->setVisible(false);
        if (shieldHitProp) shieldHitProp->setVisible(false);
        battle::removeAllShots(*this);
    }
    displayShockwave();
    explode();
    audioUtil::playSound("explode");
    // Comes after dead is set, so the search for a new target runs with this ship already marked
    // destroyed.
    battle::targetClosestShip();
}

}  // namespace ships
