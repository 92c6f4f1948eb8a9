/*
 * Maps the encounter speakWithYepp to a crewTalk that opens the dialog yeppDefault for yepp.
 */
#include "model/encounter/triggeredEncounters/crew/yepp/yeppEncounters.h"

#include "model/encounter.h"
#include "model/encounter/crewTalk.h"

namespace model::encounter {

void registerYeppEncounters() {
    registerScript("speakWithYepp", [] { return crewTalk("yepp", "yeppDefault"); });
}

}  // namespace model::encounter
