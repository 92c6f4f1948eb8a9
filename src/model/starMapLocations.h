#pragma once
// The act's twelve star systems and their planets. Every constructor builds a fresh record
// from the current gameState: names, frames, positions and the set of planets follow the
// flags at the time of the call, while a planet's action reads the flags when it is asked.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model::starMapLocations {

// What a planet offers the player: the triggered encounter to run and the button label
// ("Hail", "Scan", "Launch" or "Land").
struct PlanetAction {
    std::string encounterId;
    std::string label;

    bool operator==(const PlanetAction&) const = default;
};

using ActionRule = std::function<std::optional<PlanetAction>()>;

struct Planet {
    std::string functionName;  // planet id, the value of gameState.currentPlanet while there
    std::string name;
    std::string textureName;   // frame in the planets atlas
    double width = 0;          // size at scale 1 in the solar system view (width == height)
    double height = 0;
    double locX = 0;           // centre in the solar system view, origin at the screen centre
    double locY = 0;
    std::string information;   // the planet screen's text
    ActionRule action1;
    ActionRule action2;
};

struct StarMapLocation {
    std::string functionName;  // location id
    std::string name;
    std::string textureName;   // frame in the locations atlas
    double width = 0;          // size in star-map units (width == height)
    double height = 0;
    double starMapLocX = 0;
    double starMapLocY = 0;
    std::map<std::string, Planet> planets;  // keyed by planet id
};

// A planet that offers nothing: both actions give no action.
Planet getPlanet();

StarMapLocation artemis();
StarMapLocation cursa();
StarMapLocation vulpecula();
StarMapLocation pollux();
StarMapLocation chara();
StarMapLocation alya();
StarMapLocation hydra();
StarMapLocation lepus();
StarMapLocation syrma();
StarMapLocation castor();
StarMapLocation heron();
StarMapLocation antares();

// The star system with this id, built now; logs the id and gives nothing when unknown.
std::optional<StarMapLocation> byId(std::string_view id);
// Every star system's id, in the order of the act.
std::vector<std::string_view> ids();

// Every star and planet frame is drawn as a square of this side at prop scale 1.
inline constexpr double propBaseWidth = 300;

}  // namespace model::starMapLocations
