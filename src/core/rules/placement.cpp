// The board: coordinates, the nearest free cell, placement, removal and the
// rebuild of the shown cells from the placement map.
#include <vector>

#include "core/game/services.h"
#include "core/modules/module.h"

namespace fief {

namespace {
// Research-institute experience for a building that reached a level (5..9; others 10).
std::int64_t institute_exp_for(std::int64_t level) {
    switch (level) {
        case 6: return 30;
        case 7: return 50;
        case 8: return 90;
        case 9: return 170;
        default: return 10;
    }
}
// The cell of a key as coord_key writes it ("x,y": decimal, no sign, no leading
// zeros); false for any other text, which names no cell for a lookup either.
bool is_board_key(const std::string& key, Coord& c) {
    std::int64_t part[2] = {0, 0};
    std::size_t i = 0;
    for (int p = 0; p < 2; ++p) {
        const std::size_t first = i;
        while (i < key.size() && key[i] >= '0' && key[i] <= '9' && i - first < 9)
            part[p] = part[p] * 10 + (key[i++] - '0');
        const std::size_t digits = i - first;
        if (digits == 0 || (digits > 1 && key[first] == '0')) return false;
        if (p == 0 && (i >= key.size() || key[i++] != ',')) return false;
    }
    if (i != key.size()) return false;
    c = {part[0], part[1]};
    return true;
}
}  // namespace

bool ToolManager::is_valid_coordinate(std::int64_t x, std::int64_t y) const {
    auto* run = current_run();
    return run && x >= 0 && x < run->wide() && y >= 0 && y < run->long_();
}

bool ToolManager::isHavespace() const {
    auto* run = current_run();
    return run && static_cast<std::int64_t>(run->module_cell_dic.size()) < run->long_() * run->wide();
}

ModulePtr ToolManager::module_at(Coord c) const {
    auto* run = current_run();
    if (!run) return nullptr;
    const ModulePtr* m = run->module_cell_dic.find(coord_key(c));
    return m ? *m : nullptr;
}

CellPtr ToolManager::cell_at(Coord c) const {
    auto* run = current_run();
    if (!run || !is_valid_coordinate(c.x, c.y)) return nullptr;
    // Cells are laid out row by row; fall back to a search if the list is out of step.
    auto idx = static_cast<std::size_t>(c.x * run->long_() + c.y);
    if (idx < run->cell_arr.size() && run->cell_arr[idx]->coordinate == c) return run->cell_arr[idx];
    for (const auto& cell : run->cell_arr)
        if (cell->coordinate == c) return cell;
    return nullptr;
}

std::optional<Coord> ToolManager::find_nearest_empty_coordinate(Coord start) const {
    auto* run = current_run();
    if (!run || !is_valid_coordinate(start.x, start.y)) return std::nullopt;
    const std::int64_t wide = run->wide(), lng = run->long_();
    const auto cells = static_cast<std::size_t>(wide * lng);

    // The occupied cells come from one pass over the placement map's keys, kept while
    // its keys and the board stay the same: the search runs every bout on a full board.
    // The search's buffers are kept for the next call of this thread.
    struct Occupancy {
        std::uint64_t keys = 0;
        std::int64_t wide = -1, lng = -1;
        std::vector<char> occupied;
        std::size_t taken = 0;
    };
    thread_local Occupancy known;
    thread_local std::vector<char> visited;
    thread_local std::vector<Coord> queue;
    const ModuleMap& dic = run->module_cell_dic;
    if (known.keys != dic.key_revision() || known.wide != wide || known.lng != lng) {
        known.occupied.assign(cells, 0);
        known.taken = 0;
        for (const auto& [key, module] : dic) {
            Coord c;
            if (!is_board_key(key, c) || c.x >= wide || c.y >= lng) continue;
            char& slot = known.occupied[static_cast<std::size_t>(c.x * lng + c.y)];
            if (!slot) ++known.taken;
            slot = 1;
        }
        known.keys = dic.key_revision();
        known.wide = wide;
        known.lng = lng;
    }
    const std::vector<char>& occupied = known.occupied;
    const std::size_t taken = known.taken;
    auto index = [&](const Coord& c) { return static_cast<std::size_t>(c.x * lng + c.y); };
    if (!occupied[index(start)]) return start;
    if (taken == cells) return std::nullopt;

    // Breadth first; every cell enters the queue at most once, so a vector serves.
    visited.assign(cells, 0);
    queue.clear();
    queue.reserve(cells);
    queue.push_back(start);
    visited[index(start)] = 1;
    static constexpr Coord steps[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const Coord c = queue[head];
        if (!(c == start) && !occupied[index(c)]) return c;
        for (const auto& s : steps) {
            Coord n{c.x + s.x, c.y + s.y};
            if (n.x >= 0 && n.x < wide && n.y >= 0 && n.y < lng && !visited[index(n)]) {
                visited[index(n)] = 1;
                queue.push_back(n);
            }
        }
    }
    return std::nullopt;
}

bool ToolManager::add_cell(Coord position, const ModulePtr& module) {
    auto* run = current_run();
    if (!run || !module) return false;
    if (module->only_one && run->one_only_dic.contains(module->name)) {
        ctx().game.show_error_message("唯一建筑，无法建造多个");
        return false;
    }
    auto c = find_nearest_empty_coordinate(position);
    if (!c) return false;
    if (module->only_one) run->one_only_dic[module->name] = module;
    run->module_cell_dic[coord_key(*c)] = module;

    ModulePtr keep = module;  // an arrival effect may take the module off the board again
    if (auto cell = cell_at(*c)) {
        set_cell_module(cell, module);
        if (module->is_enemy()) module->battlecry(cell);
        cell->update_data.emit();
    }
    ctx().event_manager.send(EventId::ADD_CELL, {CellAdded{*c, module}});
    // Met for the encyclopedia as it arrives: an enemy may die within the bout it came in.
    ctx().game.note_class_met(module->class_name());
    module->met_stamp = ctx().game.met_stamp();
    buffUpdate(module->buff, 1);
    add_enemy_progress(module);
    give_institute_exp(module);
    return true;
}

void ToolManager::give_institute_exp(const ModulePtr& module) {
    auto* run = current_run();
    if (!run || module->level < 5 || module->type != "建筑") return;
    const ModulePtr* institute = run->one_only_dic.find("研究院");
    if (!institute || !*institute) return;
    ModulePtr inst = *institute;
    inst->add_exp(institute_exp_for(module->level));
    for (const auto& cell : run->cell_arr)
        if (cell->data == inst) cell->update_data.emit();
}

void ToolManager::add_enemy_progress(const ModulePtr&) {
    // The threat counters are kept but no arrival raises them.
}

void ToolManager::del_data(const CellPtr& cell) {
    if (cell) del_data(cell->coordinate);
}

void ToolManager::del_data(Coord c) {
    auto* run = current_run();
    if (!run) return;
    if (auto shown = cell_at(c)) {
        set_cell_module(shown, nullptr);
        shown->update_data.emit();
    }
    run->module_cell_dic.erase(coord_key(c));
    run->set_enemy();
}

CellPtr ToolManager::select_cell(const ModulePtr& module) const {
    auto* run = current_run();
    if (!run || !module) return nullptr;
    for (const auto& cell : run->cell_arr)
        if (cell->data == module) return cell;
    return nullptr;
}

void ToolManager::expansion() {
    auto* run = current_run();
    if (!run) return;
    // The old cells may live on in views and callbacks: they stop reporting first.
    run->cell_index.detach();
    CellWalkScope::retire(run->cell_arr);
    run->cell_arr.reserve(static_cast<std::size_t>(run->wide() * run->long_()));
    for (std::int64_t x = 0; x < run->wide(); ++x) {
        for (std::int64_t y = 0; y < run->long_(); ++y) {
            auto cell = std::make_shared<Cell>();
            cell->coordinate = {x, y};
            if (const ModulePtr* m = run->module_cell_dic.find(coord_key(x, y))) set_cell_module(*cell, *m);
            run->cell_arr.push_back(std::move(cell));
        }
    }
    run->cell_index.attach(run->cell_arr);
}

}  // namespace fief
