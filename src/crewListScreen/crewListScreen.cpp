/*
 * Lays out the crew grid and connects each portrait to its crew id. The portraits come from
 * crewGrid and exist for members aboard, while the outlines run over all slots, so an absent
 * member shows as an empty frame. The id registered with a portrait is the name that onListClick
 * later stores as the member to view.
 */
#include "crewListScreen/crewListScreen.h"

#include <vector>

#include "bannerLayout.h"
#include "crewPortraits.h"
#include "engine/Prop.h"
#include "frontController.h"
#include "gameState.h"
#include "textLookup/textLookup.h"

CrewListScreen::CrewListScreen() : Screen(std::string(frontController::CREW_LIST_SCREEN)) {}

namespace crewListScreen {

void load() { screens::installNew<CrewListScreen>(); }

CrewListScreen* entry() { return screens::instance<CrewListScreen>().get(); }

}  // namespace crewListScreen

void CrewListScreen::display() {
    // Other screens size the same frames differently.
    const bool portraits = crewPortraits::sizePortraitFrames(
        {"oleg.png", "charlie.png", "clarenceWithGoat.png", "clarenceWithoutGoat.png",
         "jarvis.png", "frank.png", "yepp.png"});

    const bannerLayout::Banner banner = bannerLayout::buildBanner(
        *this, textLookup::crewListScreen.title, {.button = bannerLayout::BannerButton::back});
    engine::Layer& layer = *banner.screenLayer;
    screenUtil::ClickablePropList& crew = addClickablePropList("clickablePropList", banner.screenLayer);

    // If the atlas is missing, the page still shows its outlines and a working Back button.
    if (portraits) {
        for (const crewPortraits::GridEntry& member : crewPortraits::crewGrid(gameState, yOffset)) {
            auto portrait =
                crewPortraits::addPortrait(layer, member.frame, member.centre.x, member.centre.y);
            // The id must stay the plain crew id, since the details screen looks the member up by
            // it.
            crew.addClickableProp(member.crewId, portrait);
            props[member.crewId + "Prop"] = portrait;
        }
    }
    for (int slot = 0; slot < int(crewPortraits::CREW_IDS.size()); ++slot) {
        const engine::Vec2 centre = crewPortraits::slotCentre(slot, yOffset);
        crewPortraits::addOutline(layer, centre.x, centre.y);
    }

    installInput();
}
