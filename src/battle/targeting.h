#pragma once
// The player's target: the enemy at attackTarget of the current Battle. Only live targetable
// enemies can be chosen, so destroyers and the hive are skipped and their turrets are chosen one
// by one. Every frame the reticle frames the target and the direction indicator, a long needle
// through the player's ship, points at it while it is off the view and for a moment after
// every change of target.
namespace battle {

// How long the direction indicator shows after a change of target, in seconds.
inline constexpr double directionIndicatorShowTime = 0.3;

// The next (forward) or previous live targetable enemy in list order, wrapping round; with none
// left it only hides the reticle.
void targetNextShip(bool forward);
// The live targetable enemy nearest to the player's ship (the earlier one on a tie); with none
// left it only hides the reticle.
void targetClosestShip();
// Puts the reticle on the target, scaled to frame it with 1% to spare.
void moveReticle();
// Turns the direction indicator toward the target; shows it for a moment after a change of
// target, and otherwise while the target lies outside the view of the current zoom step.
void pointDirectionIndicator();

}  // namespace battle
