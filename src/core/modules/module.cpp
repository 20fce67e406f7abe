/*
 * Supplies what board modules share: entering a cell, merging, gaining levels and listing their
 * fields. base_compound tests the pair, raises this module through up_level and then reports the
 * merge to the run and the tools. up_level ends in update_level, where a subclass refreshes the
 * figures that hang on its level.
 */
#include "core/modules/module.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/events/event_manager.h"
#include "core/run/game_main_data.h"
#include "core/run/limits.h"

namespace fief {

void set_cell_module(Cell& cell, ModulePtr module) {
    std::uint8_t kinds = 0;
    if (module) {
        if (module->is_soldier()) kinds |= cell_kind_soldier;
        if (module->is_enemy()) kinds |= cell_kind_enemy;
        if (module->type == "建筑" && !module->only_one) kinds |= cell_kind_plain_building;
    }
    // The index needs the old kinds as well as the new, so it is told before kinds_ is
    // overwritten.
    if (cell.index_) cell.index_->moved(cell.slot_, cell.kinds_, kinds);
    cell.kinds_ = kinds;
    cell.data.module_ = std::move(module);
}

void Module::click(const CellPtr&) { ctx().event_manager.send(EventId::CLICK, {}); }

bool Module::compound(const ModulePtr& dragged) { return base_compound(dragged); }

bool Module::base_compound(const ModulePtr& dragged) {
    if (!dragged || !can_compound) return false;
    if (dragged->name != name || dragged->level != level || level >= max_level) return false;
    ToolManager& tools = ctx().tool_manager;
    ModulePtr self = shared_from_this();
    // Both old buffs are withdrawn before the level changes, because update_level may alter buff
    // and the amount withdrawn would then differ from the amount applied.
    tools.buffUpdate(buff, -1);
    tools.buffUpdate(dragged->buff, -1);
    up_level(1);
    tools.buffUpdate(buff, 1);
    compound_harvest();
    // Uses the level after the merge: two modules of level 2 bring 3.
    if (auto* run = current_run()) run->add_exp(static_cast<double>(level));
    tools.add_enemy_progress(self);
    tools.give_institute_exp(self);
    return true;
}

Module::Fight Module::fight(const CellPtr&, const CellPtr& other) {
    return type == "敌人" && other && other->data && other->data->cp > 0 ? Fight::fought : Fight::passed;
}

void Module::up_level(std::int64_t levels) {
    // Within the bound a save accepts, whatever asked for the levels.
    const std::int64_t wanted = levels > limits::module_level ? limits::module_level : level + levels;
    // A negative change stops at 0.
    level = std::clamp<std::int64_t>(wanted, 0, limits::module_level);
    update_level();
}

void Module::visit_fields(FieldVisitor& v) {
    v.field("name", name);
    v.field("level", level);
    v.field("max_level", max_level);
    v.field("desc", desc);
    v.field("can_compound", can_compound);
    v.field("free_count", free_count);
    v.field("can_count", can_count);
    v.field("buff", buff);
    v.field("cp", cp);
    v.field("cost", cost);
    v.field("show_color", show_color);
    v.field("type", type);
    v.field("only_one", only_one);
    v.field("remark", remark);
    v.field("left_remark", left_remark);
}

}  // namespace fief
