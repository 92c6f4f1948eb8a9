#pragma once
// The encounters outside the story that start the game: the splash cards, the hand-over to the
// start screen, and a rerun of the last battle.

namespace model::encounter {

// The splash sequence's timing, in seconds.
inline constexpr double fadeTime = 0.5;      // each fade in and each fade out
inline constexpr double splashMinTime = 2;   // how long a card holds at full brightness
inline constexpr double timeBetween = 0.5;   // the dark gap after each card

// Registers splashScreen, startGame and restartBattle.
void registerStartUpEncounters();

}  // namespace model::encounter
