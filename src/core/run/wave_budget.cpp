#include "core/run/wave_budget.h"

#include "core/run/game_main_data.h"

namespace fief {

std::optional<double> wave_budget(const GameMainData& run, std::int64_t b) {
    if (b < 10 || run.add_enemy_bout <= 0) return std::nullopt;
    const std::int64_t c = b - 10;
    if (c % run.add_enemy_bout != 0) return std::nullopt;
    const std::int64_t index = c / run.add_enemy_bout + 1;
    double need = static_cast<double>(index) * (run.add_enemy_add_strength + run.enemy_base_cp_add) +
                  run.enemy_base_cp + run.add_enemy_base_strength;
    return need + need * static_cast<double>(b / 30);
}

}  // namespace fief
