/*
 * Defines the first half of the scan of Lilepus; the script scanLepusII follows it with
 * talkToMommy, where she speaks for herself.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/lepus/dialog/lepusDialogs.h"

namespace model::dialog {

// Charlie's scan of the smaller planet, which does not care for it.
void registerScanLepusII() {
    // The speakers entry gives the reply to bye to Lilepus; without it her protest would appear
    // under Charlie's portrait.
    registerDefinition({
        .id = "scanLepusII",
        .portrait = crewPortrait("charlie.png"),
        .speakers = {{"bye", characterPortrait("lilepus.png")}},
        .opening = "Captain, look at these readings! I've never seen a planet this rich in "
                   "minerals. Every rare element we know of, all the way down to the core.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "bye", .question = CONTINUE,
             .response = "Hey! Stop that! That tickles, and it's rude!"},
        }});
}

}  // namespace model::dialog
