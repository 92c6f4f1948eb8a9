#pragma once
// The test encounters: each fits the ship with every item and runs one battle against a fixed
// group of one enemy kind, then returns to the start screen. Nothing in the game triggers them;
// they let each enemy be fought without playing the story.
#include <string_view>
#include <vector>

#include "collections.h"

namespace model {

// The full test loadout: energy 20, every weapon and every engines, computer and shields level
// owned, the four level-1 items equipped. Writes only those fields of gameState, whose nested
// records newGameState has made.
void setupTestShip();

}  // namespace model

namespace model::encounter {

struct TestEncounter {
    std::string_view id;
    std::vector<std::string_view> enemies;  // ship type ids of `ships`, in the order added
};

// The seven test encounters in registration order.
const util::ArrayList<TestEncounter>& testEncounters();

// Registers the seven test encounters in `triggeredEncounters`.
void registerTestEncounters();

}  // namespace model::encounter
