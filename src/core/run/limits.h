// The bounds every value of a run stays within. The record's setters and the
// rules clamp to them, the driver's `set` refuses what lies beyond them and the
// save reader refuses a file that breaks them, so any state the game can reach
// is a state its save reader accepts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fief::limits {

// Rows or columns of the board: growth stops here.
inline constexpr std::int64_t board_side = 30;
// The run's level; experience past the last level stays stored.
inline constexpr std::int64_t run_level = 10000;
// A module's level and level cap.
inline constexpr std::int64_t module_level = 1000;
// Most modules one action makes (one delivery pays, one bounty summons) and most rows
// of one catalogue list: the data files stay far below it, and a damaged save cannot
// make the queue grow without bound.
inline constexpr std::int64_t modules_per_action = 100;
inline constexpr std::int64_t bout = 1'000'000;
// Modules waiting for a free cell, and the enemies of one wave: more than a full
// board holds. The reader takes ten times as many entries in a list.
inline constexpr std::size_t queue = 1000;
// Territory life, its cap, and the life of any enemy.
inline constexpr double life = 1e12;
// Any store, counter or cap of the run, experience, and the permanent gemstones.
inline constexpr std::int64_t amount = 1'000'000'000'000;
// Any number a save file holds. The bounds above sit far inside it, so that one
// bout's sums and products of bounded values never reach it.
inline constexpr double magnitude = 1e15;

}  // namespace fief::limits
