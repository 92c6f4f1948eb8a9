#pragma once
// The travel encounters: what can interrupt a trip on the star map at its check point. Eight story
// encounters, each tied to a stage of the story, then a random encounter with a fleet sized by the
// ship's energy; the first whose condition holds runs (the list's order decides). Each one that
// fires shakes and darkens the map, holds its dialogs, may fight, may write flags and turn the
// ship to a new destination, and dispatches the star map, where the trip resumes.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Tasks.h"

namespace engine {
class CameraFitter;
class Layer;
}  // namespace engine

namespace model::encounter::travelEncounters {

// The entries, in list order. Each tests its condition; when it holds, starts its task and
// returns true; otherwise returns false and does nothing.
bool firstPirateEncounter();
bool llaxonAttackArtemis();
bool pirateDestroyerEncounter();
bool leavingArtemisWithoutKillingLlaxon();
bool antsAttackTheGrove();
bool leavingTheGroveBeforeKillingAnts();
bool leaveTheGroveWithoutRepairs();
bool leavingArtemisAtEnd();
bool randomEncounter();

// What the story entries name: their tracks, dialogs, enemy ship types and new destinations.
struct StoryReferences {
    std::vector<std::string_view> music;
    std::vector<std::string_view> dialogs;
    std::vector<std::string_view> shipTypes;
    std::vector<std::string_view> destinations;
};
StoryReferences storyReferences();

// The module load: fills `encounters` (model/travelEncounterList.h) with the entries above, in
// that order.
void load();

// What the shake works on: the map's fitter, its size in map units and its layer.
struct ShakeView {
    std::shared_ptr<engine::CameraFitter> fitter;
    double width = 0;
    double height = 0;
    std::shared_ptr<engine::Layer> mapLayer;
};

// Shakes the view around (travelingX, travelingY): 40 jolts of up to 20 map units on each axis,
// each held a little over 0.02 s, then darkens the whole map with a black rectangle at priority
// 10000 whose opacity grows by 0.05 x the seconds since the darkening began, every frame, up to 1.
// The rectangle stays until the map is destroyed. Only inside a task.
engine::Task<> shakeStarMap(ShakeView view);
// The same on the star map screen, which must be displayed.
engine::Task<> shakeStarMap();

// The random encounter's enemies and the fleet each sends for a ship's total energy (ship type
// ids in the order passed to the battle; energies other than 4 to 7 send the largest fleet).
enum class RandomEnemy { llaxon = 1, pirates = 2, takataka = 3 };
std::vector<std::string_view> randomFleet(RandomEnemy enemy, std::optional<int> shipTotalEnergy);

}  // namespace model::encounter::travelEncounters
