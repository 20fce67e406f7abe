// The invariants of a run that hold between any two commands, as one checker
// that lists every broken one; the soak and the fault tests use it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/game/services.h"
#include "core/modules/module.h"

namespace fief::test {

// Watches the capped stores: every write must land within 0..max_source as the
// cap stood at that moment (a cap lowered later may leave a store above it).
class StoreWatch {
public:
    void attach(GameMainData& run) {
        if (attached_ == &run) return;
        attached_ = &run;
        token_ = std::make_unique<LifeToken>();
        auto watch = [this, &run](const char* name, std::int64_t (GameMainData::*get)() const) {
            return [this, &run, name, get](std::int64_t) {
                const std::int64_t v = (run.*get)();
                if (v < 0 || v > run.max_source()) broken_.push_back(std::string(name) + " written as " +
                                                                     std::to_string(v) + " with cap " +
                                                                     std::to_string(run.max_source()));
            };
        };
        run.update_cereal.connect(*token_, watch("cereal", &GameMainData::cereal));
        run.update_wood.connect(*token_, watch("wood", &GameMainData::wood));
        run.update_stone.connect(*token_, watch("stone", &GameMainData::stone));
        run.update_meat.connect(*token_, watch("meat", &GameMainData::meat));
        run.update_advanced_wood.connect(*token_, watch("advanced_wood", &GameMainData::advanced_wood));
        run.update_advanced_stone.connect(*token_, watch("advanced_stone", &GameMainData::advanced_stone));
        run.update_metal.connect(*token_, watch("metal", &GameMainData::metal));
        run.update_gold.connect(*token_, watch("gold", &GameMainData::gold));
    }
    std::vector<std::string> take() { return std::exchange(broken_, {}); }

private:
    const GameMainData* attached_ = nullptr;
    std::unique_ptr<LifeToken> token_;
    std::vector<std::string> broken_;
};

// Every invariant that fails now; empty when the run is sound. `question_open`
// allows the bout guard to stay taken while the bout waits for an answer.
// How the board's per-kind lists differ from a scan of the shown cells (none when
// they name exactly the cells of each kind, in board order).
inline std::vector<std::string> cell_index_faults(const GameMainData& run) {
    std::vector<std::string> out;
    if (!run.cell_index.follows(run.cell_arr)) {
        if (!run.cell_arr.empty()) out.push_back("the shown cells are not indexed");
        return out;
    }
    const std::pair<CellKind, bool (*)(const Module&)> kinds[] = {
        {cell_kind_soldier, [](const Module& m) { return m.is_soldier(); }},
        {cell_kind_enemy, [](const Module& m) { return m.is_enemy(); }},
        {cell_kind_plain_building, [](const Module& m) { return m.type == "建筑" && !m.only_one; }},
    };
    for (const auto& [kind, test] : kinds) {
        std::vector<std::size_t> listed, scanned;
        run.cell_index.for_each(kind, [&](std::size_t slot) { listed.push_back(slot); });
        for (std::size_t i = 0; i < run.cell_arr.size(); ++i)
            if (const auto& m = run.cell_arr[i]->data; m && test(*m)) scanned.push_back(i);
        if (listed != scanned) out.push_back("the list of cell kind " + std::to_string(kind) + " differs from the cells");
    }
    return out;
}

inline std::vector<std::string> broken_invariants(Services& s, bool question_open) {
    std::vector<std::string> out;
    auto fail = [&](std::string why) { out.push_back(std::move(why)); };
    Game& game = s.game;
    if (!game.can_set_enemy_flag) fail("the placement guard is still taken");
    if (!game.can_next_bout && !question_open) fail("the bout guard is still taken with no question open");

    GameMainData* run = game.game_main_data.get();
    if (!run) return out;

    auto non_negative = [&](const char* name, std::int64_t v) {
        if (v < 0) fail(std::string(name) + " is negative: " + std::to_string(v));
    };
    non_negative("bout", run->bout());
    non_negative("level", run->level());
    non_negative("max_exp", run->max_exp());
    non_negative("gemstone", run->gemstone());
    non_negative("knowledge", run->knowledge());
    non_negative("physical_power", run->physical_power());
    non_negative("now_exp", run->now_exp());
    for (auto [name, v] : {std::pair{"cereal", run->cereal()}, {"wood", run->wood()}, {"stone", run->stone()},
                           {"meat", run->meat()}, {"advanced_wood", run->advanced_wood()},
                           {"advanced_stone", run->advanced_stone()}, {"metal", run->metal()},
                           {"gold", run->gold()}})
        non_negative(name, v);

    const std::int64_t rows = run->wide(), cols = run->long_();
    if (rows < 1 || cols < 1) fail("board of " + std::to_string(rows) + "x" + std::to_string(cols));

    // The placement map: keys name cells on the board, no module twice, no empty entry.
    std::set<const Module*> on_board;
    for (const auto& [key, m] : run->module_cell_dic) {
        Coord c;
        if (!parse_coord_key(key, c) || coord_key(c) != key || c.x < 0 || c.x >= rows || c.y < 0 || c.y >= cols)
            fail("placement key off the board: " + key);
        if (!m) {
            fail("empty placement entry at " + key);
            continue;
        }
        if (!on_board.insert(m.get()).second) fail("module " + m->class_name() + " stands twice, again at " + key);
    }

    // The shown cells mirror the map while the main screen shows the run (once a
    // run has ended nothing rebuilds them).
    if (game.currentScene != "page/main") {
    } else if (static_cast<std::int64_t>(run->cell_arr.size()) != rows * cols) {
        fail("shown cells " + std::to_string(run->cell_arr.size()) + " for a board of " + std::to_string(rows * cols));
    } else {
        std::set<std::string> shown_keys;
        for (const auto& cell : run->cell_arr) {
            if (!cell) {
                fail("a shown cell is missing");
                continue;
            }
            const std::string key = coord_key(cell->coordinate);
            if (!shown_keys.insert(key).second) fail("cell " + key + " is shown twice");
            const ModulePtr* m = run->module_cell_dic.find(key);
            ModulePtr placed = m ? *m : nullptr;
            if (placed != cell->data)
                fail("cell " + key + " shows " + (cell->data ? cell->data->class_name() : "nothing") +
                     " but the map holds " + (placed ? placed->class_name() : "nothing"));
        }
    }

    // The board's per-kind lists name exactly the shown cells of each kind.
    for (auto& why : cell_index_faults(*run)) fail(std::move(why));

    // The unique-building map names unique modules under their own names.
    for (const auto& [name, m] : run->one_only_dic) {
        if (!m) {
            fail("unique map entry " + name + " is empty");
            continue;
        }
        if (!m->only_one) fail("unique map entry " + name + " holds a module that is not unique");
        if (m->name != name) fail("unique map entry " + name + " holds " + m->name);
    }

    for (const auto& m : run->enemy_arr) {
        if (m && on_board.count(m.get())) fail("queued module " + m->class_name() + " also stands on the board");
    }
    return out;
}

}  // namespace fief::test
