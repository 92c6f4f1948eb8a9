#pragma once
// The four save slots: files "save1" to "save4" in the documents directory, each holding the set
// fields of a game state as JSON. Saving never destroys the previous save of a slot; a slot file
// that cannot be read or holds no valid game is reported, shown as unusable and never loaded.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "gameState.h"

namespace saveUtil {

inline constexpr int SLOT_COUNT = 4;
// strftime pattern of saveDate, in the C locale: "Mar 05, 2026 at 14:07:09".
inline constexpr const char* SAVE_DATE_FORMAT = "%b %d, %Y at %X";
// A saved game is a few kilobytes; anything far larger is not one of ours.
inline constexpr std::size_t MAX_SAVE_FILE_BYTES = 1 << 20;

// The file of a slot (1 to 4).
std::string slotPath(int slot);

// Stamps saveDate of gameState with the current local time and writes the record to the slot,
// replacing its file as a whole. Returns false, logging why, when the file cannot be written;
// the slot's previous save and gameState's saveDate are then left as they were.
bool saveGame(int slot);

// Makes the slot's record the game in progress. Returns false, logging why, when the slot is
// empty, cannot be read or holds no valid game; gameState is then left untouched.
bool loadGame(int slot);

enum class SlotStatus { empty, saved, unusable };

struct SlotSummary {
    SlotStatus status = SlotStatus::empty;
    std::optional<std::string> saveDate;  // of a saved slot, when its record holds one
};

// What a slot list shows for a slot: empty (no file), saved (a valid game) or unusable (a file
// that cannot be read or holds no valid game, a link, or anything that is no regular file;
// reported on stderr).
SlotSummary readSlot(int slot);

std::string formatSaveDate(std::time_t when);

// The record as the text of a slot file: every set field under its key.
std::string serializeGameState(const GameState& state);

// The record held by the text of a slot file, or nothing, with the reason in `error`, when the
// text is not a valid game: malformed, a known key with a value of the wrong kind, a number no
// game reaches (the ship off the star map, armour or energy out of their ranges), an unknown
// star system, planet, crew member or equipment item, a list whose length disagrees with its
// items or is far too long, a far too long string, a game without the fields every game in
// play has, or a star map that hides the home colony or the ship's own system. Unknown keys
// are ignored.
std::optional<GameState> parseGameState(std::string_view text, std::string& error);

}  // namespace saveUtil
