// Bounties: accepting one (its enemies join the placement queue), the guild's
// cell text, and the bounty screen's texts.
#include <algorithm>

#include "core/context/context.h"
#include "core/modules/enemy/bounty.h"
#include "core/run/game_main_data.h"
#include "core/run/limits.h"
#include "core/trade/trade.h"
#include "core/util/format.h"

namespace fief {

// The division comes last and truncates: 15 points with a bonus of 30 give 15 * 130 / 100 = 19.
// Only the card text uses this figure; accept_money_reward gives its enemies points from
// bounty_enemy_points.
std::int64_t money_reward_card_points(const MoneyReward& b) {
    auto* run = current_run();
    const std::int64_t bonus = run && run->intensify_level ? run->intensify_level->money_reward_num_buff : 0;
    return b.money_reward_num * (100 + bonus) / 100;
}

// The cast drops the fraction after the whole product is formed: strength 1.25 at level 3 gives
// 37.5, so 37.
std::int64_t bounty_enemy_points(double strength, std::int64_t level) {
    return static_cast<std::int64_t>(strength * static_cast<double>(level) * 10);
}

bool accept_money_reward(std::size_t index) {
    auto* run = current_run();
    if (!run || index >= run->money_reward_arr.size() || !run->money_reward_count) return false;
    MoneyRewardPtr bounty = run->money_reward_arr[index];
    if (!bounty) return false;
    ModulePtr tmpl = run->money_reward_count->find(bounty->task_object_one);
    if (!tmpl) return false;

    // The cap bounds how many modules one click can create. A count of zero or less summons
    // nothing, yet the bounty is still used up.
    const std::int64_t summoned = std::min(bounty->task_num_one, limits::modules_per_action);
    for (std::int64_t i = 0; i < summoned; ++i) {
        // Each enemy is its own clone, because levelling the template itself would change later
        // bounties.
        ModulePtr enemy = clone_module(tmpl);
        if (!enemy) break;
        // The level must be set first, since the points below are computed from mr->level.
        raise_to_level(enemy, bounty->task_num_level);
        if (auto* mr = dynamic_cast<MREnemy*>(enemy.get()))
            mr->money_reward_num = bounty_enemy_points(mr->strength, mr->level);
        run->enemy_arr.push_back(enemy);
        run->set_enemy();
    }
    // Searching by pointer rather than by index keeps the erase right even if the list changed
    // during the placement calls.
    if (auto it = std::find(run->money_reward_arr.begin(), run->money_reward_arr.end(), bounty);
        it != run->money_reward_arr.end())
        run->money_reward_arr.erase(it);

    if (const ModulePtr* guild = run->one_only_dic.find("冒险工会"); guild && *guild) {
        ModulePtr g = *guild;
        // The experience follows the enemies' level, not the money_reward_level shown on the card:
        // level 4 gives 16.
        g->add_exp(level_squared(bounty->task_num_level));
        refresh_module_cells(g);
    }
    return true;
}

void money_reward_update() {
    auto* run = current_run();
    if (!run) return;
    const std::string points = to_text(run->money_reward());
    for (const auto& cell : run->cell_arr) {
        if (cell->data && cell->data->class_name() == "AANo8") {
            cell->data->remark = points;
            cell->update_data.emit();
        }
    }
}

// Runs from 7 down to 1 and never shows 0: bout 10 gives 4, bout 14 gives 7. It matches
// finish_bout, which draws bounties when the bout divides by 7.
std::int64_t money_reward_refresh_in() {
    auto* run = current_run();
    return run ? 7 - (run->bout() % 7) : 0;
}

std::string money_reward_page_title() {
    return format("当前悬赏（%s回合后刷新）", money_reward_refresh_in());
}

std::string money_reward_level_text(const MoneyReward& b) {
    return format("难度LV%s", b.money_reward_level);
}

std::string money_reward_points_text(const MoneyReward& b) {
    return format("奖励工会点：\n%s", money_reward_card_points(b));
}

}  // namespace fief
