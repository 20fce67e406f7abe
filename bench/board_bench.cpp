// The board's hot operations: the nearest free cell, placement and a merge.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_world.h"
#include "core/rules/gestures.h"

namespace fief::bench {
namespace {

using Clock = std::chrono::steady_clock;

// A board with one free cell in the far corner: the search visits every cell.
// The board's occupancy is kept while the placement map's keys stand, so this is
// the search alone; BM_AddCell_NearlyFull changes the keys every time and pays
// for the occupancy too.
void BM_FindNearestEmpty_NearlyFull(benchmark::State& state) {
    BenchWorld w;
    const std::int64_t side = state.range(0);
    w.empty_run(side, side);
    fill_board(w, {"PNo1", "PNo5", "PNo6"}, 1, 5);
    for (auto _ : state) {
        auto c = w.tools().find_nearest_empty_coordinate({0, 0});
        benchmark::DoNotOptimize(c);
    }
    state.counters["cells"] = static_cast<double>(side * side);
}
BENCHMARK(BM_FindNearestEmpty_NearlyFull)->Arg(5)->Arg(7)->Arg(10)->Arg(30);

// add_cell on a nearly full board (it searches, places, applies the buff); the
// module is taken off again outside the timed part.
void BM_AddCell_NearlyFull(benchmark::State& state) {
    BenchWorld w;
    const std::int64_t side = state.range(0);
    w.empty_run(side, side);
    fill_board(w, {"PNo1", "PNo5", "PNo6"}, 1, 5);
    const Coord last{side - 1, side - 1};
    for (auto _ : state) {
        ModulePtr m = make_at("PNo1", 3);
        auto t0 = Clock::now();
        bool placed = w.tools().add_cell({0, 0}, m);
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(placed);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        remove_module(w.tools().cell_at(last));
    }
}
BENCHMARK(BM_AddCell_NearlyFull)->Arg(5)->Arg(7)->Arg(10)->UseManualTime();

// One merge through the drop gesture: two level-3 farmlands on a full 7 × 7 board.
void BM_Merge(benchmark::State& state) {
    BenchWorld w;
    w.empty_run(7, 7);
    fill_board(w, {"PNo5", "PNo6"}, 2, 5);
    const Coord a{6, 5}, b{6, 6};
    for (auto _ : state) {
        w.tools().add_cell(a, make_at("PNo1", 3));
        w.tools().add_cell(b, make_at("PNo1", 3));
        auto t0 = Clock::now();
        DropResult r = drop_cell(a, b);
        auto t1 = Clock::now();
        if (r != DropResult::merge) {
            state.SkipWithError("the drop did not merge");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        remove_module(w.tools().cell_at(b));
        w.run().set_now_exp(0);  // keeps the run's level, and so the board, as it was
        w.services.game.end_frame();
    }
}
BENCHMARK(BM_Merge)->UseManualTime();

}  // namespace
}  // namespace fief::bench
