#pragma once
// A new game's opening: the intro cut scene, Oleg's welcome with the optional navigation
// briefing, the talk that sets the first goal, then the star map.

namespace model::encounter {

// Registers the encounters introduction, showHowToNavigateCutSceneForIntro and
// skipToOlegIntro2, and the cut scene introCutScene.
void registerIntroduction();

}  // namespace model::encounter
