#include "model/encounter/triggeredEncounters/crew/clarence/clarenceEncounters.h"

#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/crewTalk.h"

namespace model::encounter {

namespace {

// Until the player has asked him about the repairs, Clarence's talk is about them.
engine::Task<> speakWithClarence() {
    const bool askedForRepairs = gameState.quests.repairs.gotLocations;
    co_await crewTalk("clarence", askedForRepairs ? "clarenceDefault" : "clarenceBeforeRepairs");
}

}  // namespace

void registerClarenceEncounters() { registerScript("speakWithClarence", speakWithClarence); }

}  // namespace model::encounter
