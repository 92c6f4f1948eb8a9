#pragma once
// The travel-encounter check of a trip: the ordered list of travel encounters and the one call
// the star map's trip makes at its check point. The story's travel encounters add themselves to
// the list at start-up, in the order that decides which one wins; with none added, no trip is
// ever interrupted.
#include <functional>

#include "collections.h"

namespace model::encounter {

// Tests its condition; when it holds, starts the encounter's own task and returns true.
using TravelEncounter = std::function<bool()>;

namespace travelEncounters {
// Tried in list order.
extern util::ArrayList<TravelEncounter> encounters;
}  // namespace travelEncounters

// Calls the encounters in list order; at the first that fires, plays the "encounter" music and
// returns true without calling the rest. False when none fires.
bool getTravelEncounter();

}  // namespace model::encounter
