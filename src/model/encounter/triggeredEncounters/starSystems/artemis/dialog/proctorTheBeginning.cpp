// The first hail at the colony: the ship's report and the Proctor's plan, which sends the ship to
// Cursa. Later hails before Clarence joins open with a plain greeting and skip the report.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "gameState.h"
#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores a dialog that serves both the first hail and the repeats before Clarence joins, choosing
// between them by the repairs quest's started flag. On the first hail the opening is long and the
// chain needsRepairs to needsRepairs3 is on offer; on later ones the greeting is short and the
// condition on needsRepairs is false. The options nextSteps and howAreThings carry no condition,
// so the captain can ask for the plan again. beforeClarence sets the flag once the dialog has
// ended, so the answer does not change in the middle of the first talk.
void registerProctorTheBeginning() {
    // Reads gameState each time it is called. A plain bool taken here would keep the value from
    // registration and could not follow the quest. It is copied into the opening's lambda and into
    // the condition, which may be called after this function has returned, when a reference to the
    // local would dangle.
    const auto firstHail = [] { return !gameState.quests.repairs.started; };
    // Only needsRepairs needs the condition, because its two follow-ups hang from it as a chain.
    // The terminal option bye requires nextSteps to have been selected, so the captain has been
    // told of Cursa before beforeClarence reveals it on the map.
    registerDefinition({
        .id = "proctorTheBeginning",
        .portrait = characterPortrait("proctor.png"),
        .speakers = {{"needsRepairs", crewPortrait("oleg.png")},
                     {"needsRepairs2", crewPortrait("charlie.png")}},
        .opening = [firstHail] {
            // With started false this returns the long greeting; after beforeClarence has set it
            // to true, it returns the single word.
            return firstHail()
                       ? std::string(
                             "Captain! Thank the stars, you made it off the ground in one piece. "
                             "Half the colony was on the rooftops watching you climb.\n\n"
                             "Now tell me honestly: how is she? Will that old ship carry you "
                             "where we need you to go?")
                       : std::string("Captain.");
        },
        .terminalOptions = {"bye"},
        .options = {
            {.name = "needsRepairs", .condition = firstHail,
             .question = "Oleg has the full report. Oleg?",
             .response = "Where to begin... The engines are worn to the bone. The navigation "
                         "computer can't see past the nearest few stars. And the reactor hasn't "
                         "the power to run half of what we carry."},
            {.name = "needsRepairs2", .parent = "needsRepairs", .question = CONTINUE,
             .response = "The weapons work, I'll give her that. But the good ones, the ones that "
                         "would actually frighten somebody, want more power than that reactor "
                         "will ever give them."},
            {.name = "needsRepairs3", .parent = "needsRepairs2", .question = CONTINUE,
             .response = "Then she can be mended. That ship was built to last, Captain, and so "
                         "were we. Find what she needs, and the colony will help you fit it."},
            {.name = "nextSteps", .question = "What would you have us do, Proctor?",
             .response = "Find the others. The Artemis never flew alone; there may be other human "
                         "colonies out there.\n\n"
                         "Begin with Cursa, a scrap world where ships have gone to die for "
                         "centuries. You may find parts there, perhaps even a star map. I am "
                         "sending its coordinates to your navigation computer now."},
            {.name = "howAreThings", .question = "How are things in the colony?",
             .response = "Hard, as they have always been. The fields are slow to recover, the "
                         "machines break faster than we can mend them, and every month the "
                         "stores are a little emptier.\n\n"
                         "Nothing has changed, Captain. That is rather the problem."},
            {.name = "bye", .wasSelected = "nextSteps",
             .question = "We'll be on our way. I'll call when there's news.",
             .response = "Go with our hopes, Captain. All of them."},
        }});
}

}  // namespace model::dialog
