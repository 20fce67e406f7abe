#include "core/run/wave_budget.h"

#include <algorithm>

#include "core/run/game_main_data.h"
#include "core/run/limits.h"

namespace fief {

std::optional<double> wave_budget(const GameMainData& run, std::int64_t b) {
    if (b < 10 || run.add_enemy_bout <= 0) return std::nullopt;
    const std::int64_t c = b - 10;
    if (c % run.add_enemy_bout != 0) return std::nullopt;
    const std::int64_t index = c / run.add_enemy_bout + 1;
    double need = static_cast<double>(index) * (run.add_enemy_add_strength + run.enemy_base_cp_add) +
                  run.enemy_base_cp + run.add_enemy_base_strength;
    // Past the bound the wave is already at its largest count and life; the budget
    // is kept in the run's history too, so it stays a number a save holds.
    return std::min(need + need * static_cast<double>(b / 30), static_cast<double>(limits::amount));
}

}  // namespace fief
