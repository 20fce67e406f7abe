// Placing queued modules: anything waiting in enemy_arr takes the free cell
// nearest to (0, 0) while free cells remain.
#include <algorithm>
#include <vector>

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/modules/module.h"
#include "core/run/game_main_data.h"
#include "core/run/limits.h"

namespace fief {

void GameMainData::set_enemy() {
    Game& game = ctx().game;
    if (!game.can_set_enemy_flag) return;
    game.can_set_enemy_flag = false;
    if (current_run() != this || enemy_arr.empty()) {
        game.can_set_enemy_flag = true;
        return;
    }
    ToolManager& tools = ctx().tool_manager;
    // The modules placed by this walk, kept for the next one of this thread.
    thread_local std::vector<const Module*> placed;
    placed.clear();
    // The live list: a module appended by an arrival effect is visited in this walk.
    // Once the board is found full, only a placement could free a cell again, so
    // the rest of the walk places nothing and need not search.
    for (std::size_t i = 0; i < enemy_arr.size(); ++i) {
        ModulePtr m = enemy_arr[i];
        if (!m) continue;
        if (!tools.find_nearest_empty_coordinate({0, 0})) break;
        placed.push_back(m.get());
        tools.add_cell({0, 0}, m);
    }
    std::sort(placed.begin(), placed.end());
    std::erase_if(enemy_arr, [&](const ModulePtr& m) {
        return !m || std::binary_search(placed.begin(), placed.end(), m.get());
    });
    // On a board that stays full the queue would grow with every wave until no save
    // could hold it; the latest arrivals beyond the bound do not join.
    if (enemy_arr.size() > limits::queue) enemy_arr.resize(limits::queue);
    game.can_set_enemy_flag = true;
}

}  // namespace fief
