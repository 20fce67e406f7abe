// A services context for benchmarks, and the boards they run on: nearly full
// boards, a full mid-game board and a late-game board of mixed modules.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/game/services.h"
#include "core/meta/run_start.h"
#include "core/modules/registry.h"
#include "core/ports/recording_shell.h"
#include "core/run/run_log.h"

namespace fief::bench {

inline std::filesystem::path data_dir() {
    if (const char* d = std::getenv("FIEF_DATA_DIR"); d && *d) return d;
    return FIEF_SOURCE_DATA_DIR;
}

// A private folder, removed again at the end. `in_memory` puts it on tmpfs so
// that a save measures the serializer and not the disk.
struct ScratchDir {
    explicit ScratchDir(bool in_memory) {
        std::random_device rd;
        std::filesystem::path base = in_memory && std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        path = base / ("fief-bench-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::filesystem::path path;
};

struct BenchWorld {
    explicit BenchWorld(bool saves_in_memory = true)
        : scratch(saves_in_memory), services({shell, clock, ads, store}, {data_dir(), scratch.path, 7}) {
        services.error_log.echo = false;
    }
    ScratchDir scratch;
    RecordingShell shell;
    ManualClock clock;
    NoAdService ads;
    RecordingStoreService store;
    Services services;

    GameMainData& run() { return *services.game.game_main_data; }
    ToolManager& tools() { return services.tool_manager; }

    // A fresh run without difficulty, its board resized and emptied.
    GameMainData& empty_run(std::int64_t rows, std::int64_t cols) {
        start_run(nullptr);
        auto& r = run();
        r.module_cell_dic.clear();
        r.one_only_dic.clear();
        r.enemy_arr.clear();
        r.set_wide(rows);
        r.set_long(cols);
        services.tool_manager.expansion();
        services.game.end_frame();
        shell.clear_log();
        return r;
    }
};

// Every registered class whose fresh module can be placed more than once, by family.
struct ClassPool {
    std::vector<std::string> buildings, soldiers, enemies, others;

    ClassPool() {
        for (const auto& name : module_registry().names()) {
            ModulePtr m = module_registry().make(name);
            if (!m || m->only_one) continue;
            if (m->is_enemy())
                enemies.push_back(name);
            else if (m->is_soldier())
                soldiers.push_back(name);
            else if (m->type == "建筑")
                buildings.push_back(name);
            else
                others.push_back(name);
        }
    }
    std::vector<std::string> all() const {
        std::vector<std::string> v = buildings;
        v.insert(v.end(), soldiers.begin(), soldiers.end());
        v.insert(v.end(), others.begin(), others.end());
        v.insert(v.end(), enemies.begin(), enemies.end());
        return v;
    }
};

inline ModulePtr make_at(const std::string& cls, std::int64_t level) {
    ModulePtr m = module_registry().make(cls);
    if (m && level > 0) m->up_level(level);
    return m;
}

// Fills every cell but the last `free_cells` (counted from the far corner) with
// modules of `classes`, round robin, levels cycling through 1..max_level.
inline void fill_board(BenchWorld& w, const std::vector<std::string>& classes, std::int64_t free_cells,
                       std::int64_t max_level) {
    auto& r = w.run();
    const std::int64_t cells = r.wide() * r.long_();
    std::size_t next = 0;
    for (std::int64_t i = 0; i < cells - free_cells && !classes.empty(); ++i) {
        Coord c{i / r.long_(), i % r.long_()};
        ModulePtr m = make_at(classes[next++ % classes.size()], 1 + i % max_level);
        if (m) w.tools().add_cell(c, m);
    }
    w.services.game.end_frame();
}

// Stores, life and the bout of a run late in the game, so that nothing a bout does runs short.
inline void stock_late_run(GameMainData& r) {
    r.set_max_source(1'000'000);
    r.set_max_hp(1e12);
    r.set_hp(1e12);
    r.set_cereal(500'000);
    r.set_wood(500'000);
    r.set_stone(500'000);
    r.set_meat(500'000);
    r.set_gold(500'000);
    r.set_knowledge(500'000);
    r.set_bout(300);
    // A run at bout 300 carries a history sample of each bout before it.
    if (!r.run_log) r.run_log = std::make_shared<RunLog>();
    r.run_log->samples.clear();
    for (std::int64_t b = 1; b < 300; ++b) {
        auto s = std::make_shared<BoutSample>();
        s->bout = b;
        s->hp = 5000 + b;
        s->cereal = s->wood = s->stone = 1000 * b;
        s->knowledge = 10 * b;
        s->gold = 40 * b;
        s->soldier = 2000 * b;
        s->enemy = 300 * b;
        s->threat = 12.5 * static_cast<double>(b);
        r.run_log->samples.push_back(std::move(s));
    }
}

// Cuts the run's history back to `n` samples: a benchmark that plays the same
// bouts again and again would otherwise grow it (and its save) without end.
inline void keep_samples(GameMainData& r, std::size_t n) {
    if (r.run_log && r.run_log->samples.size() > n) r.run_log->samples.resize(n);
}

// The late-game run: 10 × 10 full of mixed modules, 30 enemies waiting, bout 300,
// life and stores high enough that the benchmark never ends the run.
inline void late_game_run(BenchWorld& w) {
    auto& r = w.empty_run(10, 10);
    ClassPool pool;
    std::vector<std::string> mixed = pool.buildings;
    for (const auto& s : pool.soldiers) mixed.push_back(s);
    for (const auto& o : pool.others) mixed.push_back(o);
    // About one cell in ten holds an enemy.
    std::vector<std::string> board;
    for (std::size_t i = 0; i < 100; ++i) {
        if (!pool.enemies.empty() && (i % 10 == 9 || mixed.empty()))
            board.push_back(pool.enemies[i % pool.enemies.size()]);
        else if (!mixed.empty())
            board.push_back(mixed[i % mixed.size()]);
    }
    fill_board(w, board, 0, 5);
    stock_late_run(r);
    const std::vector<std::string>& queued = pool.enemies.empty() ? mixed : pool.enemies;
    for (std::size_t i = 0; i < 30 && !queued.empty(); ++i)
        r.enemy_arr.push_back(make_at(queued[i % queued.size()], 3));
    w.services.game.end_frame();
    w.shell.clear_log();
}

// A full 10 × 10 board on which every registered class stands at least once (the
// unique buildings once each), the rest filled round robin, 30 enemies waiting.
inline void every_family_run(BenchWorld& w) {
    auto& r = w.empty_run(10, 10);
    std::vector<std::string> board = module_registry().names();
    ClassPool pool;
    const std::vector<std::string> repeatable = pool.all();
    for (std::size_t i = 0; board.size() < 100 && !repeatable.empty(); ++i)
        board.push_back(repeatable[i % repeatable.size()]);
    if (board.size() > 100) board.resize(100);
    fill_board(w, board, 0, 5);
    stock_late_run(r);
    for (std::size_t i = 0; i < 30 && !pool.enemies.empty(); ++i)
        r.enemy_arr.push_back(make_at(pool.enemies[i % pool.enemies.size()], 3));
    w.services.game.end_frame();
    w.shell.clear_log();
}

}  // namespace fief::bench
