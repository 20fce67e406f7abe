/*
 * Implements buildings that trade on the current run's stores: two that climb by experience
 * through TradeHall, and a workshop that turns food, wood or stone into goods. Experience drives
 * up_level, and update_level swaps the hall's old buff set for the new level's in the shared
 * ToolManager. A click checks run, cell, room and price, has the registry make the new module, and
 * only then charges the run and places it. Long presses send a shop event or, in the workshop,
 * change the goods.
 */
#include "core/modules/order/order_buildings.h"

#include <algorithm>
#include <array>

#include "core/game/services.h"
#include "core/modules/registry.h"
#include "core/rules/tables.h"
#include "core/util/format.h"

namespace fief {

namespace {

constexpr Color building_tint{1.0, 1.0, 1.0, 1.0, true};

// Recruit prices for mercenary levels 1 to 10.
constexpr std::array<std::int64_t, 10> recruit_prices{5, 9, 17, 32, 60, 110, 200, 370, 700, 1350};

// Both tables are read with the same level. Even levels cut the price of the same box and odd ones
// raise the box: level 1 sells a level 1 box for 10, level 2 the same box for 9, level 3 a level 2
// box for 17.
constexpr LevelTable workshop_prices{10, 9, 17, 15, 28, 25, 45, 40, 75};
constexpr LevelTable workshop_goods_levels{1, 1, 2, 2, 3, 3, 4, 4, 5};

}  // namespace

std::int64_t trade_building_max_exp(std::int64_t level) {
    // Matches the initial max_exp of 1, so a hall at level 0 rises on its first point.
    if (level < 1) return 1;
    // Saturates long before the shift could overflow; no run gets near it.
    if (level > 60) return std::int64_t{3} << 59;
    // Levels 1 to 4 give 3, 6, 12 and 24. Level 60 gives 3 << 59, the same as the cap above, so
    // the curve joins it without a step.
    return std::int64_t{3} << (level - 1);
}

// ---------------- shared: experience, levels, buff sets ----------------

void TradeHall::add_exp(std::int64_t amount) {
    if (amount <= 0) return;
    now_exp += amount;
    // max_exp is read again on every turn, so each level is paid at its own price once
    // update_level has refreshed it. From level 1 with 10 points: 3 go to level 2, 6 to level 3,
    // and 1 is left towards the next 12.
    while (now_exp >= max_exp) {
        now_exp -= max_exp;
        up_level(1);
    }
}

void TradeHall::update_level() {
    max_exp = trade_building_max_exp(level);
    ToolManager& tools = ctx().tool_manager;
    // The old set must come off while buff still holds it; assigning first would subtract the new
    // figures and leave the old ones in force.
    tools.buffUpdate(buff, -1);
    buff = buff_set(level);
    tools.buffUpdate(buff, 1);
    if (level == 10) ctx().store.unlock_achievement(achievement());
}

bool TradeHall::shop_press_due() {
    const std::int64_t now = ctx().clock.now_ms();
    const bool due = !last_press_ms_ || now - *last_press_ms_ > 500;
    // Stored even when the press is refused, so a held press that repeats within 500 ms keeps
    // extending the wait. Presses at 0, 300 and 700 ms open the shop once, and one at 1300 ms
    // opens it again.
    last_press_ms_ = now;
    return due;
}

void TradeHall::visit_fields(FieldVisitor& v) {
    Module::visit_fields(v);
    v.field("now_exp", now_exp);
    v.field("max_exp", max_exp);
}

// ---------------- chamber of commerce ----------------

AANo4::AANo4() {
    name = "商会";
    type = "建筑";
    only_one = true;
    max_level = 99;
    cost = 10;
    show_color = building_tint;
}

// The set is cumulative because update_level replaces it whole. Level 6 yields 订单经验 100, 订单数量 1,
// 雇佣兵强化 0.5 and 订单间隔 1.
BuffMap AANo4::buff_set(std::int64_t l) const {
    BuffMap b;
    if (l >= 2) b["订单经验"] = l >= 6 ? 100 : 20;
    if (l >= 3) b["订单数量"] = 1;
    if (l >= 4) b["雇佣兵强化"] = l >= 9 ? 2.5 : 0.5;
    if (l >= 5) b["订单间隔"] = 1;
    if (l >= 7) b["资源等级上限"] = 1;
    if (l >= 8) b["钱袋可用次数"] = 1;
    return b;
}

// Takes the lower of the hall's level and the cap. With no intensify bonus a level 8 hall recruits
// at level 5, and a level 0 hall still recruits at level 1.
std::int64_t AANo4::recruit_level() const {
    const std::int64_t cap = 5 + intensify_value(&IntensifyLevel::soldier_level_up);
    // The price list ends at level 10.
    return std::clamp<std::int64_t>(std::min(level, cap), 1,
                                    static_cast<std::int64_t>(recruit_prices.size()));
}

std::int64_t AANo4::recruit_price() const {
    // The clamp in recruit_level keeps this index within 0 to 9; recruit level 5 costs 60.
    return recruit_prices[static_cast<std::size_t>(recruit_level() - 1)];
}

void AANo4::click(const CellPtr& cell) {
    auto* run = current_run();
    ToolManager& tools = ctx().tool_manager;
    if (!run || !cell || !tools.isHavespace()) return;
    const std::int64_t price = recruit_price();
    if (run->gold() < price) return;
    ModulePtr mercenary = module_registry().make("SNo2");
    // Tested before the payment, so gold is kept when no module was made.
    if (!mercenary) return;
    run->add_gold(-price);
    mercenary->up_level(recruit_level());
    tools.add_cell(cell->coordinate, mercenary);
}

void AANo4::long_press(const CellPtr&) {
    if (shop_press_due()) ctx().event_manager.send(EventId::GOLD_SHOP, {shared_from_this()});
}

void AANo4::next_bout() {
    // Pays nothing at level 1; level 4 pays 6.
    if (auto* run = current_run(); run && level > 1) run->add_gold(2 * (level - 1));
}

std::string AANo4::get_desc() {
    return format("唯一：完成订单获得经验，金币+%s，消耗%s金币，招募Lv%s雇佣兵，长按打开商店，当前经验%s/%s",
                  2 * (level - 1), recruit_price(), recruit_level(), now_exp, max_exp);
}

// ---------------- adventurers' guild ----------------

AANo8::AANo8() {
    name = "冒险工会";
    type = "建筑";
    only_one = true;
    max_level = 99;
    cost = 10;
    show_color = building_tint;
}

BuffMap AANo8::buff_set(std::int64_t l) const {
    BuffMap b;
    if (l < 1) return b;
    b["战力成长"] = static_cast<double>(l);
    b["战力恢复"] = static_cast<double>(3 * l);
    // The thresholds are tested from the highest down, since the first match wins: level 8 gives
    // 36, levels 5 to 7 give 18.
    if (l >= 2) b["士兵战力"] = l >= 9 ? 60 : l >= 8 ? 36 : l >= 5 ? 18 : 6;
    if (l >= 3) b["悬赏数量"] = 1;
    if (l >= 4) b["悬赏工会点数"] = l >= 6 ? 100 : 50;
    if (l >= 7) b["士兵等级上限"] = 1;
    return b;
}

void AANo8::long_press(const CellPtr&) {
    if (shop_press_due()) ctx().event_manager.send(EventId::MONEY_REWARD_SHOP, {shared_from_this()});
}

std::string AANo8::get_desc() {
    // Reads the set in force rather than the level; at level 0 both keys are absent and the text
    // shows 0.
    const double* growth = buff.find("战力成长");
    const double* recovery = buff.find("战力恢复");
    return format(
        "唯一：战力成长+%s，战力恢复+%"
        "s，可接受悬赏，击败悬赏敌人来获取经验和工会点，长按打开工会商店，当前经验%s/%s",
        growth ? *growth : 0.0, recovery ? *recovery : 0.0, now_exp, max_exp);
}

// ---------------- workshop ----------------

ONo1::ONo1() {
    name = "工坊";
    type = "建筑";
    show_color = building_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::oNo1_level_up);
    remark = "食物";
}

