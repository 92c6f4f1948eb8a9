/*
 * Defines the talk that closes the move of Castor I. hailCastorI runs it right after the cut scene
 * and after revealing Heron, in the same script. The options lead the player to the Malvar's
 * reward before letting them go, and the talk itself changes no state.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/castor/dialog/castorDialogs.h"

namespace model::dialog {

// The first warm days on Castor I, and the Malvar's promise kept.
void registerPlanetHasBeenMoved() {
    // The order is kept by wasSelected: good opens meditation and coordinates, and coordinates
    // opens bye, the only ending. The shortest way out therefore passes through good and
    // coordinates, so the player can't leave without being told of Heron. Dropping the link on bye
    // would let them miss why a new star is on the map. The subject of meditation is optional.
    registerDefinition({
        .id = "planetHasBeenMoved",
        .portrait = characterPortrait("malvarWithoutCoat.png"),
        .speakers = {{"thankYou", crewPortrait("oleg.png")},
                     {"thankYou2", crewPortrait("charlie.png")}},
        .opening = "Captain, look at us! No coats! For the first time in a hundred years we can "
                   "stand outside and feel the sun on our skin.\n\n"
                   "The ice is melting in the valleys. We can hear the rivers again.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "good", .question = "I'm glad for you. All of you.",
             .response = "This is your doing, Captain, as much as the Ungiri's. The Malvar have "
                         "long memories, and we will remember humanity as our friends, for as "
                         "long as there are Malvar to remember."},
            {.name = "meditation", .wasSelected = "good",
             .question = "Does this mean your meditation is over?",
             .response = "Not yet. There is still much to think about.\n\n"
                         "Though we confess that thinking is hard in this warmth. Most of us "
                         "would rather lie in the sun."},
            {.name = "coordinates", .wasSelected = "good",
             .question = "You promised us the location of a human colony.",
             .response = "And we keep our promises. Our records hold one human outpost, only "
                         "one, at a star called Heron. We have placed it on your star map."},
            {.name = "thankYou", .parent = "coordinates", .question = CONTINUE,
             .response = "Thank you. You can't know what this means to us. After all this "
                         "searching, there is hope again."},
            {.name = "thankYou2", .parent = "thankYou", .question = CONTINUE,
             .response = "And we won't forget this either. If the Malvar ever need a friend, "
                         "they know where to find us."},
            {.name = "bye", .wasSelected = "coordinates",
             .question = "Thank you. Farewell, friends.",
             .response = "Farewell, Captain. Come back and visit. It is warm here now."},
        }});
}

}  // namespace model::dialog
