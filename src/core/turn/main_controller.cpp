/*
 * Prepares the main screen's run on construction: the constructor ensures a record, enrolls the
 * event handlers and then lays out the starting board by difficulty. Later events arrive through
 * those handlers, which rebuild the board, place queued modules, update bounties or press for the
 * next bout. Handlers that need the run ask for the current one when they fire, so they follow a
 * record that was replaced meanwhile.
 */
#include "core/turn/main_controller.h"

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/events/event_manager.h"
#include "core/modules/registry.h"
#include "core/run/game_main_data.h"
#include "core/trade/trade.h"
#include "core/turn/bout_cycle.h"

namespace fief {

MainController::MainController() {
    Services& s = ctx();
    Game& game = s.game;
    // start_layout dereferences this record, so it must exist before that call; one already
    // present is kept.
    if (!game.game_main_data) game.game_main_data = std::make_shared<GameMainData>();
    game.game_main_data->spectacle_id_dic = game.spectacle_id_dic();

    s.event_manager.enroll(EventId::EXPANSION, token, [this](const EventArgs&) { expansion(); });
    s.event_manager.enroll(EventId::READ_GAME_SAVE, token, [this](const EventArgs&) {
        // A loaded run shows its order and bounty panels by its difficulty, keeping the saved lists.
        if (auto* run = current_run()) {
            order_panel_visible = run->difficulty_level() > 1;
            money_reward_panel_visible = run->difficulty_level() > 4;
        }
        expansion();
    });
    s.event_manager.enroll(EventId::COMPOUND, token, [](const EventArgs&) {
        if (auto* run = current_run()) run->set_enemy();
    });
    s.event_manager.enroll(EventId::MONEY_REWARD_UPDATE, token,
                           [](const EventArgs&) { money_reward_update(); });
    s.event_manager.enroll(EventId::NEXT_BOUT_EXECUTE, token,
                           [this](const EventArgs&) { _on_button_pressed(); });
    start_layout();
}

void MainController::_on_button_pressed() {
    next_bout_press();
}

void MainController::expansion() {
    ctx().tool_manager.expansion();
    board_rebuilt.emit();
}

void MainController::start_layout() {
    Services& s = ctx();
    ToolManager& tools = s.tool_manager;
    GameMainData& run = *s.game.game_main_data;
    expansion();

    auto place = [&](const char* cls, Coord at) {
        // A null from the registry leaves this cell alone and the remaining placements go on.
        if (ModulePtr m = module_registry().make(cls)) {
            m->up_level(1);
            tools.add_cell(at, m);
        }
    };
    place("PNo1", {0, 0});
    place("PNo5", {0, 1});
    place("PNo6", {0, 2});

    // The thresholds add up: level 3 gets AANo4 and AANo6, level 5 also AANo8 with the bounties.
    // Only level 1 takes the hit point bonus below.
    const std::int64_t level = run.difficulty_level();
    if (level > 1) {
        place("AANo4", {0, 3});
        order_panel_visible = true;
        start_orders_and_gold_shop();
    }
    if (level > 2) place("AANo6", {1, 0});
    if (level > 4) {
        place("AANo8", {1, 1});
        money_reward_panel_visible = true;
        start_bounties_and_bounty_shop();
    }
    if (level == 1) {
        run.add_max_hp(200);
        run.hp_add += 15;
    }
}

}  // namespace fief
