// PLACEHOLDER until the combat mechanics land: these bodies only keep the game linking. The
// damage model replaces this file whole (hits, shields, sparks, shockwaves, explosions, shake).
#include "battle/battle.h"
#include "engine/Prop.h"

namespace ships {

void Ship::baseDie() {
    dead = true;
    if (prop) prop->setVisible(false);
}
void Ship::regenShields() {}
void Ship::displayShieldHit() {}
void Ship::fadeShieldHit() {}
void Ship::displayShockwave() {}
void Ship::explode() {}

}  // namespace ships

namespace battle {

HitDamagePool makeHitDamagePool() { return {}; }

}  // namespace battle
