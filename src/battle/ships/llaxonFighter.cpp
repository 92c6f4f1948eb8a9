// The Llaxon fighter: fast passes at the player with a short, narrow gun. Its weapon backfires
// now and then (2 in 100 firing chances): the engineer who built it for the Llaxon saw to that.
#include "audioUtil.h"
#include "battle/battle.h"
#include "battle/damage.h"
#include "battle/shots.h"
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"
#include "battle/targeting.h"
#include "engine/Prop.h"
#include "engine/Random.h"
#include "util.h"

namespace ships {

namespace {


constexpr double sweepCatchUpDistance = 3000;
constexpr int sweepAimSpread = 5;        // degrees either side of the bearing
constexpr double sweepLength = 2000;
constexpr int sweepLengthSpread = 200;
constexpr int backfireChance = 2;        // in 100 firing chances
constexpr double backfireDamage = 1000;

// Closes in nose-first, then flies straight passes aimed near where the player was when each
// began.
void sweepPattern(Ship& ship) {
    auto& random = engine::random();
    if (ship.distanceToPcShip > sweepCatchUpDistance) {
        ship.inSweep = false;
        ship.moveAngle = ship.angleToPcShip;
        facePlayerLoosely(ship);
    } else if (!ship.inSweep.value_or(false)) {
        ship.inSweep = true;
        const double aim =
            ship.angleToPcShip + double(random.intInRange(-sweepAimSpread, sweepAimSpread));
        ship.rotateAngle = aim;
        ship.moveAngle = aim;
        const engine::Vec2 at = ship.getLoc();
        ship.sweepStartX = at.x;
        ship.sweepStartY = at.y;
        ship.sweetDistance =
            sweepLength + double(random.intInRange(-sweepLengthSpread, sweepLengthSpread));
    } else {
        const engine::Vec2 at = ship.getLoc();
        if (util::distanceBetweenPoints(*ship.sweepStartX, *ship.sweepStartY, at.x, at.y) >=
            *ship.sweetDistance) {
            ship.inSweep = false;
        }
    }
}

// Fires like standardAttack, but without its checks of the player's ship and the enemies left,
// and a firing chance may backfire on the fighter itself instead.
void llaxonAttack(Ship& ship, double currentTime, const Weapon& gun, Ship& target) {
    if (!(currentTime - ship.lastShotTime > gun.rateOfFire)) return;
    if (!battle::isInWeaponCone(ship, gun, target)) return;
    if (engine::random().intInRange(1, 100) <= backfireChance) {
        ship.backfire = true;
        battle::applyAttackDamage(ship.attackModifier, backfireDamage, backfireDamage, ship);
        ship.backfire = false;
    } else {
        battle::launchShot(ship, gun, target, currentTime);
    }
    ship.lastShotTime = currentTime;
}

// The base destruction, but the player's target moves on in list order, and a fighter that
// destroyed itself moves it only when it was the target.
void llaxonDie(Ship& ship) {
    ship.dead = true;
    if (ship.prop) ship.prop->setVisible(false);
    if (ship.healthBarProp) ship.healthBarProp->setVisible(false);
    if (ship.shieldHitProp) ship.shieldHitProp->setVisible(false);
    battle::removeAllShots(ship);
    ship.displayShockwave();
    ship.explode();
    audioUtil::playSound("explode");
    if (!ship.backfire.value_or(false) || ship.enemyIndex == battle::currentBattle->attackTarget) {
        battle::targetNextShip(true);
    }
}

}  // namespace

void llaxonFighter(Ship& ship) {
    buildEnemy(ship, LLAXON_FIGHTER);
    ship.ai = [&ship] { sweepPattern(ship); };
    const Weapon& gun = *shipTypeRow(LLAXON_FIGHTER)->weapon;  // rows are static
    ship.attack = [&ship, &gun](double currentTime) {
        llaxonAttack(ship, currentTime, gun, battlePcShip());
    };
    ship.die = [&ship] { llaxonDie(ship); };
}

namespace llaxonFighterModule {
void load() { registerShipType(LLAXON_FIGHTER, llaxonFighter); }
}  // namespace llaxonFighterModule

}  // namespace ships
