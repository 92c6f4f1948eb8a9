#pragma once
// The process itself: reclaiming dropped objects and ending the run.

namespace engine {

// Reclaims every object that nothing references any longer. Everything the game holds is
// reference counted and freed the moment its last owner lets go, so there is never anything
// left to reclaim: the screen dispatcher calls this where a collecting runtime would collect.
inline void collectGarbage() {}

// Ends the process at once with `status`: flushes the log, closes the audio device and the
// platform, and exits without running any further destructors, so that no object outlives the
// platform it was made on. Saved games are written atomically, so nothing is lost.
[[noreturn]] void endProcess(int status = 0);

}  // namespace engine
