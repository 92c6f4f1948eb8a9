/*
 * Finds star systems by id through one table of constructors, so a record is built only for the id
 * that matches.
 */
#include "model/starMapLocations.h"

#include <array>
#include <utility>

#include "engine/Log.h"

namespace model::starMapLocations {
namespace {

// Table order is the order ids() returns. The size must equal the number of entries, as spare
// slots would hold null constructors.
constexpr std::array<std::pair<std::string_view, StarMapLocation (*)()>, 12> constructors{{
    {"artemis", artemis},
    {"cursa", cursa},
    {"vulpecula", vulpecula},
    {"pollux", pollux},
    {"chara", chara},
    {"alya", alya},
    {"hydra", hydra},
    {"lepus", lepus},
    {"syrma", syrma},
    {"castor", castor},
    {"heron", heron},
    {"antares", antares},
}};

}  // namespace

std::optional<StarMapLocation> byId(std::string_view id) {
    for (const auto& [locationId, construct] : constructors) {
        if (locationId == id) return construct();
    }
    engine::logError("unknown star system: " + std::string(id));
    return std::nullopt;
}

std::vector<std::string_view> ids() {
    std::vector<std::string_view> all;
    // The views point at string literals in the table, so they outlive the returned vector.
    for (const auto& entry : constructors) all.push_back(entry.first);
    return all;
}

}  // namespace model::starMapLocations
