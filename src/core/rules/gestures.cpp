/*
 * Carries out board gestures on the current run. A drop tries a plain move, then a merge, then a
 * fight, and swaps the two modules when none of these applies. Taps and presses work through the
 * selected cell kept in the game object, and a second tap on that cell uses its module. Selling
 * and deleting share one question, whose answer leads to remove_module. A module's place is held
 * both in its cell and in the run's module_cell_dic, and the two must change together.
 */
#include "core/rules/gestures.h"

#include "core/game/services.h"
#include "core/modules/module.h"
#include "core/util/format.h"

namespace fief {

const char* drop_result_name(DropResult r) {
    switch (r) {
        case DropResult::none:
            return "none";
        case DropResult::move:
            return "move";
        case DropResult::merge:
            return "merge";
        case DropResult::fight:
            return "fight";
        case DropResult::swap:
            return "swap";
        case DropResult::held:
            return "held";
    }
    return "none";
}

namespace {
// Only tells the cell to close its selection; now_select_cell keeps pointing to it, which is why
// clear_selection resets the pointer itself.
void hide_selection() {
    if (auto& sel = ctx().game.now_select_cell) sel->close_select.emit();
}
// The answer may come after the board changed or grew: act only if the module still stands there.
void ask_delete(Coord at, const ModulePtr& m) {
    // The callback captures the coordinate and the module, not the cell, so it can look up
    // whatever cell is there when the answer comes.
    ctx().game.ask(format("是否删除%s", m->name), [at, m](bool yes) {
        if (!yes) return;
        CellPtr now = ctx().tool_manager.cell_at(at);
        if (now && now->data == m) {
            remove_module(now);
            ctx().event_manager.send(EventId::PLAYER_ACT, {std::string("sell")});
        }
    });
}
}  // namespace

DropResult drop_cell(Coord from, Coord to) {
    ToolManager& tools = ctx().tool_manager;
    auto* run = current_run();
    CellPtr dragged = tools.cell_at(from);
    CellPtr target = tools.cell_at(to);
    // These cases, including a drop onto the same cell, return before any event is sent or the
    // selection is hidden.
    if (!run || !dragged || !target || dragged == target || !dragged->data) return DropResult::none;

    ModulePtr moving = dragged->data;
    DropResult result;
    if (!target->data) {
        set_cell_module(target, moving);
        target->update_data.emit();
        // The target is entered before the source is cleared. The room test of the build command
        // counts this dictionary, so a missing or leftover entry would change the free cells.
        run->module_cell_dic[coord_key(to)] = moving;
        tools.del_data(from);
        // The order of the tests matters: compound and fight act as they are asked, so each is
        // called only after the previous one declined.
        result = DropResult::move;
    } else if (ModulePtr keep = target->data; keep->compound(moving)) {
        // The merge may have rebuilt the board: reach the cells by coordinate again.
        if (auto t = tools.cell_at(to)) t->update_data.emit();
        tools.del_data(from);
        ctx().event_manager.send(EventId::COMPOUND, {});
        result = DropResult::merge;
    } else if (const Module::Fight f = target->data->fight(target, dragged); f != Module::Fight::passed) {
        result = f == Module::Fight::fought ? DropResult::fight : DropResult::held;
    } else {
        // A refused merge may still have replaced the dragged module on its cell (a
        // martial apprentice promoted by the hall's experience): move what stands there now.
        if (dragged->data) moving = dragged->data;
        // The target's module is saved before the cell is overwritten, or it would be lost. Both
        // cells stay occupied, so their dictionary entries are overwritten and none is erased.
        ModulePtr other = target->data;
        set_cell_module(target, moving);
        set_cell_module(dragged, other);
        run->module_cell_dic[coord_key(to)] = moving;
        run->module_cell_dic[coord_key(from)] = other;
        target->update_data.emit();
        dragged->update_data.emit();
        result = DropResult::swap;
    }
    hide_selection();
    ctx().event_manager.send(EventId::PLAYER_ACT, {std::string(drop_result_name(result))});
    return result;
}

bool tap_cell(Coord c) {
    Game& game = ctx().game;
    CellPtr cell = ctx().tool_manager.cell_at(c);
    if (!cell || !cell->data) return false;
    // Decided before the selection changes below; otherwise a first tap would already count as a
    // use.
    const bool use = game.now_select_cell == cell && cell->data;
    if (use) {
        ModulePtr m = cell->data;
        // The local pointer keeps the module alive even if its click takes it off the cell.
        m->click(cell);
    }
    // Must come before the new assignment, so that the previously selected cell is the one told to
    // close.
    hide_selection();
    game.now_select_cell = cell;
    ctx().event_manager.send(EventId::SELECT_CELL, {cell});
    ctx().event_manager.send(EventId::PLAYER_ACT, {std::string(use ? "use" : "select")});
    return true;
}

bool select_cell_at(Coord c) {
    CellPtr cell = ctx().tool_manager.cell_at(c);
    if (!cell || !cell->data) return false;
    ctx().game.now_select_cell = cell;
    ctx().event_manager.send(EventId::SELECT_CELL, {cell});
    return true;
}

void clear_selection() {
    hide_selection();
    ctx().game.now_select_cell = nullptr;
}

void long_press_cell(Coord c) {
    CellPtr cell = ctx().tool_manager.cell_at(c);
    if (!cell || !cell->data) return;
    ModulePtr m = cell->data;
    m->long_press(cell);
    hide_selection();
}

void remove_module(const CellPtr& cell) {
    auto* run = current_run();
    if (!run || !cell || !cell->data) return;
    ModulePtr m = cell->data;
    // Frees the unique name, under which other code such as the institute's research finds the
    // module.
    if (m->only_one) run->one_only_dic.erase(m->name);
    // Takes back the module's buffs while the local pointer still holds it; clearing the cell
    // comes last.
    ctx().tool_manager.buffUpdate(m->buff, -1);
    ctx().tool_manager.del_data(cell);
}

bool sell_cell(Coord c) {
    CellPtr cell = ctx().tool_manager.cell_at(c);
    if (!cell || !cell->data) return false;
    // Cost 0 marks a module as not for sale, and the player is told so instead of being asked.
    if (cell->data->cost == 0) {
        ctx().game.show_error_message("无法出售");
        return false;
    }
    ModulePtr m = cell->data;
    ask_delete(cell->coordinate, m);
    return true;
}

bool delete_selected() {
    CellPtr cell = ctx().game.now_select_cell;
    if (!cell || !cell->data) return false;
    // The description panel offers no delete button for enemies and unique buildings.
    if (cell->data->is_enemy() || cell->data->only_one) return false;
    ModulePtr m = cell->data;
    ask_delete(cell->coordinate, m);
    return true;
}

}  // namespace fief
