// Orders: the census of consumable items, fulfilment, delivery and the order
// screen's texts.
#include <algorithm>

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/context/tool_manager.h"
#include "core/modules/module.h"
#include "core/modules/registry.h"
#include "core/run/game_main_data.h"
#include "core/run/limits.h"
#include "core/trade/trade.h"
#include "core/util/format.h"

namespace fief {

namespace {

// Only consumable items count for orders, whatever else shares their name.
bool is_consumable(const ModulePtr& m) {
    // The null test lets the census pass empty cells straight in.
    return m && m->type == "杂物";
}

// How many cells each census key must hold: two needs of one item and level add up.
std::map<std::string, std::int64_t> required_counts(const Order& o) {
    std::map<std::string, std::int64_t> need;
    // Adding with += is what merges equal needs: three and two of the same item and level become a
    // single entry of 5. Plain assignment would keep only the second.
    need[census_key(o.task_need_one, o.task_need_one_level)] += o.task_need_one_num;
    if (o.has_second_need()) need[census_key(o.task_need_two, o.task_need_two_level)] += o.task_need_two_num;
    return need;
}

}  // namespace

// The census and the needs must both build their keys here, or the lookups stop matching. Name
// "Herb" at level 3 gives "HerbLV3", so an item of a higher level does not stand in for a lower
// one.
std::string census_key(const std::string& name, std::int64_t level) {
    return format("%sLV%s", name, level);
}

OrderCensus take_order_census() {
    OrderCensus census;
    auto* run = current_run();
    if (!run) return census;
    for (const auto& cell : run->cell_arr)
        if (is_consumable(cell->data))
            census[census_key(cell->data->name, cell->data->level)].push_back(cell);
    return census;
}

bool order_fulfilled(const Order& order, const OrderCensus& census) {
    // A key absent from the census counts as zero cells. Surplus items do no harm, as only a
    // shortfall fails the order.
    for (const auto& [key, count] : required_counts(order)) {
        auto it = census.find(key);
        const auto have = it == census.end() ? 0 : static_cast<std::int64_t>(it->second.size());
        if (have < count) return false;
    }
    return true;
}

bool order_fulfilled(const Order& order) {
    return order_fulfilled(order, take_order_census());
}

std::int64_t order_reward_exp(const Order& order) {
    auto* run = current_run();
    const std::int64_t bonus = run ? run->order_exp_buff : 0;
    // Multiplying before dividing keeps the bonus from being lost to integer division: 15 with a
    // bonus of 30 gives 19, the fraction dropped.
    return order.task_reward_exp * (100 + bonus) / 100;
}

bool deliver_order(std::size_t index) {
    auto* run = current_run();
    if (!run || index >= run->order_arr.size()) return false;
    // This local pointer is still read after the order has left order_arr, for the chamber's
    // experience at the end.
    OrderPtr order = run->order_arr[index];
    if (!order) return false;
    // One census serves both the check and the taking, so the cells taken below are the ones that
    // were counted.
    const OrderCensus census = take_order_census();
    if (!order_fulfilled(*order, census)) return false;

    // Each need takes the next cells of its list, so two needs of one key never take a
    // cell twice; placement waits until every counted item is gone, so no queued
    // module can land in a cell that is still to be cleared.
    struct Take {
        std::string key;
        std::int64_t num;
    };
    std::vector<Take> takes{
        {census_key(order->task_need_one, order->task_need_one_level), order->task_need_one_num}};
    if (order->has_second_need())
        takes.push_back(
            {census_key(order->task_need_two, order->task_need_two_level), order->task_need_two_num});
    // Each cell is stored with the module it held, so the removal loop can tell whether the cell
    // has changed since.
    std::vector<std::pair<CellPtr, ModulePtr>> counted;
    // Holds the next unused position for each key. If two needs share a key and ask for 2 and 1,
    // the first takes positions 0 and 1 and the second position 2.
    std::map<std::string, std::size_t> used;
    for (const auto& t : takes) {
        const auto& list = census.at(t.key);
        std::size_t& next = used[t.key];
        for (std::int64_t i = 0; i < t.num; ++i, ++next) counted.emplace_back(list[next], list[next]->data);
    }
    ToolManager& tools = ctx().tool_manager;
    Game& game = ctx().game;
    // The old value is saved and put back instead of simply setting true, so a caller that had
    // placement switched off finds it still off.
    const bool could_place = game.can_set_enemy_flag;
    game.can_set_enemy_flag = false;
    // Removing one item may affect others, so a cell is cleared only while both it and the board
    // still hold the counted module.
    for (const auto& [cell, module] : counted)
        if (cell->data == module && tools.module_at(cell->coordinate) == module) tools.del_data(cell);
    game.can_set_enemy_flag = could_place;
    // Modules already waiting get their chance at the freed cells before the coins join the queue.
    run->set_enemy();

    run->add_exp(static_cast<double>(order_reward_exp(*order)));

    // The cap bounds the modules made in one delivery. Unlike the bounty enemies, the coins are
    // all queued first and placed by one call.
    const std::int64_t coins_paid = std::min(order->task_reward_gold_num, limits::modules_per_action);
    for (std::int64_t i = 0; i < coins_paid; ++i) {
        ModulePtr coins = module_registry().make("PRNo2");
        if (!coins) break;
        raise_to_level(coins, order->task_reward_gold_level);
        run->enemy_arr.push_back(coins);
    }
    run->set_enemy();

    // Two draws of the same row can be equal pointers; find then removes just the first, which
    // leaves the same list either way.
    if (auto it = std::find(run->order_arr.begin(), run->order_arr.end(), order); it != run->order_arr.end())
        run->order_arr.erase(it);

    if (const ModulePtr* chamber = run->one_only_dic.find("商会"); chamber && *chamber) {
        ModulePtr c = *chamber;
        // The chamber earns the square of the order's level, so a level 3 order gives 9, separate
        // from the experience paid to the run.
        c->add_exp(level_squared(order->level));
        refresh_module_cells(c);
    }
    return true;
}

std::int64_t order_refresh_in() {
    auto* run = current_run();
    if (!run) return 0;
    const std::int64_t shorter = run->intensify_level ? run->intensify_level->order_time_num : 0;
    // Must stay in step with the test in finish_bout, which uses the same 7 minus order_time_num.
    // With a reduction of 1 and 4 bouts counted, 2 remain. The counter advances only while the
    // order panel is visible, so this number can stand still between bouts.
    return (7 - shorter) - run->order_create_time;
}

std::string order_page_title() {
    return format("当前订单（%s回合后刷新）", order_refresh_in());
}

std::string order_needs_text(const Order& o) {
    // The first line ends with a newline even when no second need follows.
    std::string text = format("%sLV%s x %s\n", o.task_need_one, o.task_need_one_level, o.task_need_one_num);
    if (o.has_second_need())
        text += format("%sLV%s x %s", o.task_need_two, o.task_need_two_level, o.task_need_two_num);
    return text;
}

std::string order_rewards_text(const Order& o) {
    // The experience is shown with its bonus, the same figure deliver_order pays.
    return format("奖励金币LV%s x %s\n奖励经验%s", o.task_reward_gold_level, o.task_reward_gold_num,
                  order_reward_exp(o));
}

}  // namespace fief
