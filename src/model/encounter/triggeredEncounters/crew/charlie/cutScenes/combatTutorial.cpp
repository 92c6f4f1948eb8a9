/*
 * Supplies the pictures and captions of the combat tutorial as one data definition, registered
 * under the id that playTutorial is given in Charlie's encounter script. The code only hands the
 * data over; playing it is left to the cut scene code that looks the id up.
 */
#include "model/encounter/triggeredEncounters/crew/charlie/cutScenes/combatTutorial.h"

#include "model/cutScenes.h"
#include "textureUtil.h"

namespace model::cutScenes {

void registerCombatTutorial() {
    // The id has to stay equal to the string passed to playTutorial, or the tutorial started from
    // Charlie's talk would not find these scenes. Six images carry 22 captions, 13 of them on
    // loadout.png, and their order in the lists is the teaching order: energy and weapons come
    // before the battle controls. Figures such as the 5 seconds before shields recharge or
    // strafing at half speed are plain text, so a change to those game rules has to be made here
    // by hand.
    registerDefinition({
        .id = "combatTutorial",
        .imageSet = textureUtil::TUTORIAL,
        .scenes = {
            {.image = "loadout.png",
             .captions = {"Change the loadout from the menu, or before any battle begins.",
                          "Look at the enemy you face and fit the ship to beat it.",
                          "Every item has a level, and each level costs that much energy.",
                          "The ship's energy is limited: what you fit must share it.",
                          "Weapons come in three ranges: long torpedoes, medium beams, short guns.",
                          "The farther a weapon reaches, the slower it fires and the narrower it aims.",
                          "Better engines make the ship faster and quicker to turn.",
                          "A better computer makes your shots more likely to hit.",
                          "It also makes the ship harder for the enemy to hit.",
                          "Shields take the damage of each hit before the hull does.",
                          "The part of a hit that is too heavy for the shields strikes the hull.",
                          "Higher shield levels stop more of every hit.",
                          "Shields recharge once the ship has gone 5 seconds without a hit."}},
            {.image = "battle.png",
             .captions = {"Our ship is always in the middle of the battle screen.",
                          "Its bar shows how much shield and hull we have left.",
                          "The reticle marks the target; we fire whenever it is in reach."}},
            {.image = "move.png",
             .captions = {"Touch the left wheel to set the direction the ship flies.",
                          "Touch the right wheel to set where the ship faces and fires.",
                          "The ship flies fastest forward; strafing is half as fast."}},
            {.image = "select.png",
             .captions = {"The arrows switch the target to the next or the previous enemy."}},
            {.image = "closest.png",
             .captions = {"This button targets the enemy closest to us."}},
            {.image = "zoom.png", .captions = {"The zoom button steps the view in and out."}},
        }});
}

}  // namespace model::cutScenes
