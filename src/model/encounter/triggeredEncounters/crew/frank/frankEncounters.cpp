/*
 * Maps the encounter speakWithFrank to a crewTalk that opens the dialog frankDefault for frank.
 */
#include "model/encounter/triggeredEncounters/crew/frank/frankEncounters.h"

#include "model/encounter.h"
#include "model/encounter/crewTalk.h"

namespace model::encounter {

void registerFrankEncounters() {
    registerScript("speakWithFrank", [] { return crewTalk("frank", "frankDefault"); });
}

}  // namespace model::encounter
