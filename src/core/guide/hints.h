// Hints given once each, the first time a situation comes up after a bout: a
// board nearly full, an enemy stronger than every soldier, a stage battle with
// entries, the first building that opens a side system (or edicts that unlock).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fief {

class GameMainData;

enum class Hint : std::int64_t { board_full = 1, enemy_outmatches = 2, stage_entry = 4, system_unlock = 8 };
// Every hint's bit: a player who has seen them all.
inline constexpr std::int64_t all_hints = 15;

// The first hint whose situation holds on `run` and whose bit is not in `shown`;
// its bit is added to `shown`. Nothing when none is due.
std::optional<std::string> next_hint(const GameMainData& run, std::int64_t& shown);

}  // namespace fief
