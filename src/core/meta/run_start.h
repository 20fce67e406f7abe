// Starting a run: the chosen difficulty, a fresh record with its upgrades, the main screen.
#pragma once

#include <cstdint>
#include <memory>

#include "core/run/difficulty_buff.h"

namespace fief {

// Starts a run on the difficulty (null: a run without difficulty) and switches to the main screen.
void start_run(std::shared_ptr<DifficultyBuff> difficulty);

}  // namespace fief
