#pragma once
// Jarvis's encounters.

namespace model::encounter {

// Registers speakWithJarvis, the talk.
void registerJarvisEncounters();

}  // namespace model::encounter
