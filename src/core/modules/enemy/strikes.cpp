/*
 * Finds soldiers, enemies or buildings on the board and applies the attacks that enemy kinds
 * share. Each attack first takes a snapshot of matching cells, then picks from it at random or by
 * strength, changes the module and either redraws its cell or clears a dead soldier. Without a run
 * or a matching cell nothing happens.
 */
#include "core/modules/enemy/strikes.h"

#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/modules/enemy/enemy.h"
#include "core/run/game_main_data.h"

namespace fief {

namespace {
// The shown cells of one kind, in layout order, from the board's per-kind lists.
CellSnapshot cells_of(CellKind kind, bool (*test)(const Module&)) {
    CellSnapshot out;
    auto* run = current_run();
    if (!run) return out;
    // The index is used only while it matches the current cell array; otherwise a full scan with
    // the test gives the cells. The kind and the test must therefore select the same modules.
    if (run->cell_index.follows(run->cell_arr)) {
        const CellPtr* cells = run->cell_arr.data();
        run->cell_index.for_each(kind, [&](std::size_t slot) { out.push_back(cells[slot].get()); });
    } else {
        for (const auto& cell : run->cell_arr)
            if (cell->data && test(*cell->data)) out.push_back(cell.get());
    }
    return out;
}
}  // namespace

CellSnapshot soldier_cells() {
    return cells_of(cell_kind_soldier, [](const Module& m) { return m.is_soldier(); });
}
CellSnapshot enemy_cells() {
    return cells_of(cell_kind_enemy, [](const Module& m) { return m.is_enemy(); });
}

void clear_soldier(Cell& cell, const ModulePtr& soldier) {
    auto* run = current_run();
    if (!run || !soldier) return;
    ToolManager& tools = ctx().tool_manager;
    const Coord at = cell.coordinate;
    CellPtr board_cell = tools.cell_at(at);
    Cell& shown = board_cell ? *board_cell : cell;
    // Something else may have taken the cell since the soldier was struck; only the soldier itself
    // is removed.
    if (shown.data != soldier) return;
    set_cell_module(shown, nullptr);
    shown.update_data.emit();
    run->module_cell_dic.erase(coord_key(at));
}

void strike_soldier(Cell& cell, std::int64_t x) {
    if (!cell.data) return;
    // Keeps the soldier alive while its cell is being cleared.
    ModulePtr s = cell.data;
    s->sub_cp(x);
    if (s->cp <= 0) {
        clear_soldier(cell, s);
    } else {
        cell.update_data.emit();
    }
}

void assassinate(Enemy& e, std::int64_t n) {
    // Guards the division below.
    if (n == 0) return;
    auto cells = soldier_cells();
    if (cells.empty()) return;
    Cell* cell = cells[ctx().tool_manager.random.index(cells.size())];
    ModulePtr s = cell->data;
    // The enemy may leave its cell or the queue when it dies, and this reference keeps it valid
    // until the end.
    ModulePtr keep = e.shared_from_this();
    // The soldier answers first, at a fraction of its strength, and the enemy strikes with what is
    // left. With n = 2, an enemy of 1000 against a soldier of 600 drops to 700 and deals 1400. The
    // enemy's statuses are not consulted.
    e.hp -= s->cp / n;
    s->sub_cp(e.hp * n);
    if (e.hp <= 0) e.die_where_it_stands();
    if (s->cp <= 0) {
        clear_soldier(*cell, s);
    } else {
        cell->update_data.emit();
    }
}

void strike_strongest(std::int64_t x) {
    auto cells = soldier_cells();
    Cell* best = nullptr;
    // The strict comparison lets the first soldier in layout order win a tie.
    for (Cell* cell : cells)
        if (!best || cell->data->cp > best->data->cp) best = cell;
    if (best) strike_soldier(*best, x);
}

void strike_random(std::int64_t x) {
    auto cells = soldier_cells();
    if (cells.empty()) return;
    strike_soldier(*cells[ctx().tool_manager.random.index(cells.size())], x);
}

void strike_three_random(std::int64_t x) {
    auto cells = soldier_cells();
    if (cells.empty()) return;
    for (int i = 0; i < 3; ++i) {
        Cell* cell = cells[ctx().tool_manager.random.index(cells.size())];
        // The snapshot still lists a soldier killed by an earlier draw; drawing its emptied cell
        // wastes that strike.
        if (cell->data && cell->data->is_soldier()) strike_soldier(*cell, x);
    }
}

void demolish() {
    auto* run = current_run();
    if (!run) return;
    CellSnapshot cells = cells_of(cell_kind_plain_building,
                                  [](const Module& m) { return m.type == "建筑" && !m.only_one; });
    // Level 1 is the floor, so such buildings are left out before the draws and do not use one up.
    cells.remove_if([](const Cell* cell) { return cell->data->level <= 1; });
    if (cells.empty()) return;
    ToolManager& tools = ctx().tool_manager;
    for (int i = 0; i < 3; ++i) {
        Cell* cell = cells[tools.random.index(cells.size())];
        ModulePtr b = cell->data;
        // A building picked twice stops at level 1.
        if (!b || b->level <= 1) continue;
        // The buff is withdrawn before the level changes and applied again after it, so that what
        // is removed is what was in force. A level 3 building drawn three times goes to 2, then 1,
        // and is then skipped.
        tools.buffUpdate(b->buff, -1);
        b->up_level(-1);
        tools.buffUpdate(b->buff, 1);
        cell->update_data.emit();
    }
}

}  // namespace fief
