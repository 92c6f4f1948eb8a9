#pragma once
// Portraits that the star systems' dialogs share.
#include "crewPortraits.h"
#include "gameState.h"
#include "model/dialogBuilder.h"

namespace model::dialog {

// Clarence as the crew list shows him at the moment of asking: with his goat until Francis is
// lost at the Grove, without it after.
inline PortraitChoice clarencePortrait() {
    return [] { return crewPortrait(crewPortraits::portraitFrame("clarence", gameState)); };
}

}  // namespace model::dialog
