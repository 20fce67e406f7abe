// The blacksmith, the barracks, the advanced clinic and the arms factory: each
// turns a store into a module at the free cell nearest to it.
#include <functional>

#include "core/game/services.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/modules/registry.h"
#include "core/util/format.h"

namespace fief {

namespace {

// Makes `cls` at `item_level` beside the building when the board has room and
// the store holds `cost`; pays only when the module could be made.
void produce(Module& building, const CellPtr& cell, std::int64_t cost, std::int64_t have,
             const std::function<void()>& pay, const std::string& cls, std::int64_t item_level) {
    ToolManager& tools = ctx().tool_manager;
    // All refusals come before anything is made or paid, so a tap without a run, without room or
    // with too small a store costs nothing. Having exactly the price is enough.
    if (!current_run() || !tools.isHavespace() || have < cost) return;
    // Making the module before paying means an unknown class name ends in a log entry with the
    // store untouched.
    ModulePtr made = module_registry().make(cls);
    if (!made) {
        ctx().error_log.error(cls + " is not a known module class: nothing was made");
        return;
    }
    made->up_level(item_level);
    // A cell passed by the caller is used as it is; select_cell is asked only when there is none.
    // If that finds nothing either, add_cell below gets the coordinate 0, 0.
    CellPtr at = cell ? cell : tools.select_cell(building.shared_from_this());
    pay();
    tools.add_cell(at ? at->coordinate : Coord{0, 0}, made);
}

// Takes a pointer to a getter so that metal, meat and cereal share one null check. Without a run
// the store counts as 0.
std::int64_t run_store(std::int64_t (GameMainData::*get)() const) {
    GameMainData* run = current_run();
    return run ? (run->*get)() : 0;
}

}  // namespace

// ---- blacksmith ----

AANo2::AANo2() {
    name = "铁匠铺";
    type = "建筑";
    cost = 10;
    show_color = advanced_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::aaNo2_level_up);
}

void AANo2::click(const CellPtr& cell) {
    ToolManager& tools = ctx().tool_manager;
    const std::int64_t price = by_level(metal_cost, level);
    // These checks repeat those in produce so that a tap that cannot succeed draws no random
    // number.
    if (!current_run() || !tools.isHavespace() || run_store(&GameMainData::metal) < price) return;
    std::int64_t r = tools.get_random_one_best();
    // A roll of 33 makes EQNo1, 34 to 66 makes EQNo2, and 67 or more makes EQNo3.
    const char* cls = r < 34 ? "EQNo1" : r < 67 ? "EQNo2" : "EQNo3";
    // The price is captured by value, so the amount checked is the amount taken, even though the
    // run is looked up again at payment.
    produce(
        *this, cell, price, run_store(&GameMainData::metal), [price] { current_run()->add_metal(-price); },
        cls, by_level(forge_item_level, level));
}

std::string AANo2::get_desc() {
    return format("消耗%s金属，打造一件随机LV%s装备", by_level(metal_cost, level),
                  by_level(forge_item_level, level));
}

// ---- barracks ----

AANo3::AANo3() {
    name = "军营";
    type = "建筑";
    cost = 10;
    show_color = advanced_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::aaNo3_level_up);
}

// The soldier takes the barracks' own level, not the slower forge_item_level: a level 4 barracks
// asks 36 and makes a level 4 soldier.
void AANo3::click(const CellPtr& cell) {
    const std::int64_t price = by_level(meat_cost, level);
    produce(
        *this, cell, price, run_store(&GameMainData::meat), [price] { current_run()->add_meat(-price); },
        "SNo3", level);
}

std::string AANo3::get_desc() {
    return format("点击消耗%s高级食材，生产LV%s精锐", by_level(meat_cost, level), level);
}

// ---- advanced clinic ----

AANo5::AANo5() {
    name = "高级医馆";
    type = "建筑";
    cost = 10;
    show_color = clinic_tint;
    // The cap grows with aNo4_level_up, the same upgrade that raises the ordinary clinic ANo4.
    max_level = 5 + intensify_value(&IntensifyLevel::aNo4_level_up);
    // During construction this call runs AANo5's own version, so the buff matches the starting
    // level before any level change.
    update_level();
}

void AANo5::update_level() {
    buff.clear();
    if (level < 1) return;
    buff["生命回复"] = static_cast<double>(by_level(life_regen, level));
    buff["战力恢复"] = static_cast<double>(by_level(power_recovery, level));
}

void AANo5::click(const CellPtr& cell) {
    const std::int64_t price = by_level(cereal_cost, level);
    produce(
        *this, cell, price, run_store(&GameMainData::cereal), [price] { current_run()->add_cereal(-price); },
        "MNo4", level);
}

std::string AANo5::get_desc() {
    return format("每回合领地回复 %s 点生命，士兵战力恢复 %s,消耗 %s 粮食,制作一个LV%s的伤药",
                  by_level(life_regen, level), by_level(power_recovery, level), by_level(cereal_cost, level),
                  level);
}

// ---- arms factory ----

AANo7::AANo7() {
    name = "军工厂";
    type = "建筑";
    cost = 0;
    show_color = advanced_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::aaNo7_level_up);
    // The remark shows the chosen weapon, so it has to be rewritten whenever switch_type changes,
    // as long_press does.
    remark = weapon_name();
}

// Cost, class and name each switch on switch_type and fall back to the pistol, so the three must
// keep the same numbering. At level 3 the pistol costs 7, the rifle 9 and the sniper rifle 13, and
// each comes out at level 2.
std::int64_t AANo7::steel_cost() const {
    switch (switch_type) {
        case 2:
            return by_level(rifle_cost, level);
        case 3:
            return by_level(sniper_cost, level);
        default:
            return by_level(pistol_cost, level);
    }
}

const char* AANo7::weapon_class() const {
    switch (switch_type) {
        case 2:
            return "EQNo6";
        case 3:
            return "EQNo7";
        default:
            return "EQNo5";
    }
}

const char* AANo7::weapon_name() const {
    switch (switch_type) {
        case 2:
            return "步枪";
        case 3:
            return "狙击枪";
        default:
            return "手枪";
    }
}

// Steel is a plain field with no getter for run_store, so the run is checked here before it is
// read.
void AANo7::click(const CellPtr& cell) {
    GameMainData* run = current_run();
    if (!run) return;
    const std::int64_t price = steel_cost();
    produce(
        *this, cell, price, run->steel, [price] { current_run()->steel -= price; }, weapon_class(),
        by_level(forge_item_level, level));
}

void AANo7::long_press(const CellPtr& cell) {
    // Calls during a press are paced by time. A switch sets it to 0.5, the next three calls lower
    // it to 0.3, 0.1 and -0.1, and the call after those switches again.
    if (time <= 0) {
        // Steps 1, 2, 3 and back to 1.
        switch_type = switch_type >= 3 ? 1 : switch_type + 1;
        remark = weapon_name();
        // The remark has changed, so the cell is told to update; a press without a cell still
        // switches.
        if (cell) cell->update_data.emit();
        time = 0.5;
    } else {
        time -= 0.2;
    }
}

std::string AANo7::get_desc() {
    return format("消耗%s钢铁，打造一件LV%s%s,长按切换", steel_cost(), by_level(forge_item_level, level),
                  weapon_name());
}

void AANo7::visit_fields(FieldVisitor& v) {
    Module::visit_fields(v);
    v.field("switch_type", switch_type);
    // A saved weapon outside 1..3 would cost and make nothing sensible.
    if (v.reading() && (switch_type < 1 || switch_type > 3)) switch_type = 1;
}

}  // namespace fief
