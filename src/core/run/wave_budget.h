// The strength budget of a bout's wave: a formula over the run record that the
// waves spend and the history samples show.
#pragma once

#include <cstdint>
#include <optional>

namespace fief {

class GameMainData;

// The strength budget of the wave that bout b brings, or nothing when no wave comes at b.
std::optional<double> wave_budget(const GameMainData& run, std::int64_t b);

}  // namespace fief
