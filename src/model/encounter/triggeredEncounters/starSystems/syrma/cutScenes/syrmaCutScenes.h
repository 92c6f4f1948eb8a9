#pragma once
// Syrma's cut scene, in the module named after it: Charlie takes Jarvis aside for a talk that
// nobody else hears (one caption, no image).

namespace model::cutScenes {

void registerCharlieTalksToJarvis();

inline void registerSyrmaCutScenes() {
    registerCharlieTalksToJarvis();
}

}  // namespace model::cutScenes
