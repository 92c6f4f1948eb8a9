/*
 * Walks the story content and collects a line of text for each reference that does not resolve.
 * faults() builds every registered dialog and checks it, then goes through cut scenes, planet
 * actions, travel encounters and finally the ids named by script steps; check() logs the result
 * and throws if there is any. isDefined() decides whether an id resolves, sending each kind to its
 * registry, to the disk or to an atlas. The registries must be filled before this runs, since an
 * entry not yet registered counts as undefined.
 */
#include "model/references.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "atlases.h"
#include "audioUtil.h"
#include "battle/ship.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "model/cutScenes.h"
#include "model/dialog.h"
#include "model/encounter/travelEncounters/travelEncounters.h"
#include "model/registries.h"
#include "model/starMapLocations.h"
#include "texturePack.h"

namespace model::references {

namespace {

// The frame names of an atlas, read from its descriptor; none when it cannot be read.
std::optional<std::set<std::string, std::less<>>> atlasFrames(std::string_view atlas) {
    // Nothing comes back in three cases: no atlas has this name, its descriptor file cannot be
    // read, or it does not parse. That differs from an empty set, which is a descriptor without
    // frames.
    for (const AtlasEntry& entry : atlasCatalogue) {
        if (entry.name != atlas) continue;
        const std::string file = engine::assetPath(std::string(entry.descriptorPath) + ".json");
        const std::optional<std::string> text = engine::readFile(file);
        if (!text) return std::nullopt;
        std::set<std::string, std::less<>> frames;
        try {
            for (const AtlasFrame& frame : parseAtlasDescriptor(*text, file))
                frames.insert(frame.name);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        return frames;
    }
    return std::nullopt;
}

bool hasFrame(std::string_view atlas, std::string_view frame) {
    // Descriptors do not change while the game runs; each is read once.
    static std::map<std::string, std::optional<std::set<std::string, std::less<>>>, std::less<>>
        read;
    auto found = read.find(atlas);
    // A failed read is stored too, as an empty optional, so a missing descriptor is not tried
    // again and every frame asked of that atlas counts as absent.
    if (found == read.end()) found = read.emplace(std::string(atlas), atlasFrames(atlas)).first;
    return found->second && found->second->contains(frame);
}

bool isStarSystem(std::string_view id) {
    for (const std::string_view known : starMapLocations::ids())
        if (known == id) return true;
    return false;
}

// Gathers fault lines in the order they are found. expect() adds one only for an undefined id, for
// example "travel encounters: music battle is referred to, but not defined"; report() adds its
// text unconditionally.
class Faults {
public:
    void expect(std::string_view where, Kind kind, std::string_view id) {
        if (!isDefined(kind, id))
            report(where, std::string(kindName(kind)) + " " + std::string(id) +
                              " is referred to, but not defined");
    }
    void report(std::string_view where, const std::string& what) {
        lines_.push_back(std::string(where) + ": " + what);
    }
    // Moves the lines out, so it is to be called last, once the checks are done.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

Kind portraitKind(dialog::PortraitAtlas atlas) {
    return atlas == dialog::PortraitAtlas::crew ? Kind::crewFrame : Kind::characterFrame;
}

// Checks one freshly built dialog: unique option names, links between options, and portraits. It
// changes currentOption as it goes, so the dialog passed in must not be one in use.
void checkDialog(Faults& faults, const std::string& id, dialog::Dialog& built) {
    const std::string where = "dialog " + id;
    std::set<std::string, std::less<>> names;
    // ArrayList positions run from 1 to getLength(). All names are gathered before any link is
    // checked, so an option may follow one that is added after it.
    for (std::size_t i = 1; i <= built.optionsList.getLength(); ++i) {
        const std::string& name = built.optionsList.get(i)->name;
        if (!names.insert(name).second) faults.report(where, "option " + name + " is added twice");
    }
    const auto expectOption = [&](const std::string& role, const std::string& name) {
        if (!names.contains(name))
            faults.report(where, role + " " + name + " is none of its options");
    };
    for (std::size_t i = 1; i <= built.optionsList.getLength(); ++i) {
        const dialog::DialogOption& option = *built.optionsList.get(i);
        if (option.parent) expectOption("option " + option.name + " follows", *option.parent);
        if (option.wasSelected)
            expectOption("option " + option.name + " waits for", *option.wasSelected);
    }
    // Terminal options of a dialog that completes elsewhere need not be among its own options, so
    // they are not checked.
    if (!built.completesElsewhere) {
        for (const std::string& terminal : built.terminalOptions)
            expectOption("terminal option", terminal);
    }
    // Asked before the loop touches currentOption, so this is the portrait the dialog starts with.
    const dialog::Portrait opening = built.getPortrait();
    faults.expect(where, portraitKind(opening.atlas), opening.frame);
    for (const std::string& speaker : built.speakerOptions) {
        expectOption("speaker option", speaker);
        built.currentOption = speaker;
        const dialog::Portrait portrait = built.getPortrait();
        faults.expect(where + " option " + speaker, portraitKind(portrait.atlas), portrait.frame);
    }
}

void checkCutScene(Faults& faults, const std::string& id) {
    const cutScenes::CutSceneDefinition* definition = cutScenes::definition(id);
    // A cut scene registered without a definition has no scenes to read here and yields no fault.
    if (!definition) return;
    const std::string where = "cut scene " + id;
    for (const cutScenes::Scene& scene : definition->scenes) {
        if (scene.captions.empty()) faults.report(where, "a scene has no caption");
        if (!scene.image) continue;
        if (!definition->imageSet) {
            faults.report(where, "image " + *scene.image + " without an image set");
        } else if (!hasFrame(*definition->imageSet, *scene.image)) {
            faults.report(where, "image " + *scene.image + " is no frame of the " +
                                     std::string(*definition->imageSet) + " set");
        }
    }
}

void checkPlanetActions(Faults& faults) {
    for (const std::string_view system : starMapLocations::ids()) {
        const std::optional<starMapLocations::StarMapLocation> location =
            starMapLocations::byId(system);
        if (!location) continue;
        for (const auto& [planetId, planet] : location->planets) {
            for (const auto* rule : {&planet.action1, &planet.action2}) {
                // An unset rule is skipped, as calling an empty std::function throws. A rule that
                // is set may still give no action, which is no fault either.
                if (!*rule) continue;
                if (const auto action = (*rule)())
                    faults.expect("planet " + planetId, Kind::encounter, action->encounterId);
            }
        }
    }
}

void checkTravelEncounters(Faults& faults) {
    const auto named = encounter::travelEncounters::storyReferences();
    const std::string where = "travel encounters";
    for (const std::string_view id : named.music) faults.expect(where, Kind::music, id);
    for (const std::string_view id : named.dialogs) faults.expect(where, Kind::dialog, id);
    for (const std::string_view id : named.shipTypes) faults.expect(where, Kind::shipType, id);
    for (const std::string_view id : named.destinations) faults.expect(where, Kind::starSystem, id);
}

}  // namespace

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::dialog: return "dialog";
        case Kind::cutScene: return "cut scene";
        case Kind::encounter: return "encounter";
        case Kind::music: return "music";
        case Kind::crewFrame: return "crew portrait";
        case Kind::characterFrame: return "character portrait";
        case Kind::starSystem: return "star system";
        case Kind::shipType: return "ship type";
    }
    // Reached only by a value outside the enumerators; the switch covers all eight.
    return "reference";
}

// Uses contains() on the registries and not find(), which would log an error of its own for a
// missing id. Music counts as defined when its file exists on disk, portraits when the frame is in
// the matching atlas.
bool isDefined(Kind kind, std::string_view id) {
    switch (kind) {
        case Kind::dialog: return dialog::dialogs.contains(id);
        case Kind::cutScene: return cutScenes::cutScenes.contains(id);
        case Kind::encounter: return encounter::triggeredEncounters.contains(id);
        case Kind::music: return engine::fileExists(audioUtil::musicFile(id));
        case Kind::crewFrame: return hasFrame("crew", id);
        case Kind::characterFrame: return hasFrame("characters", id);
        case Kind::starSystem: return isStarSystem(id);
        case Kind::shipType: return ships::shipTypes.contains(id);
    }
    return false;
}

std::vector<std::string> faults() {
    Faults found;
    for (const auto& [id, construct] : dialog::dialogs) {
        const std::shared_ptr<dialog::Dialog> built = construct();
        if (!built) {
            found.report("dialog " + id, "its constructor builds nothing");
            continue;
        }
        // The registry key and the dialog's own id must agree; a mismatch is reported and the
        // dialog is still checked, under the registry key.
        if (built->functionName != id)
            found.report("dialog " + id, "builds a dialog named " + built->functionName);
        checkDialog(found, id, *built);
    }
    for (const auto& entry : cutScenes::cutScenes) checkCutScene(found, entry.first);
    checkPlanetActions(found);
    checkTravelEncounters(found);
    std::vector<std::string> lines = found.take();
    for (std::string& line : scriptFaults(scriptReferences())) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> scriptFaults(const std::vector<ScriptReference>& references) {
    std::vector<std::string> lines;
    for (const ScriptReference& named : references) {
        if (!isDefined(named.kind, named.id))
            lines.push_back(std::string(named.where) + ": " + std::string(kindName(named.kind)) +
                            " " + std::string(named.id) + " is named by a step, but not defined");
    }
    return lines;
}

void check() {
    const std::vector<std::string> found = faults();
    // Every fault is logged before the throw, since the exception carries only the first one.
    for (const std::string& fault : found) engine::logError(fault);
    if (!found.empty()) throw std::logic_error(found.front());
}

}  // namespace model::references
