#include "model/encounter/triggeredEncounters/starSystems/hydra/dialog/hydraDialogs.h"

#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/storyPortraits.h"

namespace model::dialog {

namespace {

const Portrait CHARLIE = crewPortrait("charlie.png");

// One chain from useful to useful6. Charlie, the default, gives the replies to useful, useful5 and
// useful6; the three between are listed in speakers. Finishing the dialog doesn't land the ship,
// which fits Charlie's closing remark that the decision is the captain's.
DialogDefinition scanHydraI() {
    return {
        .id = "scanHydraI",
        .portrait = CHARLIE,
        .speakers = {{"useful2", clarencePortrait()},
                     {"useful3", crewPortrait("oleg.png")},
                     {"useful4", clarencePortrait()}},
        .opening = "Captain, the planet is riddled with radioactive minerals. The giant star "
                   "next door has been cooking its crust for a few billion years.",
        .terminalOptions = {"useful6"},
        .options = {
            {.name = "useful",
             .question = "Could any of it be useful to the ship, or the colony?",
             .response = "Maybe. I'm no geologist, though."},
            {.name = "useful2", .parent = "useful", .question = CONTINUE,
             .response = "Useful? Captain, that's lawrencium down there! Do you know how rare "
                         "that is? With a few tonnes of it I could push the reactor's power "
                         "yield right up!"},
            {.name = "useful3", .parent = "useful2", .question = CONTINUE,
             .response = "And what would all that radiation do to the ship, Clarence? And to "
                         "the crew?"},
            {.name = "useful4", .parent = "useful3", .question = CONTINUE,
             .response = "Oh, the crew would be perfectly safe. The hull wouldn't, I'm afraid: "
                         "the plating would be weakened for good. We'd lose about a tenth of "
                         "our armour."},
            {.name = "useful5", .parent = "useful4", .question = CONTINUE,
             .response = "I don't like the sound of weaker defences. But it's your call, "
                         "Captain. We land only if you say so."},
            {.name = "useful6", .parent = "useful5", .question = "Thank you, Charlie.",
             .response = "Aye, Captain."},
        }};
}

// The text takes the mining as done, so it suits only the time after the landing. Its one option
// is terminal, and Clarence speaks throughout.
DialogDefinition minedHydraI() {
    return {
        .id = "minedHydraI",
        .portrait = clarencePortrait(),
        .opening = "All done, Captain! The upgrades are in, and the reactor's putting out more "
                   "energy than ever. There's power to spare for the ship's systems.",
        .terminalOptions = {"goodWork"},
        .options = {
            {.name = "goodWork", .question = "Good work, Clarence.",
             .response = "Thank you, Captain! Just don't lean on the hull too hard."},
        }};
}

}  // namespace

void registerHydraDialogs() {
    registerDefinition(scanHydraI());
    registerDefinition(minedHydraI());
}

}  // namespace model::dialog
