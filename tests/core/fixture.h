// A fresh services context per test: recorders for the ports, a private user
// folder, the shipped data files and a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "core/game/services.h"
#include "core/meta/run_start.h"
#include "core/modules/registry.h"
#include "core/ports/recording_shell.h"

namespace fief::test {

inline std::filesystem::path data_dir() {
    if (const char* d = std::getenv("FIEF_DATA_DIR"); d && *d) return d;
    return FIEF_SOURCE_DATA_DIR;
}

// A private folder removed when the test ends.
struct TempDir {
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("fief-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

struct World {
    explicit World(std::filesystem::path user = {}, std::filesystem::path data = data_dir())
        : services({shell, clock, ads, store}, {std::move(data), user.empty() ? temp.path : user, 42}) {
        services.error_log.echo = false;
    }
    TempDir temp;
    RecordingShell shell;
    ManualClock clock;
    NoAdService ads;
    RecordingStoreService store;
    Services services;

    Game& game() { return services.game; }
    ToolManager& tools() { return services.tool_manager; }
    GameMainData& run() { return *services.game.game_main_data; }
    // A run without difficulty, with its starting layout.
    GameMainData& new_run() {
        start_run(nullptr);
        services.game.end_frame();
        return run();
    }
    // A bare run record with an empty board of the given size and shown cells.
    GameMainData& bare_run(std::int64_t rows = 5, std::int64_t cols = 4) {
        services.game.game_main_data = std::make_shared<GameMainData>();
        auto& r = run();
        r.set_wide(rows);
        r.set_long(cols);
        services.tool_manager.expansion();
        return r;
    }
    ModulePtr make(const std::string& cls, std::int64_t level) {
        ModulePtr m = module_registry().make(cls);
        if (m && level) m->up_level(level);
        return m;
    }
    ModulePtr put(std::int64_t x, std::int64_t y, const std::string& cls, std::int64_t level) {
        ModulePtr m = make(cls, level);
        services.tool_manager.add_cell({x, y}, m);
        return m;
    }
};

class WorldTest : public ::testing::Test {
protected:
    std::unique_ptr<World> w = std::make_unique<World>();
};

}  // namespace fief::test
