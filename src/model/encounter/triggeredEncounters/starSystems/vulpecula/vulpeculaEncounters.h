#pragma once
// The encounters of Vulpecula: the hails of Vulpecula I, which never answers, and of the
// Takataka home world Vulpecula III, where Jarvis joins the crew.

namespace model::encounter {

// Registers hailVulpeculaI and hailVulpeculaIII.
void registerVulpeculaEncounters();

}  // namespace model::encounter
