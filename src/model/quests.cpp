/*
 * Builds the quests and their log texts. A quest is made by quest(), which packs both versions of
 * the text and a test of the quest's complete flag into getLogEntry, so progress shows when the
 * entry is asked for, not when the Quest is built. allQuests() gives the order of the log as ids,
 * and byId() turns an id back into a newly built Quest.
 */
#include "model/quests.h"

#include <map>

#include "engine/Log.h"
#include "gameState.h"
#include "model/textBlocks.h"

namespace model::quests {
namespace {

// A quest whose log shows the first text until its `complete` flag is set, then the second.
Quest quest(std::string id, std::string name, std::string beforeComplete,
            std::string afterComplete, bool (*isComplete)()) {
    // Built before name is moved from below. Both texts start with it, so repairs reads "The Ship
    // Needs Repairs", a blank line, then the paragraphs.
    std::string title = name + "\n\n";
    // The closure owns copies of both texts, so a Quest may outlive this call. isComplete is a
    // plain function pointer, which means the lambdas passed in must capture nothing.
    return {std::move(id), std::move(name),
            [isComplete, before = title + beforeComplete, after = title + afterComplete] {
                return isComplete() ? after : before;
            }};
}

// Shared by both versions of theBeginning's text, which differ only in their last paragraph.
constexpr std::string_view theOldShip =
    "The colony of Artemis has a starship again: the old captain's yacht of the Artemis, dug "
    "out of a buried hangar by the resistance. She is long past her best years and in poor "
    "repair. Half of her systems do not work and the other half are held together with tape, "
    "but she flies, and she is ours.";
constexpr std::string_view theCrew =
    "You have been given command. Oleg, the colony's best pilot, sits at the helm, and Charlie "
    "looks after the ship's weapons. Both are old friends from the days of the resistance.";

}  // namespace

Quest theBeginning() {
    return quest("theBeginning", "The Beginning",
                 paragraphs({theOldShip, theCrew,
                             "The Proctor has promised to send the coordinates of a place "
                             "where the ship can be put right. Hail the colony and wait for "
                             "them."}),
                 paragraphs({theOldShip, theCrew,
                             "The Proctor has sent the coordinates of Cursa, a scrap world "
                             "where the wrecks of countless ships lie abandoned. The star now "
                             "shows on the star map."}),
                 [] { return bool(gameState.quests.theBeginning.complete); });
}

Quest repairs() {
    return quest("repairs", "The Ship Needs Repairs",
                 paragraphs({
                     "The ship will not last long as it is. The Proctor believes the parts "
                     "needed for the repairs can be salvaged from the wrecks at Cursa.",
                     "Worse, the ship has no star map. Without coordinates there is no way "
                     "to find any star beyond the few the colony already knows.",
                     "With luck, one of the wrecks at Cursa still holds a working star map "
                     "that can be copied into the ship's computer.",
                 }),
                 paragraphs({
                     "An engineer named Clarence has joined the crew at Cursa, together with "
                     "his goat, Francis. He knows how to make the repairs the ship needs.",
                     "The Llaxon are now our enemies. Clarence was forced to build weapons "
                     "for them, and before he escaped he sabotaged every one of them.",
                 }),
                 [] { return bool(gameState.quests.repairs.complete); });
}

const util::ArrayList<std::string>& allQuests() {
    // Filled once, on the first call; later calls return the same list. The order of the add calls
    // sets the positions: repairs is 1 and theBeginning 2.
    static const util::ArrayList<std::string> ids = [] {
        auto list = util::getArrayList<std::string>();
        list.add("repairs");
        list.add("theBeginning");
        return list;
    }();
    return ids;
}

std::optional<Quest> byId(std::string_view id) {
    // Kept apart from allQuests(): a quest listed there also needs an entry here, or looking up
    // its id logs an error and gives nothing. The keys view string literals, which live as long as
    // the program.
    static const std::map<std::string_view, Quest (*)()> constructors{
        {"theBeginning", theBeginning},
        {"repairs", repairs},
    };
    auto found = constructors.find(id);
    if (found == constructors.end()) {
        engine::logError("unknown quest: " + std::string(id));
        return std::nullopt;
    }
    return found->second();
}

}  // namespace model::quests
