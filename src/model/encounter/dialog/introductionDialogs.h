#pragma once
// The two conversations of a new game's opening: Oleg's welcome with his offer of a briefing
// (olegIntro) and the talk that sets the first goal (olegIntro2).

namespace model::dialog {

// Registers olegIntro and olegIntro2.
void registerIntroductionDialogs();

}  // namespace model::dialog
