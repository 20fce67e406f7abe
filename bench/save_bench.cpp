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
std::string run_text(const std::shared_ptr<GameMainData>& run) {
    SavedGame saved;
    saved.saved_data.push_back(run);
    std::string text;
    write_run_save_text(saved, text);
    return text;
}

void BM_SaveLateGame_ToMemory(benchmark::State& state) {
    BenchWorld w;
    late_game_run(w);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = run_text(w.services.game.game_main_data);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveLateGame_ToMemory)->Unit(benchmark::kMicrosecond);

// The same run as a JSON tree and its dump, the way the run save was once made:
// the figure the text writer is measured against.
void BM_SaveLateGame_TreeAndDump(benchmark::State& state) {
    BenchWorld w;
    late_game_run(w);
    for (auto _ : state) {
        SavedGame saved;
        saved.saved_data.push_back(w.services.game.game_main_data);
        OrderedJson doc = OrderedJson::object();
        doc["format"] = SaveGameManager::run_format;
        doc["version"] = SaveGameManager::run_version;
        doc["data"] = to_json(saved, true);
        std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SaveLateGame_TreeAndDump)->Unit(benchmark::kMicrosecond);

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
    const std::string text = run_text(w.services.game.game_main_data);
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
