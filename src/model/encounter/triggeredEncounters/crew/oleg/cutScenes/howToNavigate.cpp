/*
 * Supplies the navigation tutorial as four images with ten captions, registered as plain data. Two
 * scripts play it by id: showHowToNavigateCutScene after a talk with Oleg, and
 * showHowToNavigateCutSceneForIntro during a new game's opening.
 */
#include "model/encounter/triggeredEncounters/crew/oleg/cutScenes/howToNavigate.h"

#include "model/cutScenes.h"
#include "textureUtil.h"

namespace model::cutScenes {

void registerHowToNavigate() {
    // Because both scripts use the same id, a change to it must be made in each, and the captions
    // have to suit a first-time player as well as one asking again. The limit of four saved games
    // and the place of the Menu button are written out as text and do not follow the code.
    registerDefinition({
        .id = "howToNavigate",
        .imageSet = textureUtil::TUTORIAL,
        .scenes = {
            {.image = "navigation.png",
             .captions = {"The star map shows every star system we know of.",
                          "New systems appear on the map as we learn where they are.",
                          "Our ship is always shown beside the system where we are."}},
            {.image = "pinchTutorial.png",
             .captions = {"Pinch with two fingers to zoom the map in and out."}},
            {.image = "goToStar.png",
             .captions = {"Tap a star to fly there; tap the star we are at to enter its system."}},
            {.image = "goToMenu.png",
             .captions = {"Tap Menu at the top right of the star map to open the ship's menu.",
                          "From the menu you look after the ship, the crew and your journey.",
                          "Loadout: choose the weapon and systems that the ship's energy powers.",
                          "Crew: see who is aboard, read about them and talk with them.",
                          "Save and Load: keep up to four games and return to any of them."}},
        }});
}

}  // namespace model::cutScenes
