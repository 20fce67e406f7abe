// Saving and loading the late-game run: the serializer to memory, the whole
// run save to disk, and the read back into a fresh record.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "core/save/json_fields.h"

namespace fief::bench {
namespace {

std::string run_text(GameMainData& run) {
    OrderedJson doc = OrderedJson::object();
    doc["format"] = "fiefdom-run";
    doc["version"] = 1;
    doc["data"] = to_json(run);
    return doc.dump();
}

void BM_SaveLateGame_ToMemory(benchmark::State& state) {
    BenchWorld w;
    late_game_run(w);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = run_text(w.run());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveLateGame_ToMemory)->Unit(benchmark::kMicrosecond);

// save_game() as the bout cycle calls it: serialize, write a temporary file, flush, rename.
void BM_SaveLateGame_ToDisk(benchmark::State& state) {
    BenchWorld w(false);
    late_game_run(w);
    for (auto _ : state) {
        bool ok = w.services.save_game_manager.save_game();
        if (!ok) {
            state.SkipWithError("save_game failed");
            break;
        }
    }
    std::error_code ec;
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(w.services.save_game_manager.run_save_path(), ec));
}
BENCHMARK(BM_SaveLateGame_ToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Parse the saved text, read it into a fresh run record and rebuild the shown cells.
void BM_LoadLateGame_FromMemory(benchmark::State& state) {
    BenchWorld w;
    late_game_run(w);
    const std::string text = run_text(w.run());
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text, nullptr, false);
        auto fresh = std::make_shared<GameMainData>();
        JsonReader reader;
        if (doc.is_discarded() || !reader.read(doc["data"], *fresh)) {
            state.SkipWithError("the run save did not read back");
            break;
        }
        w.services.game.game_main_data = fresh;
        w.tools().expansion();
        benchmark::DoNotOptimize(fresh.get());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadLateGame_FromMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fief::bench
