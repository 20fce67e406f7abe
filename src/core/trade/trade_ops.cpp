// Orders, shops and bounties: the draws and refreshes of ToolManager, and the
// helpers the three systems share.
#include <algorithm>

#include "core/catalog/item_manager.h"
#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/modules/module.h"
#include "core/run/game_main_data.h"
#include "core/save/json_fields.h"
#include "core/trade/trade.h"

namespace fief {

// The copy goes through JSON text and back, so it shares no state with the source, and anything
// the writer does not emit is lost on the way.
ModulePtr clone_module(const ModulePtr& m) {
    if (!m) return nullptr;
    JsonWriter writer;
    nlohmann::json copy = nlohmann::json::parse(writer.module(m).dump());
    JsonReader reader;
    return reader.module(copy);
}

// up_level takes a difference, not a target: going from level 3 to 1 passes -2. An equal level
// makes no call at all.
void raise_to_level(const ModulePtr& m, std::int64_t level) {
    if (m && m->level != level) m->up_level(level - m->level);
}

// Cells are matched by pointer, so another module with equal values is not redrawn, and a module
// shown in several cells redraws in each.
void refresh_module_cells(const ModulePtr& m) {
    auto* run = current_run();
    if (!run || !m) return;
    for (const auto& cell : run->cell_arr)
        if (cell->data == m) cell->update_data.emit();
}

namespace {

// The level of a refresh: uniform between max(1, L − 2) and min(L, top), clamped into 1..top.
std::int64_t draw_level(const char* unique_name, std::int64_t top) {
    auto* run = current_run();
    const ModulePtr* owner = run ? run->one_only_dic.find(unique_name) : nullptr;
    // Without the building the draw falls back to level 1.
    if (!owner || !*owner) return 1;
    const std::int64_t l = (*owner)->level;
    // Both ends are clamped to the same range, so lo cannot pass hi. With top 5, level 4 draws
    // from 2 to 4, and level 8 gives 5 for both ends.
    const std::int64_t hi = std::clamp<std::int64_t>(l, 1, top);
    const std::int64_t lo = std::clamp<std::int64_t>(l - 2, 1, top);
    return ctx().tool_manager.random.range(lo, hi);
}

}  // namespace

// Replaces the whole order list, then the gold shop's offer, even when no order could be drawn.
// Picks are independent, so one row can appear twice.
void ToolManager::update_order() {
    auto* run = current_run();
    if (!run) return;
    run->order_arr.clear();
    const std::int64_t level = draw_level("商会", 5);
    const auto& by_level = ctx().item_manager.order_level_dic;
    // A level without rows offers no orders rather than failing.
    if (auto it = by_level.find(level); it != by_level.end() && !it->second.empty()) {
        const std::int64_t extra = run->intensify_level ? run->intensify_level->order_num : 0;
        for (std::int64_t i = 0; i < 1 + std::max<std::int64_t>(0, extra); ++i)
            run->order_arr.push_back(random.pick(it->second));
    }
    // A count of 0 also puts the manual refresh fee back to its starting value.
    refresh_gold_shop(0);
}

// Works like update_order, but with levels up to 9 and the bounty shop as the one redrawn. An
// extra count of 1 gives two bounties, and a negative one still gives one.
void ToolManager::money_reward() {
    auto* run = current_run();
    if (!run) return;
    run->money_reward_arr.clear();
    const std::int64_t level = draw_level("冒险工会", 9);
    const auto& by_level = ctx().item_manager.money_reward_level_dic;
    if (auto it = by_level.find(level); it != by_level.end() && !it->second.empty()) {
        const std::int64_t extra = run->intensify_level ? run->intensify_level->money_reward_num : 0;
        for (std::int64_t i = 0; i < 1 + std::max<std::int64_t>(0, extra); ++i)
            run->money_reward_arr.push_back(random.pick(it->second));
    }
    refresh_money_reward_shop(0);
}

// Does nothing until load_gold_shop has made the shop, which is why a new run loads it before the
// first draw.
void ToolManager::refresh_gold_shop(std::int64_t count) {
    auto* run = current_run();
    if (run && run->gold_shop) redraw_shop(*run->gold_shop, count);
}

void ToolManager::refresh_money_reward_shop(std::int64_t count) {
    auto* run = current_run();
    if (run && run->money_reward_shop) redraw_shop(*run->money_reward_shop, count);
}

}  // namespace fief
