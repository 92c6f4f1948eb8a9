#pragma once
// A double-click acts once. A player who double-clicks out of habit would otherwise have the
// second click land, unseen, on whatever the first one put under the pointer: the next option
// of a dialog, Oleg's details behind the menu's Crew, a save slot behind the menu's Save.
//
// So a press that comes within DOUBLE_CLICK_INTERVAL of the press before it, at about the same
// place (DOUBLE_CLICK_RADIUS window pixels) with no move away between them, does nothing, nor
// does its release (nor its position: a battle wheel is not steered), when the screen or its
// hit lists changed since that earlier press. A deliberate second press after the interval, or
// after the pointer or finger went elsewhere, acts as ever. Mouse and touch alike: every
// screen's input goes through here (installInput sets the engine's press filter), and the
// dispatcher and the lists tell it of each change.
namespace doubleClick {

// Seconds from the press that changed the screen (the desktop's usual double-click time).
inline constexpr double DOUBLE_CLICK_INTERVAL = 0.45;
// Window pixels the second press may lie from the first, or the pointer stray between them.
inline constexpr double DOUBLE_CLICK_RADIUS = 12;

// What lies under the pointer changed: another screen, or new hit lists on this one.
void changed();

// Input routing. The pointer or finger is at window pixel (x, y).
void pointerAt(double x, double y);
// A press at window pixel (x, y): false when it is to do nothing; otherwise it is the press
// that later ones are measured from. `everyPressCounts` for a screen on which a quick second
// press is meant (cut-scene captions).
bool passesPress(double x, double y, bool everyPressCounts);

// Whether a press at (x, y) now would do nothing (tests that mean a deliberate press wait it out).
bool wouldHoldBack(double x, double y);

// Forgets every press (the dispatcher's module load).
void reset();

}  // namespace doubleClick