std::int64_t ONo1::price() const {
    return by_level(workshop_prices, level);
}
std::int64_t ONo1::goods_level() const {
    return by_level(workshop_goods_levels, level);
}

void ONo1::click(const CellPtr& cell) {
    auto* run = current_run();
    ToolManager& tools = ctx().tool_manager;
    if (!run || !cell || !tools.isHavespace()) return;
    const std::int64_t p = price();
    const char* goods = nullptr;
    switch (switch_type) {
        case 1:
            if (run->cereal() < p) return;
            goods = "MNo1";
            break;
        case 2:
            if (run->wood() < p) return;
            goods = "MNo2";
            break;
        case 3:
            if (run->stone() < p) return;
            goods = "MNo3";
            break;
        default:
            // Leaving here on any other switch_type also ensures that goods is set below.
            return;
    }
    ModulePtr box = module_registry().make(goods);
    if (!box) return;
    // Charged only once the box exists, from the same store the switch tested.
    if (switch_type == 1) run->add_cereal(-p);
    if (switch_type == 2) run->add_wood(-p);
    if (switch_type == 3) run->add_stone(-p);
    box->up_level(goods_level());
    tools.add_cell(cell->coordinate, box);
}

void ONo1::long_press(const CellPtr& cell) {
    // Counts calls, not time. After a switch the counter goes 0.5, 0.3, 0.1, -0.1, so three calls
    // are swallowed and the fourth switches again, which slows the cycling while a press is held.
    if (press_counter_ > 0) {
        press_counter_ -= 0.2;
        return;
    }
    switch_type = switch_type >= 3 ? 1 : switch_type + 1;
    // remark doubles as the resource word in get_desc, so it must change together with
    // switch_type.
    remark = switch_type == 1 ? "食物" : switch_type == 2 ? "木材" : "石头";
    if (cell) cell->update_data.emit();
    press_counter_ = 0.5;
}

void ONo1::next_bout() {
    // Food comes in whatever goods are selected, and goes straight to the store rather than
    // through a bout accumulator.
    if (auto* run = current_run())
        run->add_cereal(ToolManager::get_pro_num_by_level(level) + run->pNo1_free_count);
}

std::string ONo1::get_desc() {
    return format("消耗%s%s，生成一个LV%s成箱的物品，长按切换", price(), remark, goods_level());
}

void ONo1::visit_fields(FieldVisitor& v) {
    Module::visit_fields(v);
    v.field("switch_type", switch_type);
}

}  // namespace fief
