/*
 * Keeps a soldier's power and carries out its merges, item use and swaps on the board. The stored
 * maximum comes from level and strength, while max_cp() applies growth and the run's buff at each
 * read. compound() tries a merge, then a consumable, then an equip upgrade, which goes through
 * replace_on_board(). Power results pass through capped_power() before they are stored.
 */
#include "core/modules/soldier/soldier.h"

#include <algorithm>
#include <cmath>

#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/modules/enemy/enemy.h"
#include "core/modules/figures.h"
#include "core/modules/registry.h"
#include "core/modules/status.h"
#include "core/run/game_main_data.h"
#include "core/run/limits.h"
#include "core/util/format.h"

namespace fief {

namespace {
// Power and its growth stop at the bound a save holds, however large the modifiers.
std::int64_t capped_power(double v) {
    // Clamping happens while the value is still a double, so a huge product is bounded before it
    // becomes an integer.
    return trunc_int(std::clamp(v, -limits::life, limits::life));
}
}  // namespace

Soldier::Soldier() {
    family_ |= family_soldier;
    type = "部队";
    show_color = soldier_tint;
    cost = 0;
}

std::int64_t Soldier::max_cp() const {
    // Without a run the buff is 100, which leaves the sum unchanged. A stored 200 with growth 50
    // and buff 120 gives 300.
    const std::int64_t buff = current_run() ? current_run()->cp_buff : 100;
    return capped_power((static_cast<double>(max_cp_) + static_cast<double>(add_cp)) *
                        static_cast<double>(buff) / 100.0);
}

void Soldier::add_cp_capped(std::int64_t amount) {
    cp = capped_power(static_cast<double>(cp) + static_cast<double>(amount));
    if (cp > max_cp()) cp = max_cp();
}

void Soldier::recompute_power() {
    max_cp_ = capped_power(static_cast<double>(ToolManager::get_soldier_cp(level)) * strength +
                           static_cast<double>(add_cp));
    cp = max_cp();
}

void Soldier::update_level() {
    if (!current_run()) return;
    recompute_power();
}

bool Soldier::compound(const ModulePtr& dragged) {
    if (!dragged) return false;
    // Read before the merge, which may change the dragged module. The family test guards the cast,
    // and other modules carry 0.
    const std::int64_t carried = dragged->is_soldier() ? static_cast<Soldier&>(*dragged).add_cp : 0;
    if (base_compound(dragged)) {
        add_cp = capped_power(static_cast<double>(add_cp) + static_cast<double>(carried));
        cp = max_cp();
        return true;
    }
    if (dragged->is_consumable()) return dragged->use_on(shared_from_this());
    return equip_upgrade(dragged);
}

bool Soldier::equip_upgrade(const ModulePtr& dragged) {
    // The item must have the soldier's own level: a level 2 盾牌 turns a level 2 SNo3 into a level 2
    // SNo5.
    if (dragged->type != "装备" || dragged->level != level) return false;
    const std::string next = upgrade_class_for(dragged->name);
    if (next.empty() || !module_registry().contains(next)) return false;
    return replace_on_board(next, level, true) != nullptr;
}

// Returns null before touching the board when there is no run, no cell or no such class. Nothing
// is copied from the old soldier, so the newcomer starts with its own growth and statuses.
ModulePtr Soldier::replace_on_board(const std::string& next, std::int64_t at_level, bool with_add_cell) {
    auto* run = current_run();
    ToolManager& tools = ctx().tool_manager;
    CellPtr cell = tools.select_cell(shared_from_this());
    if (!run || !cell) return nullptr;
    ModulePtr fresh = module_registry().make(next);
    if (!fresh) return nullptr;
    if (at_level != 0) fresh->up_level(at_level);
    const Coord at = cell->coordinate;
    ModulePtr keep = shared_from_this();  // this soldier may be held only by the board
    if (with_add_cell) {
        // Empty the cell without placing waiting modules, so the newcomer takes this very cell.
        set_cell_module(cell, nullptr);
        run->module_cell_dic.erase(coord_key(at));
        tools.add_cell(at, fresh);
    } else {
        set_cell_module(cell, fresh);
        run->module_cell_dic[coord_key(at)] = fresh;
        // This path skips add_cell(), so the change of the cell is signalled here.
        cell->update_data.emit();
    }
    return fresh;
}

// Growth is the run's and the soldier's bonus times the square root of strength: bonuses 10 and 5
// at strength 4 add 30. A negative strength counts as 0, which keeps the root defined.
void Soldier::grow_and_recover() {
    auto* run = current_run();
    if (!run) return;
    const double growth =
        static_cast<double>(run->max_cp_add + max_cp_add) * std::sqrt(std::max(strength, 0.0));
    add_cp = capped_power(static_cast<double>(add_cp) + growth);
    // Recovery runs only below the maximum, because add_cp_capped() would otherwise pull a surplus
    // such as SNo7's down.
    if (cp < max_cp()) add_cp_capped(run->level() + level + run->cp_add + cp_recovery);
}

std::string Soldier::desc_head() const {
    return format("%s,战斗力：%s/%s", status_text(status_dic), cp, max_cp());
}

std::string Soldier::get_desc() {
    return desc_head();
}

void Soldier::sente(const EnemyPtr& enemy) {
    if (!enemy) return;
    // 封印 must act first: clearing after the next step would also wipe the 毒素 just added.
    if (status_dic.contains("封印")) enemy->status_dic.clear();
    if (status_dic.contains("毒素")) status_add(enemy->status_dic, "毒素", status_count(status_dic, "毒素"));
    if (status_dic.contains("飓风") && enemy->has_status("飞行"))
        status_add(enemy->status_dic, "飞行", -status_count(status_dic, "飓风"));
}

void Soldier::kill(const EnemyPtr&, std::int64_t hurt) {
    // Half the enemy's life, rounded down, comes back as power: 25 gives 12, up to the maximum.
    if (status_dic.contains("吸血")) add_cp_capped(hurt / 2);
}

void Soldier::visit_fields(FieldVisitor& v) {
    Module::visit_fields(v);
    v.field("strength", strength);
    // The stored figure is visited, not max_cp(), or the run's buff would be applied again after
    // restoring.
    v.field("max_cp", max_cp_);
    v.field("add_cp", add_cp);
    v.field("cp_recovery", cp_recovery);
    v.field("status_dic", status_dic);
    v.field("max_cp_add", max_cp_add);
}

}  // namespace fief
