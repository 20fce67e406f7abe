#include "core/history/recorder.h"

#include <algorithm>
#include <random>

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/history/run_history.h"
#include "core/modules/enemy/enemy.h"
#include "core/modules/module.h"
#include "core/run/game_main_data.h"
#include "core/run/wave_budget.h"
#include "core/save/save_game_manager.h"
#include "core/util/format.h"

namespace fief {

namespace {

// A run of thousands of bouts keeps its first samples; the chart has all it can show.
constexpr std::size_t max_samples = 10000;
constexpr std::size_t top_module_count = 5;
// Far enough to reach the next wave whatever the run's wave interval.
constexpr std::int64_t wave_search = 500;

std::string one_line(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
    return s;
}

RunLog& log_of(GameMainData& run) {
    if (!run.run_log) run.run_log = std::make_shared<RunLog>();
    return *run.run_log;
}

// Not drawn from the game's random source: a seeded run must stay the same run.
std::string fresh_id(const std::string& day) {
    std::random_device rd;
    const std::uint64_t n = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    return format("%s-%s", day, n % 1000000000000ULL);
}

void add_sample(GameMainData& run, BoutSample sample) {
    auto& samples = log_of(run).samples;
    if (!samples.empty() && samples.back() && samples.back()->bout == sample.bout) {
        *samples.back() = sample;
        return;
    }
    if (samples.size() >= max_samples) return;
    samples.push_back(std::make_shared<BoutSample>(sample));
}

void note_problem(RunHistory& h) {
    if (!h.problem().empty()) ctx().error_log.error(h.problem());
}

void record(GameMainData& run, RunResult result) {
    Services& s = ctx();
    RunLog& log = log_of(run);
    if (log.recorded || !s.run_history.enabled) return;
    if (log.id.empty()) log.id = fresh_id(s.clock.today());
    BoutSample last = sample_run(run);
    // The end screen takes over inside the write of the fatal life, before it lands.
    if (result == RunResult::lost) last.hp = 0;
    add_sample(run, last);
    s.game.note_met(classes_on_board(run));
    const bool written = s.run_history.add(history_entry(run, result));
    log.recorded = true;
    if (!written) note_problem(s.run_history);
}

}  // namespace

OrderedJson comparable_record(GameMainData& run) {
    OrderedJson j = to_json(run, true);
    j.erase("run_log");
    return j;
}

namespace {
// The stores and the coming threat; the board's figures are added module by module.
BoutSample sample_stores(const GameMainData& run) {
    BoutSample s;
    s.bout = run.bout();
    s.hp = std::max<std::int64_t>(0, run.hp());
    s.cereal = run.cereal();
    s.wood = run.wood();
    s.stone = run.stone();
    s.knowledge = run.knowledge();
    s.gold = run.gold();
    for (std::int64_t b = run.bout() + 1; b <= run.bout() + wave_search; ++b) {
        if (auto budget = wave_budget(run, b)) {
            s.threat = *budget;
            break;
        }
    }
    return s;
}

void sample_module(BoutSample& s, const Module& m) {
    if (m.is_soldier()) s.soldier = std::max(s.soldier, m.cp);
    if (const double* life = m.is_enemy() ? m.life() : nullptr) s.enemy += static_cast<std::int64_t>(*life);
}
}  // namespace

BoutSample sample_run(const GameMainData& run) {
    BoutSample s = sample_stores(run);
    for (const auto& [key, m] : run.module_cell_dic)
        if (m) sample_module(s, *m);
    return s;
}

std::vector<std::string> classes_on_board(const GameMainData& run) {
    std::vector<std::string> out;
    for (const auto& [key, m] : run.module_cell_dic)
        if (m) out.push_back(m->class_name());
    for (const auto& m : run.enemy_arr)
        if (m) out.push_back(m->class_name());
    return out;
}

RunEntry history_entry(GameMainData& run, RunResult result) {
    RunLog& log = log_of(run);
    RunEntry e;
    e.id = log.id;
    e.date = log.started.empty() ? ctx().clock.today() : log.started;
    e.difficulty = run.difficulty_level();
    e.difficulty_name = run.difficultyBuff ? run.difficultyBuff->name : "无难度";
    e.result = result;
    e.bouts = run.bout();
    for (const auto& b : run.battles_arr)
        if (b && b->by_flag) ++e.stages_beaten;
    e.stages_total = run.battles_num;
    e.gemstones = run.settled_gemstone;

    switch (result) {
        case RunResult::won:
            e.cause = format("击败了全部%s个关卡", e.stages_total);
            break;
        case RunResult::abandoned:
            e.cause = "中途放弃";
            break;
        case RunResult::lost: {
            // The enemy that hurt the territory most each bout is named as the cause.
            const Enemy* worst = nullptr;
            auto consider = [&](const ModulePtr& m) {
                const auto* en = dynamic_cast<const Enemy*>(m.get());
                if (en && (!worst || en->attack() > worst->attack())) worst = en;
            };
            for (const auto& [key, m] : run.module_cell_dic) consider(m);
            for (const auto& m : run.enemy_arr) consider(m);
            e.cause = worst ? format("被%s攻破", one_line(worst->name)) : std::string("领地生命耗尽");
            break;
        }
    }

    std::vector<const Module*> own;
    for (const auto& [key, m] : run.module_cell_dic)
        if (m && !m->is_enemy()) own.push_back(m.get());
    std::stable_sort(own.begin(), own.end(), [](const Module* a, const Module* b) {
        return a->level != b->level ? a->level > b->level : a->cp > b->cp;
    });
    for (std::size_t i = 0; i < own.size() && i < top_module_count; ++i)
        e.top_modules.emplace_back(one_line(own[i]->name), own[i]->level);

    for (const auto& s : log.samples)
        if (s) e.series.push_back(*s);
    return e;
}

void history_before_new_run() {
    Services& s = ctx();
    if (!s.run_history.enabled) return;
    if (auto run = s.game.game_main_data) {
        if (!run->run_over && !(run->run_log && run->run_log->recorded)) record(*run, RunResult::abandoned);
        return;
    }
    // Between runs: a saved run that the new one will overwrite is left for good.
    if (auto saved = s.save_game_manager.read_run_save()) {
        if (!(saved->run_log && saved->run_log->recorded)) record(*saved, RunResult::abandoned);
    }
}

void history_run_began(GameMainData& run) {
    Services& s = ctx();
    RunLog& log = log_of(run);
    log = RunLog{};
    if (!s.run_history.enabled) return;
    log.started = s.clock.today();
    log.id = fresh_id(log.started);
    add_sample(run, sample_run(run));
    s.game.note_met(classes_on_board(run));
}

void history_bout_ended(GameMainData& run) {
    Services& s = ctx();
    if (!s.run_history.enabled || run.run_over || log_of(run).recorded) return;
    // One walk over the board both samples it and notes what classes_on_board would
    // name, less the modules already noted: their classes are met.
    BoutSample sample = sample_stores(run);
    const std::uint64_t stamp = s.game.met_stamp();
    // Kept for the next bout of this thread: a wave bout brings new modules every time.
    thread_local std::vector<std::string> fresh;
    fresh.clear();
    auto look = [&](Module& m) {
        if (m.met_stamp == stamp) return;
        m.met_stamp = stamp;
        fresh.push_back(m.class_name());
    };
    for (const auto& [key, m] : run.module_cell_dic) {
        if (!m) continue;
        sample_module(sample, *m);
        look(*m);
    }
    add_sample(run, sample);
    for (const auto& m : run.enemy_arr)
        if (m) look(*m);
    if (!fresh.empty()) s.game.note_met(fresh);
}

void history_run_finished(GameMainData& run, RunResult result) {
    record(run, result);
}

void history_run_left(GameMainData* run) {
    if (run && !run->run_over) record(*run, RunResult::abandoned);
}

}  // namespace fief
