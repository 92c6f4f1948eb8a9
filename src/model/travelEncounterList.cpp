/*
 * Holds the list and walks it until an entry returns true; an empty entry is skipped, because
 * calling an empty std::function would throw.
 */
#include "model/travelEncounterList.h"

#include "audioUtil.h"

namespace model::encounter {

namespace travelEncounters {
util::ArrayList<TravelEncounter> encounters;
}  // namespace travelEncounters

bool getTravelEncounter() {
    for (const TravelEncounter& encounter : travelEncounters::encounters) {
        if (encounter && encounter()) {
            audioUtil::playMusic("encounter");
            return true;
        }
    }
    return false;
}

}  // namespace model::encounter
