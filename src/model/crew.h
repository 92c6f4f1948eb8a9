#pragma once
// The six people who can serve aboard the ship. Membership lives in gameState.crew;
// these records only describe each person for the crew details screen.
#include <optional>
#include <string>
#include <string_view>

namespace model::crew {

struct CrewMember {
    std::string functionName;  // crew id, also the key of the crew flag in gameState.crew
    std::string firstName;
    std::string lastName;
    std::string information;  // name line, then the "Profession: " line
    std::string background;   // "Background" heading, rule, blank line, biography
};

CrewMember oleg();
CrewMember charlie();
CrewMember clarence();
CrewMember jarvis();
CrewMember frank();
CrewMember yepp();

// The record of the crew member with this id; logs the id and gives nothing when unknown.
std::optional<CrewMember> byId(std::string_view id);

}  // namespace model::crew
