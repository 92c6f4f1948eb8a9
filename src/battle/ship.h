#pragma once
// The Ship record: every ship in a battle (the player's, each enemy fighter, each destroyer or
// hive, each turret) is one. getShip makes the base record (flags, movement fields, the enemy
// health bar, the shot list, the base operations) and hands it to the type constructor
// registered under the ship type id, which adds the type's size, props, stats and behaviour and
// may replace `die`. There is no class hierarchy: a type is a function that completes the base.
//
// Ships live in shared_ptrs (a Battle holds them) and are neither copied nor moved, so a type's
// operations may capture the ship they belong to by reference.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/shipProps.h"
#include "battle/ships.h"
#include "collections.h"
#include "engine/Geometry.h"
#include "engine/Tasks.h"
#include "model/registry.h"
#include "particles/distanceEmitters.h"

namespace engine {
class Animation;
class Pen;
class Prop;
class ScriptDeck;
}  // namespace engine

namespace ships {

struct Ship;

// One shot in flight, held in its ship's `shots` in firing order.
struct Shot {
    std::weak_ptr<Ship> attackTarget;  // the ship it homes on
    double range = 0;                  // longest path
    double damageMin = 0;
    double damageMax = 0;
    double moveSpeed = 0;  // units per second
    WeaponProp prop;       // the sprite and its animation
    double lastX = 0;      // the position after the last move
    double lastY = 0;
    double distance = 0;   // the path flown so far
};

struct Ship : std::enable_shared_from_this<Ship> {
    Ship() = default;
    Ship(const Ship&) = delete;
    Ship& operator=(const Ship&) = delete;

    // Identity and size (set by the type constructor).
    std::string functionName;  // the ship type id
    double width = 0;          // across the ship
    double height = 0;         // along its heading; shots leave height / 2 ahead of the centre

    // Props. The type constructor sets them for enemies; the battle screen gives the player's
    // ship its body and shield-hit props.
    std::shared_ptr<engine::Prop> prop;
    std::shared_ptr<engine::Prop> shieldHitProp;
    std::shared_ptr<engine::Prop> shockwaveProp;
    double shockwaveMaxScale = 0;
    std::shared_ptr<engine::Prop> explodeProp;
    std::shared_ptr<engine::Animation> explodeAnim;
    double shakeMagnitude = 0;
    int shakeDuration = 0;  // the number of screen shakes

    // Flags.
    bool dead = false;           // the hull reached 0; the combat loop skips the ship
    bool isTargettable = true;   // can be the player's target and be hit (not parents)
    bool hasExhaust = true;      // carries an exhaust emitter (not parents or turrets)
    bool hasIcon = true;         // counted in enemyCounts (not turrets)
    bool hasChildren = false;    // adds turrets through addChildren (parents)
    bool isChild = false;        // a turret placed relative to its parent

    // Movement.
    double moveAngle = 0;                 // direction of travel, degrees
    std::optional<double> rotateAngle;    // heading being turned to; none when not turning
    double forwardSpeed = 0;              // units per second
    double strafeSpeed = 0;               // units per second
    double rotateSpeed = 0;               // radians per second

    // The enemy health bar, drawn below the ship (not for the player's ship or parents).
    std::shared_ptr<engine::ScriptDeck> healthBarDeck;
    std::shared_ptr<engine::Prop> healthBarProp;

    // Shots in flight and the battle-clock time of the last shot (-100: the first shot may
    // leave at once).
    std::shared_ptr<util::LinkedList<Shot>> shots;
    double lastShotTime = -100;

    // Placement: the ring around the origin a top-level enemy starts in; a turret's place on
    // its parent, in the parent's own frame.
    double startingRadiusMin = 0;
    double startingRadiusMax = 0;
    double xOffset = 0;
    double yOffset = 0;

    // Combat numbers.
    double totalHitPoints = 0;
    double currentHitPoints = 0;
    double totalShieldPoints = 0;
    double currentShieldPoints = 0;
    double shieldDamageReduction = 0;  // the most of one hit the shields can take
    double shieldRegen = 0;            // shield points per second
    double defense = 0;                // a hit roll below this misses
    double attackModifier = 0;         // added to this ship's hit rolls

    // Written during the battle.
    std::size_t enemyIndex = 0;                 // 1-based place in enemies; 0 for the player
    std::shared_ptr<Ship> parent;               // a turret's parent
    std::optional<distanceEmitters::ExhaustEmitter> exhaustEmitter;
    std::optional<double> lastAttackTime;       // battle-clock time of the last hit that landed
    std::optional<double> lastShieldHit;        // seconds since the shield flash began

    // AI information, refreshed by setAiInformation every frame for live enemies.
    double distanceToPcShip = 0;
    double angleToPcShip = 0;  // bearing from this ship to the player's, [0, 360)

    // Type-specific AI state, unset until the type's ai first writes it.
    std::optional<bool> inSweep;
    std::optional<double> sweepStartX;
    std::optional<double> sweepStartY;
    std::optional<double> sweetDistance;
    std::optional<bool> backfire;
    std::optional<bool> strafe;

    // Type operations, set by the type constructor.
    std::function<void()> ai;                    // every enemy type: sets intentions only
    std::function<void(double currentTime)> attack;  // every type; empty body for parents
    std::function<void()> addChildren;           // parents: addEnemy for each turret
    std::function<void()> setStartingPosition;   // turrets
    std::function<void()> setPositionWithOffset; // turrets
    // Destruction; getShip sets the base rule (baseDie), which a type may replace.
    std::function<void()> die;

    // Base operations: location and rotation (ship.cpp).
    engine::Vec2 getLoc() const;
    // Moves the ship and what follows it: health bar, exhaust, shield-hit, explosion and
    // shockwave props, and for the player's ship the battle screen's direction indicator.
    void setLoc(double x, double y);
    // Degrees, not normalised.
    double getRot() const;
    // Sets the rotation, then re-places the health bar.
    void setRot(double degrees);
    // Draw callback of the health bar: grey caps, shields in blue above, hull in red below.
    void drawHealthBar(engine::Pen& pen) const;
    // Places the health bar 50 units below the lowest corner of the turned ship's box.
    void renderHealthBar();
    // distanceToPcShip and angleToPcShip from the current locations (enemies only).
    void setAiInformation();

    // Base operations: damage and effects (damage.cpp).
    void baseDie();
    void regenShields();
    void displayShieldHit();
    void fadeShieldHit();
    void displayShockwave();
    void explode();

    // Base operations: firing (shots.cpp).
    Shot getShot(const Weapon& weapon, Ship& target);
    // Fires at most one shot this call: when the weapon is ready and the target is in its cone.
    void standardAttack(double currentTime, const Weapon& weapon, Ship& target);
    // Moves every shot one frame toward its target, lands hits and removes spent shots.
    void resolveAttacks();
};

// A type constructor completes the base record of its type.
using TypeConstructor = std::function<void(Ship& ship)>;

// Type constructors by ship type or turret id.
extern model::Registry<TypeConstructor> shipTypes;

// Registers the constructor of a ship type or turret id (the ship modules' loads).
void registerShipType(std::string_view id, TypeConstructor constructor);

// The base record completed by the constructor registered under `id`. An id without one is
// logged and gives the base record alone.
std::shared_ptr<Ship> getShip(std::string_view id);

}  // namespace ships
