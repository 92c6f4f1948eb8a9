#pragma once
// The display objects of a battle: the body sprite of every enemy ship and turret, the sprite of
// every shot, and each ship's shield-hit flash, shockwave ring and explosion. Every prop is made
// here and handed to the caller; none is put into a layer here.
//
// A frame's rectangle belongs to its pack's shared deck, so each group of frames is sized once
// per loaded pack and its sized flag (ships.h) records that. Everything here needs the weapons
// pack of the combat set and, for body props, the enemy type's pack.
#include <memory>
#include <string_view>

#include "texturePack.h"

namespace engine {
class Animation;
class AnimationCurve;
class Prop;
class QuadDeck;
}  // namespace engine

namespace ships {

// A shot's sprite with its frame animation; one new record per shot.
struct WeaponProp {
    std::shared_ptr<engine::Prop> prop;             // visible from the start
    std::shared_ptr<engine::AnimationCurve> curve;
    std::shared_ptr<engine::Animation> anim;        // looping and running for animated shots;
                                                    // never started for cannon shots
};

struct ShipProps {
    std::shared_ptr<engine::Prop> prop;           // the body, animated for ships
    std::shared_ptr<engine::Prop> shieldHitProp;  // visible; the caller hides it
};

struct ShockwaveProp {
    std::shared_ptr<engine::Prop> prop;  // hidden, one of the two ring frames at a random turn
    double shockwaveMaxScale = 0;        // the scale the ring grows to when the ship dies
};

struct ExplodeProp {
    std::shared_ptr<engine::Prop> explodeProp;      // hidden
    std::shared_ptr<engine::Animation> explodeAnim; // twenty frames, looping, not started
    double shakeMagnitude = 0;                      // of the screen shake the explosion starts
    int shakeDuration = 0;                          // the number of shakes
};

// Turns `prop` into a looping ten-frame sprite of frames textureBaseName + i + ".png"
// (i = 1 to 10, 0.1 s apart) on `deck`, started at once; the frames are sized to width x height
// centred, unless `sized` says they already are.
void setupAnimatedProp(const std::shared_ptr<engine::QuadDeck>& deck, const FrameNamesPtr& names,
                       const std::shared_ptr<engine::Prop>& prop,
                       const std::shared_ptr<engine::Animation>& anim,
                       const std::shared_ptr<engine::AnimationCurve>& curve,
                       std::string_view textureBaseName, double width, double height, bool& sized);

// The body prop and a new shield-hit prop of an enemy type or turret id; an id outside the
// catalogue gets a body prop without a deck.
ShipProps getShipProp(std::string_view ship);

// The sprite of one shot of a weapon id; an unknown id gives a prop that draws nothing.
WeaponProp getWeaponProp(std::string_view weapon);

// The shield flash of a ship type id, scaled to 1.3 times the ship's larger side.
std::shared_ptr<engine::Prop> getShieldHitProp(std::string_view ship);

ShockwaveProp getShockwaveProp(std::string_view ship);
ExplodeProp getExplodeProp(std::string_view ship);

struct Ship;
// What every enemy type constructor does first: the body, shield-hit, shockwave and explosion
// props of the ship's functionName, stored in the ship, the shield-hit prop hidden.
void setUpEnemyProps(Ship& ship);

}  // namespace ships
