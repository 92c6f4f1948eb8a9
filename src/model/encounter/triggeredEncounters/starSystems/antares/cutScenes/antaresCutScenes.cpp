/*
 * Builds the two cut scenes of the Magistrate's audience, each a single scene of captions, and
 * registers them under the ids that the hail script plays.
 */
#include "model/encounter/triggeredEncounters/starSystems/antares/cutScenes/antaresCutScenes.h"

namespace model::cutScenes {

std::vector<CutSceneDefinition> antaresCutScenes() {
    // The first fills the gap between meetMagistrate and magistrateAfterAskingForHelp, the second
    // the week before magistrateLeaving.
    return {
        {.id = "speakWithMagistrate",
         .scenes = {{.captions = {
                         "You tell the Magistrate the whole story of Artemis and your journey.",
                         "Only Yepp goes unmentioned: Frank wants him hidden in the hold for now.",
                     }}}},
        {.id = "antaresShoreLeave",
         .scenes = {{.captions = {
                         "Antares welcomes you warmly, with soldiers lining the landing field.",
                         "For a week you rest under the domes: hot baths, real beds, good food.",
                         "For the first time since leaving Artemis, the crew feel truly safe.",
                         "Then, with cheers and full holds, the colony sends you home to Artemis.",
                     }}}},
    };
}

void registerAntaresCutScenes() {
    // The reference is non-const so that std::move can really give the definition away; a const
    // one could not be moved from.
    for (CutSceneDefinition& definition : antaresCutScenes())
        registerDefinition(std::move(definition));
}

}  // namespace model::cutScenes
