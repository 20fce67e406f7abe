// Saving and loading the late-game run: the serializer to memory, the whole
// run save through save_game to tmpfs and to disk, and the read back.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "core/save/atomic_file.h"
#include "core/save/json_fields.h"
#include "core/save/save_game_manager.h"
#include "core/save/save_records.h"

namespace fief::bench {
namespace {

// The run save's text as save_game writes it, without a file.
std::string run_text(GameMainData& run, const std::shared_ptr<GameMainData>& keep) {
    SavedGame saved;
    saved.saved_data.push_back(keep);
    OrderedJson doc = OrderedJson::object();
    doc["format"] = SaveGameManager::run_format;
    doc["version"] = SaveGameManager::run_version;
    doc["data"] = to_json(saved, true);
    (void)run;
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void BM_SaveLateGame_ToMemory(benchmark::State& state) {
    BenchWorld w;
    late_game_run(w);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = run_text(w.run(), w.services.game.game_main_data);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveLateGame_ToMemory)->Unit(benchmark::kMicrosecond);

// What the game thread pays when the background writer is on: the record as a JSON
// tree. The text, and letting the tree go, are the worker's (outside the timing here).
void BM_SaveLateGame_TreeOnly(benchmark::State& state) {
    BenchWorld w;
    late_game_run(w);
    for (auto _ : state) {
        SavedGame saved;
        saved.saved_data.push_back(w.services.game.game_main_data);
        auto tree = std::make_unique<OrderedJson>(to_json(saved, true));
        benchmark::DoNotOptimize(tree.get());
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveLateGame_TreeOnly)->Unit(benchmark::kMicrosecond);

// save_game() as the bout cycle calls it: serialize, write a temporary file,
// flush, rename; Arg 1 on tmpfs, Arg 0 on the disk of the temporary folder.
void BM_SaveLateGame_SaveGame(benchmark::State& state) {
    BenchWorld w(state.range(0) == 1);
    late_game_run(w);
    for (auto _ : state) {
        if (!w.services.save_game_manager.save_game()) {
            state.SkipWithError("save_game failed");
            break;
        }
    }
    std::error_code ec;
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(w.services.save_game_manager.run_save_path(), ec));
    state.SetLabel(state.range(0) == 1 ? "tmpfs" : "disk");
}
BENCHMARK(BM_SaveLateGame_SaveGame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The saved text back into a checked run record with its shown cells rebuilt.
void BM_LoadLateGame_FromMemory(benchmark::State& state) {
    BenchWorld w;
    late_game_run(w);
    const std::string text = run_text(w.run(), w.services.game.game_main_data);
    for (auto _ : state) {
        SavedGame saved;
        std::string why;
        if (parse_run_save(text, saved, why) != SaveReadStatus::ok || saved.saved_data.empty() ||
            !validate_run(*saved.saved_data.front(), why)) {
            state.SkipWithError(("the run save did not read back: " + why).c_str());
            break;
        }
        w.services.game.game_main_data = saved.saved_data.front();
        w.tools().expansion();
        benchmark::DoNotOptimize(w.services.game.game_main_data.get());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadLateGame_FromMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fief::bench
