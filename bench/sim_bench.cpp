// The simulator: whole runs played by an autoplay bot on one thread, reported
// as bouts per second (the figure balance work is bounded by).
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "cli/sim.h"
#include "core/catalog/item_manager.h"

namespace fief::bench {
namespace {

// One run per iteration, seeds 1, 2, 3, ... so that every repetition plays the same runs.
void BM_Simulator_OneJob(benchmark::State& state) {
    sim::SimOptions options;
    options.difficulty = state.range(0);
    options.bot = state.range(1) ? sim::BotKind::strong : sim::BotKind::simple;
    options.data_dir = data_dir();
    ItemManager::set_folders_fixed(true);  // as the simulator plays
    ScratchDir scratch(true);
    std::uint64_t seed = 0;
    std::int64_t bouts = 0, runs = 0;
    for (auto _ : state) {
        sim::RunResult r = sim::play_run(options, ++seed, scratch.path / "run");
        bouts += r.bouts;
        ++runs;
        if (seed == 200) seed = 0;
    }
    ItemManager::set_folders_fixed(false);
    state.counters["bouts_per_second"] =
        benchmark::Counter(static_cast<double>(bouts), benchmark::Counter::kIsRate);
    state.counters["bouts_per_run"] = runs ? static_cast<double>(bouts) / static_cast<double>(runs) : 0.0;
}
// Args: difficulty level, bot (0 simple, 1 strong).
BENCHMARK(BM_Simulator_OneJob)
    ->ArgNames({"level", "strong"})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fief::bench
