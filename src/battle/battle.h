#pragma once
// The battle run's ids that callers pass.
#include <string_view>

namespace battle {

// The battle field every caller passes; each attempt shows one of "generic1" to "generic5".
inline constexpr std::string_view GENERIC_BATTLE_FIELD = "generic";

}  // namespace battle
