#pragma once
// Oleg's briefing on the navigation interface: the star map, zooming, entering a system and the
// ship's menu.

namespace model::cutScenes {

// Registers the cut scene howToNavigate.
void registerHowToNavigate();

}  // namespace model::cutScenes
