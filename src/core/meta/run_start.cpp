// The run-start sequence: a fresh record with the chosen difficulty, the owned
// upgrades and completed wonders applied as buffs, and the board extensions.
#include "core/meta/run_start.h"

#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/history/recorder.h"
#include "core/run/game_main_data.h"
#include "core/context/scenes.h"

namespace fief {

void ToolManager::game_start_init() {
    Services& s = ctx();
    Game& game = s.game;
    auto run = std::make_shared<GameMainData>();
    game.game_main_data = run;

    if (auto d = game.difficultyBuff) {
        run->difficultyBuff = std::make_shared<DifficultyBuff>(*d);
        run->enemy_hp_buff = d->enemy_hp_buff;
        run->spectacle_buff = d->spectacle_buff;
        run->gemstone_num = d->gemstone_num;
        run->battles_num = d->battles_num;
        run->enemy_base_cp = d->enemy_base_cp;
        run->enemy_base_cp_add = d->enemy_base_cp_add;
        run->add_gemstone_buff = d->add_gemstone_buff;
    }

    // Upgrades are summed per buff name in first-seen order, so a store raise and a
    // cap raise reach the clamped stores in the order the player bought them.
    BuffMap sums;
    std::vector<std::int64_t> wonders;
    for (const auto& [id, owned] : game.intensify_id_dic()) {
        auto it = s.item_manager.intensify_dic.find(id);
        if (it == s.item_manager.intensify_dic.end()) continue;
        const Intensify& up = *it->second;
        if (up.buff_name == "奇观") {
            wonders.push_back(up.buff_num);
        } else {
            sums[up.buff_name] += static_cast<double>(up.buff_num);
        }
    }
    buffUpdate(sums, 1);
    for (std::int64_t id : wonders) {
        BuffMap one;
        one["奇观"] = static_cast<double>(id);
        buffUpdate(one, 1);
    }

    BuffMap lasting;
    for (const auto& [id, wonder] : *game.spectacle_id_dic()) {
        if (!wonder || !wonder->unlock) continue;
        run->spectacle_unlock = true;
        if (wonder->completed) lasting[wonder->buff_name] = static_cast<double>(wonder->buff_num);
    }
    buffUpdate(lasting, 1);

    for (std::int64_t i = 0; i < run->intensify_level->expansion_num; ++i) run->grow_board();
}

void start_run(std::shared_ptr<DifficultyBuff> difficulty) {
    Game& game = ctx().game;
    history_before_new_run();
    game.difficultyBuff = std::move(difficulty);
    // A run left while a bout or a placement was open must not lock the next one.
    game.can_next_bout = true;
    game.can_set_enemy_flag = true;
    game.now_select_cell = nullptr;
    game.game_main_data = nullptr;
    ctx().tool_manager.game_start_init();
    game.setScene(screen::main);
    if (game.game_main_data) history_run_began(*game.game_main_data);
}

}  // namespace fief
