#include "model/encounter/triggeredEncounters/crew/jarvis/jarvisEncounters.h"

#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/crewTalk.h"

namespace model::encounter {

namespace {

// Until he has given the coordinates of the human colony, Jarvis's talk can lead to them.
engine::Task<> speakWithJarvis() {
    const bool gaveCoordinates = gameState.quests.jarvisCoordinates.gaveResortCoordinates;
    co_await crewTalk("jarvis", gaveCoordinates ? "jarvisDefault" : "jarvisResortCoordinates");
}

}  // namespace

void registerJarvisEncounters() { registerScript("speakWithJarvis", speakWithJarvis); }

}  // namespace model::encounter
