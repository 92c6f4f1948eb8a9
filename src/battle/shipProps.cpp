/*
 * Builds the sprites of ships, shots and effects, with their animations, from the shared atlas
 * decks. A frame's rectangle belongs to its deck, so sizing it affects every prop that draws it;
 * flags kept outside the functions let most frames be sized once, on first use. Props differ after
 * that by index, scale and rotation. setUpEnemyProps gathers the body and the effects into one
 * Ship, looking each up by the ship's functionName.
 */
#include "battle/shipProps.h"

#include <string>

#include "atlases.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "engine/Animation.h"
#include "engine/AnimationCurve.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/Random.h"

namespace ships {
namespace {

// A released pack has no deck: there is nothing to size then.
void setCentredRect(const std::shared_ptr<engine::QuadDeck>& deck, int index, double width,
                    double height) {
    // Centring the rectangle on the origin makes a prop's location the middle of its picture, and
    // the point it turns about.
    if (deck) deck->setRect(index, -width / 2, -height / 2, width / 2, height / 2);
}

std::string numberedFrame(std::string_view base, int i) {
    return std::string(base) + std::to_string(i) + ".png";
}

constexpr int EXPLOSION_FRAMES = 20;
constexpr double EXPLOSION_FRAME_TIME = 0.009;
constexpr double ANIMATED_FRAME_TIME = 0.1;
constexpr double EFFECT_FRAME_SIZE = 100;  // shield-hit, shockwave and explosion frames

}  // namespace

// Gives `prop` a ten-frame looping animation and starts it. `sized` is the caller's lasting flag,
// taken by reference: it is set only when there was a deck to size, so a call without one leaves
// the sizing to a later call.
void setupAnimatedProp(const std::shared_ptr<engine::QuadDeck>& deck, const FrameNamesPtr& names,
                       const std::shared_ptr<engine::Prop>& prop,
                       const std::shared_ptr<engine::Animation>& anim,
                       const std::shared_ptr<engine::AnimationCurve>& curve,
                       std::string_view textureBaseName, double width, double height,
                       bool& sized) {
    if (!sized && deck) {
        for (int i = 1; i <= 10; ++i)
            setCentredRect(deck, frameIndex(names, numberedFrame(textureBaseName, i)), width, height);
        sized = true;
    }
    // Drops earlier keys, so a curve handed in again does not mix two animations. Frame names
    // count from 1 and times from 0: frame 1 is keyed at 0 s and frame 10 at 0.9 s.
    curve->clear();
    for (int i = 1; i <= 10; ++i)
        curve->addKey(ANIMATED_FRAME_TIME * (i - 1),
                      frameIndex(names, numberedFrame(textureBaseName, i)));
    prop->setDeck(deck);
    anim->link(curve, prop);
    anim->setMode(engine::TimerMode::looping);
    anim->start();
}

std::shared_ptr<engine::Prop> getShieldHitProp(std::string_view ship) {
    const int index = frameIndex(weaponsNames, "shieldHit.png");
    setCentredRect(weaponsGfxQuads, index, EFFECT_FRAME_SIZE, EFFECT_FRAME_SIZE);
    auto prop = std::make_shared<engine::Prop>(weaponsGfxQuads, index);
    // The frame is 100 units wide, so a ship size of 200 gives a scale of 2.6 and a flash 260
    // across, 1.3 times the ship.
    prop->setScale(getShipMaxSize(ship) * 1.3 / EFFECT_FRAME_SIZE);
    return prop;
}

ShipProps getShipProp(std::string_view ship) {
    // Both props exist on every return path; for a ship that leaves early below, the body simply
    // has no deck.
    ShipProps props{std::make_shared<engine::Prop>(), getShieldHitProp(ship)};
    const ShipFamily* family = shipFamily(ship);
    if (!family || !family->sized) return props;  // outside the catalogue, or the player's ship
    const std::shared_ptr<engine::QuadDeck>& deck = *family->deck;
    if (family->animated) {
        setupAnimatedProp(deck, *family->names, props.prop, std::make_shared<engine::Animation>(),
                          std::make_shared<engine::AnimationCurve>(), family->frame,
                          family->width, family->height, *family->sized);
        return props;
    }
    const int index = frameIndex(*family->names, family->frame);
    // A still picture has one frame to size, and the family's flag spares later ships of the kind
    // from doing it again.
    if (!*family->sized) {
        setCentredRect(deck, index, family->width, family->height);
        *family->sized = true;
    }
    props.prop->setDeck(deck, index);
    return props;
}

WeaponProp getWeaponProp(std::string_view weapon) {
    WeaponProp record{std::make_shared<engine::Prop>(), std::make_shared<engine::AnimationCurve>(),
                      std::make_shared<engine::Animation>()};
    // Stands for a weapon without a shot kind, whose record goes back with no deck and an empty
    // curve.
    record.prop->setIndex(1);
    const ShotKind* kind = shotKind(weapon);
    if (!kind) return record;
    // `sized` is a pointer here: its presence marks an animated kind, while the flag it points to
    // tells whether the frames have been sized. A kind without one uses the single cannon frame.
    if (kind->sized) {
        setupAnimatedProp(weaponsGfxQuads, weaponsNames, record.prop, record.anim, record.curve,
                          kind->frameBase, kind->width, kind->height, *kind->sized);
        return record;
    }
    const int index = frameIndex(weaponsNames, "cannon.png");
    setCentredRect(weaponsGfxQuads, index, kind->width, kind->height);
    record.prop->setDeck(weaponsGfxQuads, index);
    return record;
}

ShockwaveProp getShockwaveProp(std::string_view ship) {
    // Sizes both rings at the first call, whichever is drawn below, since the flag stops later
    // calls from sizing the other.
    if (!shockwavesSized) {
        for (int r = 1; r <= 2; ++r)
            setCentredRect(weaponsGfxQuads, frameIndex(weaponsNames, numberedFrame("shockwave", r)),
                           EFFECT_FRAME_SIZE, EFFECT_FRAME_SIZE);
        shockwavesSized = true;
    }
    const int ring = int(engine::random().intInRange(1, 2));
    auto prop = std::make_shared<engine::Prop>(
        weaponsGfxQuads, frameIndex(weaponsNames, numberedFrame("shockwave", ring)));
    prop->setVisible(false);
    prop->setRot(double(engine::random().intInRange(0, 359)));
    // The largest scale is returned, not applied: a ship size of 200 gives 30, a ring 3000 units
    // across.
    return {prop, getShipMaxSize(ship) * 15 / EFFECT_FRAME_SIZE};
}

ExplodeProp getExplodeProp(std::string_view ship) {
    // Explosion frames are numbered from 0, explode_0.png to explode_19.png, unlike the ship and
    // shockwave frames, which start at 1.
    const auto explodeFrame = [](int n) { return frameIndex(weaponsNames, numberedFrame("explode_", n)); };
    if (!explodePropsSized) {
        for (int n = 0; n < EXPLOSION_FRAMES; ++n)
            setCentredRect(weaponsGfxQuads, explodeFrame(n), EFFECT_FRAME_SIZE, EFFECT_FRAME_SIZE);
        explodePropsSized = true;
    }
    const double maxSize = getShipMaxSize(ship);
    auto prop = std::make_shared<engine::Prop>(weaponsGfxQuads, explodeFrame(0));
    prop->setScale(maxSize * 3 / EFFECT_FRAME_SIZE);
    prop->setVisible(false);
    auto curve = std::make_shared<engine::AnimationCurve>();
    // `i` counts from 1, so both the time and the frame take i - 1: the first key falls at 0 s and
    // the last at 0.171 s.
    for (int i = 1; i <= EXPLOSION_FRAMES; ++i)
        curve->addKey(EXPLOSION_FRAME_TIME * (i - 1), explodeFrame(i - 1));
    auto anim = std::make_shared<engine::Animation>();
    anim->link(curve, prop);
    // Linked but not started, unlike the animation in setupAnimatedProp. Since it loops, whoever
    // starts it must also stop it.
    anim->setMode(engine::TimerMode::looping);
    // The shake grows with the ship, at 30 percent of its size: a size of 200 gives a magnitude of
    // 60. The number of shakes is 20 for every ship.
    return {prop, anim, maxSize / 100 * 30, 20};
}

// functionName must be set before the call, because every lookup below depends on it.
void setUpEnemyProps(Ship& ship) {
    ShipProps body = getShipProp(ship.functionName);
    ship.prop = std::move(body.prop);
    ship.shieldHitProp = std::move(body.shieldHitProp);
    ShockwaveProp shockwave = getShockwaveProp(ship.functionName);
    ship.shockwaveProp = std::move(shockwave.prop);
    ship.shockwaveMaxScale = shockwave.shockwaveMaxScale;
    ExplodeProp explosion = getExplodeProp(ship.functionName);
    ship.explodeProp = std::move(explosion.explodeProp);
    ship.explodeAnim = std::move(explosion.explodeAnim);
    ship.shakeMagnitude = explosion.shakeMagnitude;
    ship.shakeDuration = explosion.shakeDuration;
    // getShieldHitProp does not hide its prop, as the shockwave and explosion builders do, so it
    // is hidden here.
    ship.shieldHitProp->setVisible(false);
}

}  // namespace ships
