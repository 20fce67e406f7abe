// The bout cycle on three boards, and the composition of a late wave.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_world.h"

#if __has_include("core/turn/bout_cycle.h")
#include "core/turn/bout_cycle.h"
#include "core/turn/waves.h"

namespace fief::bench {
namespace {

// Ten bouts from `first` and back again, so the board and the waves stay the
// same from one round to the next; the queue is cut back to its first length
// outside the timing (a full board keeps every new wave waiting).
void run_bouts(benchmark::State& state, BenchWorld& w) {
    auto& run = w.run();
    const std::int64_t first = run.bout();
    const std::size_t waiting = run.enemy_arr.size();
    const std::size_t samples = run.run_log ? run.run_log->samples.size() : 0;
    const double life = run.hp_raw();
    // The save at the start of each bout, timed alone on the same state: the
    // difference is the share of the rules.
    double save_seconds = 0, bout_seconds = 0;
    // Without the autosave the bout saves nothing, and neither does the loop:
    // the profile of such a benchmark is then the rules alone.
    const bool saves = w.services.save_game_manager.autosave;
    for (auto _ : state) {
        if (saves) {
            const auto s0 = std::chrono::steady_clock::now();
            w.services.save_game_manager.save_game();
            const auto s1 = std::chrono::steady_clock::now();
            save_seconds += std::chrono::duration<double>(s1 - s0).count();
        }
        const auto t0 = std::chrono::steady_clock::now();
        const bool ran = next_bout_press();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        bout_seconds += std::chrono::duration<double>(t1 - t0).count();
        if (!ran) {
            state.SkipWithError("the bout did not run");
            break;
        }
        if (run.bout() >= first + 10) run.set_bout(first);
        if (run.enemy_arr.size() > waiting) run.enemy_arr.resize(waiting);
        keep_samples(run, samples);
        if (run.hp_raw() < life / 2) run.set_hp(life);
        w.shell.clear_log();
        while (w.shell.has_question()) w.shell.answer(false);
        w.services.game.end_frame();
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && saves) {
        state.counters["save_us"] = save_seconds / n * 1e6;
        state.counters["rules_us"] = (bout_seconds - save_seconds) / n * 1e6;
    }
    state.counters["modules"] = static_cast<double>(run.module_cell_dic.size());
    state.counters["queued"] = static_cast<double>(run.enemy_arr.size());
}

void BM_Bout_NewRun(benchmark::State& state) {
    BenchWorld w;
    start_run(nullptr);
    w.services.game.end_frame();
    w.run().set_max_hp(1e12);
    w.run().set_hp(1e12);
    run_bouts(state, w);
}
BENCHMARK(BM_Bout_NewRun)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_Bout_MidGame7x7(benchmark::State& state) {
    BenchWorld w;
    auto& r = w.empty_run(7, 7);
    ClassPool pool;
    std::vector<std::string> classes = pool.buildings;
    classes.insert(classes.end(), pool.soldiers.begin(), pool.soldiers.end());
    fill_board(w, classes, 0, 4);
    r.set_bout(100);
    r.set_max_hp(1e12);
    r.set_hp(1e12);
    run_bouts(state, w);
}
BENCHMARK(BM_Bout_MidGame7x7)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The save at the start of each bout goes to tmpfs here: the figure is the rules
// and the serializer; BM_Bout_LateGame10x10_Disk adds the real disk.
void BM_Bout_LateGame10x10(benchmark::State& state) {
    BenchWorld w(true);
    late_game_run(w);
    run_bouts(state, w);
}
BENCHMARK(BM_Bout_LateGame10x10)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_Bout_LateGame10x10_Disk(benchmark::State& state) {
    BenchWorld w(false);
    late_game_run(w);
    run_bouts(state, w);
}
BENCHMARK(BM_Bout_LateGame10x10_Disk)->Unit(benchmark::kMicrosecond)->UseManualTime();

// `timed` on the late-game run as the window plays it: run saves are serialised on the
// game thread and written to the real disk by the worker.
void on_late_run_with_worker(benchmark::State& state, void (*timed)(benchmark::State&, BenchWorld&)) {
    BenchWorld w(false);
    w.services.save_game_manager.set_background_writes(true);
    late_game_run(w);
    timed(state, w);
    w.services.save_game_manager.flush_run_saves();
}

// As the window plays, so the figure is what a press costs the frame.
void BM_Bout_LateGame10x10_DiskBackground(benchmark::State& state) {
    on_late_run_with_worker(state, run_bouts);
}
BENCHMARK(BM_Bout_LateGame10x10_DiskBackground)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The simulator's bout: no run save at all.
void BM_Bout_LateGame10x10_NoAutosave(benchmark::State& state) {
    BenchWorld w(true);
    w.services.save_game_manager.autosave = false;
    late_game_run(w);
    run_bouts(state, w);
}
BENCHMARK(BM_Bout_LateGame10x10_NoAutosave)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Every family on the board (unique buildings too), no run save: the rules alone.
void BM_Bout_AllFamilies10x10_NoAutosave(benchmark::State& state) {
    BenchWorld w(true);
    w.services.save_game_manager.autosave = false;
    every_family_run(w);
    run_bouts(state, w);
}
BENCHMARK(BM_Bout_AllFamilies10x10_NoAutosave)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The late-game bout without its save: the bout that waits at the wonder
// question (it saves before asking) resumes on the answer, so timing the answer
// times steps 4 to 15 alone. Such bouts are always wave bouts (bout 304 -> 305).
void time_rules_after_save(benchmark::State& state, BenchWorld& w) {
    auto& run = w.run();
    const auto& wonders = w.services.game.spectacle_id_dic();
    if (!wonders || wonders->empty()) {
        state.SkipWithError("no wonders in the catalogue");
        return;
    }
    wonders->begin()->second->unlock = true;
    const std::size_t waiting = run.enemy_arr.size();
    const std::size_t samples = run.run_log ? run.run_log->samples.size() : 0;
    const double life = run.hp_raw();
    for (auto _ : state) {
        run.set_bout(304);
        run.spectacle_unlock = true;
        if (!next_bout_press() || !w.shell.has_question()) {
            state.SkipWithError("the wonder question did not come");
            break;
        }
        const auto t0 = std::chrono::steady_clock::now();
        w.shell.answer(false);
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (!w.services.game.can_next_bout || run.bout() != 305) {
            state.SkipWithError("the bout did not finish on the answer");
            break;
        }
        if (run.enemy_arr.size() > waiting) run.enemy_arr.resize(waiting);
        keep_samples(run, samples);
        if (run.hp_raw() < life / 2) run.set_hp(life);
        w.shell.clear_log();
        w.services.game.end_frame();
    }
    state.counters["queued"] = static_cast<double>(run.enemy_arr.size());
}

// The save before the question is written in place, to tmpfs.
void BM_Bout_LateGame10x10_RulesOnly(benchmark::State& state) {
    BenchWorld w(true);
    late_game_run(w);
    time_rules_after_save(state, w);
}
BENCHMARK(BM_Bout_LateGame10x10_RulesOnly)->Unit(benchmark::kMicrosecond)->UseManualTime();

// As the window plays: the save before the question is serialised on the game
// thread and written to the real disk by the worker while the bout runs.
void BM_Bout_LateGame10x10_RulesOnly_BackgroundSave(benchmark::State& state) {
    on_late_run_with_worker(state, time_rules_after_save);
}
BENCHMARK(BM_Bout_LateGame10x10_RulesOnly_BackgroundSave)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The wave of bout 300 (a wave bout) on a run of the highest difficulty, if any.
void BM_WaveComposition_Bout300(benchmark::State& state) {
    BenchWorld w;
    std::shared_ptr<DifficultyBuff> hardest;
    for (const auto& [level, d] : w.services.item_manager.difficulty_dic) hardest = d;
    start_run(hardest);
    w.services.game.end_frame();
    w.run().set_bout(300);
    std::size_t size = 0;
    for (auto _ : state) {
        ModuleList wave = compose_wave(300);
        size = wave.size();
        benchmark::DoNotOptimize(wave.data());
    }
    state.counters["enemies"] = static_cast<double>(size);
}
BENCHMARK(BM_WaveComposition_Bout300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fief::bench
#endif
