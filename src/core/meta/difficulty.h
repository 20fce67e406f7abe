// Choosing the difficulty of the next run, and what the difficulty screen shows
// of each level: the coloured name, the lock, the fastest clear, the modifier lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/run/difficulty_buff.h"

namespace fief {

// The record of a level in the catalogue, or null.
std::shared_ptr<DifficultyBuff> difficulty_record(std::int64_t level);
// The neighbour record in a direction (-1 left, +1 right), or null: the arrows show only toward one.
std::shared_ptr<DifficultyBuff> difficulty_neighbour(std::int64_t level, int direction);

// Hexadecimal RGB of the level's name.
std::string difficulty_name_color(std::int64_t level);
// Level 1 can be cleared once: after its first clear its item is locked ("只能通关一次").
bool difficulty_locked(std::int64_t level);
// "（最快通关回合：%s）" once the level has been won, else empty.
std::string difficulty_fastest_text(std::int64_t level);

// One line of the description: a plain label, then the value in its colour.
struct DifficultyLine {
    std::string label;
    std::string value;
    std::string color;  // "E4080A" harder, "7DDA58" easier
};
std::vector<DifficultyLine> difficulty_desc_lines(const DifficultyBuff& d);

// The player releases the pointer on an item: starts the run on that level.
// False, with nothing changed, for a missing or locked level.
bool choose_difficulty(std::int64_t level);

}  // namespace fief
