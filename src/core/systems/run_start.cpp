/*
 * Starts a run: start_run stores the difficulty and clears what the last run left, then
 * game_start_init builds new run data from that difficulty, and only then is the main page opened.
 */
#include "core/systems/run_start.h"

#include "core/game/services.h"

namespace fief {

void ToolManager::game_start_init() {
    Game& game = ctx().game;
    auto run = std::make_shared<GameMainData>();
    // With no difficulty the run keeps its default values.
    if (auto d = game.difficultyBuff) {
        // A copy, so the run's buff is a separate object from the game's.
        run->difficultyBuff = std::make_shared<DifficultyBuff>(*d);
        run->enemy_hp_buff = d->enemy_hp_buff;
        run->spectacle_buff = d->spectacle_buff;
        run->gemstone_num = d->gemstone_num;
        run->battles_num = d->battles_num;
        run->enemy_base_cp = d->enemy_base_cp;
        run->enemy_base_cp_add = d->enemy_base_cp_add;
        run->add_gemstone_buff = d->add_gemstone_buff;
    }
    game.game_main_data = run;
}

void start_run(std::shared_ptr<DifficultyBuff> difficulty) {
    Game& game = ctx().game;
    game.difficultyBuff = std::move(difficulty);
    // A run left while a bout or a placement was open must not lock the next one.
    game.can_next_bout = true;
    game.can_set_enemy_flag = true;
    game.now_select_cell = nullptr;
    game.game_main_data = nullptr;
    ctx().tool_manager.game_start_init();
    game.setScene("page/main");
}

}  // namespace fief
