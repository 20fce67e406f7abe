// The simulator's driver: options, the worker threads (one services context
// each), progress on a terminal, and the summary.
#include "cli/sim.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <set>
#include <thread>

#include "cli/sim_player.h"
#include "core/catalog/item_manager.h"
#include "core/game/services.h"
#include "core/util/paths.h"

namespace fief::sim {

namespace {

// Run i's seed: a mix of the batch seed and i, the same on any number of threads.
std::uint64_t run_seed(std::uint64_t seed, std::int64_t i) {
    // seed_seq works on 32-bit words, so the 64-bit batch seed goes in as two halves. Nothing here
    // depends on the thread or on earlier calls, so a run's seed follows from its number alone.
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                      static_cast<std::uint32_t>(i)};
    std::uint32_t out[2];
    seq.generate(out, out + 2);
    // The widening cast must come before the shift, since a 32-bit value cannot be shifted by 32.
    // The mask clears the top bit, so a seed stays below 2^63 and also fits a signed 64-bit
    // integer.
    return (static_cast<std::uint64_t>(out[0]) << 32 | out[1]) & 0x7fff'ffff'ffff'ffffULL;
}

// The folder carries the process id, so simulators running side by side do not share save files.
// On Linux /dev/shm is held in memory, which spares the disk the many small writes. The error_code
// overload makes a missing /dev/shm a plain false instead of an exception.
std::filesystem::path scratch_root() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    return base / ("fief-sim-" + std::to_string(::getpid()));
}

// Linear interpolation between the two nearest values; the input must already be sorted ascending.
// For {10, 20, 40, 80} and q 0.5, pos is 1.5, so the result lies halfway between 20 and 40: 30. An
// empty list gives 0, which callers must tell apart from a real 0 themselves.
double quantile(const std::vector<std::int64_t>& sorted, double q) {
    if (sorted.empty()) return 0;
    const double pos = q * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(pos));
    // At q 1 lo is already the last index, so hi is held there and does not run past the end.
    const auto hi = std::min(lo + 1, sorted.size() - 1);
    return static_cast<double>(sorted[lo]) +
           (pos - static_cast<double>(lo)) * static_cast<double>(sorted[hi] - sorted[lo]);
}

// Returns 2 so that callers can write `return usage();` for a bad command line. The help option
// discards that value and exits with 0.
int usage() {
    std::cerr
        << "usage: fiefdom-cli sim --difficulty L --runs N --seed S [--jobs J] [--table]\n"
           "                        [--bot strong|simple] [--plan NAME] [--max-bouts B] [--data DIR]\n"
           "                        [--series FILE] [--trace]\n"
           "       fiefdom-cli sim --campaign N [--campaigns K] --seed S [--jobs J] [--bot ...] [--plan "
           "NAME]\n"
           "                        [--farm-after A] [--farm-runs R]\n"
           "Plays N runs with a bot on difficulty L (0: no difficulty) from an empty user folder and prints\n"
           "a JSON summary (or a table with --table). The same seed gives the same runs on any number of "
           "jobs.\n"
           "--bot strong (the default) varies its habits per seed; --plan cavalry|economy holds it to one "
           "plan.\n"
           "--campaign plays N runs in a row on one user folder (the meta save carries over), starting at\n"
           "level 1 and moving up after each win; K campaigns run in parallel. After A losses in a row\n"
           "at a level not yet won (--farm-after A; 0, the default: never) it plays R runs a level lower\n"
           "(--farm-runs R, 2) for gemstones before it tries again.\n"
           "--series writes the mean stores, life and threat per bout of won and lost runs as CSV.\n"
           "--trace writes the first run's commands and final record to standard error.\n";
    return 2;
}

// The bot keeps working on the caller's session, so the session has to outlive it. The plan
// reaches the strong bot only; the simple bot is built without it.
std::unique_ptr<Player> make_bot(const SimOptions& options, Session& session, std::uint64_t seed) {
    if (options.bot == BotKind::simple) return make_simple_bot(session, seed);
    return make_strong_bot(session, seed, options.plan);
}

// The bot's own habits come from another stream than the game's generator.
std::uint64_t bot_seed(std::uint64_t run_seed) {
    // Unsigned arithmetic wraps modulo 2^64, and the multiplier is odd, so two different run seeds
    // cannot end up with the same bot seed.
    return run_seed * 0x9e37'79b9'7f4a'7c15ULL + 0x632b'e59b'd9b4'e019ULL;
}

}  // namespace

// Clears the folder before the run as well as after it, so that leftovers in user_dir cannot give
// this run a head start. Whatever user_dir holds is deleted, so it must be a folder meant for
// scratch use. The error_code arguments keep file system errors from throwing.
RunResult play_run(const SimOptions& options, std::uint64_t run_seed, const std::filesystem::path& user_dir) {
    std::error_code ec;
    std::filesystem::remove_all(user_dir, ec);
    std::filesystem::create_directories(user_dir, ec);
    RunResult r;
    {
        // The inner block ends the session's life before the folder is removed below; with the
        // session still alive, it could be using files in a folder that is gone.
        Session session(options, run_seed, user_dir);
        // Difficulty 3 starts with "new 3"; difficulty 0 starts with a bare "new".
        const std::string start =
            options.difficulty > 0 ? "new " + std::to_string(options.difficulty) : "new";
        r = make_bot(options, session, bot_seed(run_seed))->play(start);
    }
    r.seed = run_seed;
    std::filesystem::remove_all(user_dir, ec);
    return r;
}

// Gives the level for the next run. It changes nothing but a pending farming spell, which it drops
// when the level below would be level 1. Each call should be followed by one record() with the
// level it returned, because that is where the farming runs are counted down.
std::int64_t CampaignLadder::next() {
    // Level 1 is cleared only once: farming goes no lower than level 2.
    if (farming_ > 0 && level_ > 2) return level_ - 1;
    // Reached with farming still pending only at level 2 or below. Without the reset the count
    // would linger and send the player down later, after level 3 has opened.
    farming_ = 0;
    return level_;
}

// With farm_after 3 and farm_runs 2, three losses in a row at level 3 set farming_ to 2. next()
// then returns 2 twice, each of those runs takes one off the count, and the fourth run after the
// streak began is followed by a fresh try at level 3 once both are done.
void CampaignLadder::record(std::int64_t played, bool won) {
    // A run below the open level is a farming run. Its outcome is ignored, so winning it does not
    // raise the level and losing it does not feed the losing streak.
    if (played < level_) {
        --farming_;
        return;
    }
    if (won) {
        won_.insert(level_);
        losing_ = 0;
        // At the top level a win leaves level_ where it is, so the campaign keeps playing there.
        // won_ then remembers the win, and later losses at the top no longer lead to farming.
        if (level_ < top_) ++level_;
    } else if (!won_.contains(level_) && farm_after_ > 0 && ++losing_ >= farm_after_) {
        // The order of the tests above matters: ++losing_ comes last, so losses are counted only
        // when farming is switched on and the level is still unwon. Clearing the streak here gives
        // the player a full farm_after tries after coming back.
        losing_ = 0;
        farming_ = farm_runs_;
    }
}

std::vector<RunResult> play_campaign(const SimOptions& options, std::uint64_t campaign_seed,
                                     const std::filesystem::path& user_dir) {
    std::error_code ec;
    std::filesystem::remove_all(user_dir, ec);
    std::filesystem::create_directories(user_dir, ec);
    std::vector<RunResult> runs;
    {
        // One session serves the whole campaign, unlike play_run, which makes a new one for each
        // run. This is what lets gemstones and upgrades from one run count in the next.
        Session session(options, campaign_seed, user_dir);
        // The last key of the difficulty table is the top of the ladder. With an empty table top
        // is 0, the loop below does not start, and the campaign comes back with no runs.
        const std::int64_t top = session.services.item_manager.difficulty_dic.empty()
                                     ? 0
                                     : session.services.item_manager.difficulty_dic.rbegin()->first;
        CampaignLadder ladder(top, options.farm_after, options.farm_runs);
        for (std::int64_t i = 0; i < options.campaign && top > 0; ++i) {
            // Each run gets its own seed from the campaign's seed and its position. In this loop
            // it feeds the bot's habits and is stored in the result; the session itself was seeded
            // once, with campaign_seed.
            const std::uint64_t seed = run_seed(campaign_seed, i);
            const std::int64_t play_at = ladder.next();
            RunResult r = make_bot(options, session, bot_seed(seed))
                              ->play("difficulty choose " + std::to_string(play_at));
            r.seed = seed;
            // Back home: the gemstones are banked; they buy permanent upgrades from the
            // basic pack. (Buying the wonder pack once it is drawn out lifts 炼狱 late in
            // a campaign above 地狱: see the balance notes.)
            session.cmd("home");
            using cmd::IntensifyAct;
            // The purchases are sent as a chain in which each step needs the one before it to
            // succeed: open, pick the pack, then draw and choose. A refusal just ends the
            // shopping, and the campaign goes on.
            if (session.act(cmd::Intensify{IntensifyAct::open}).ok &&
                session.act(cmd::Intensify{IntensifyAct::pack, 1}).ok) {
                // The loop normally ends when a draw is refused or brings no pick. The bound of 50
                // draws makes sure it ends in any case.
                for (int draws = 0; draws < 50; ++draws) {
                    auto d = session.act(cmd::Intensify{IntensifyAct::draw});
                    if (!d.ok || d.data["pick"].is_null()) break;
                    if (!session.act(cmd::Intensify{IntensifyAct::choose, 1}).ok) break;
                }
                session.act(cmd::Intensify{IntensifyAct::close});
            }
            // The outcome has to be read before the next line moves r into the list.
            ladder.record(play_at, r.outcome == Outcome::won);
            runs.push_back(std::move(r));
        }
    }
    std::filesystem::remove_all(user_dir, ec);
    return runs;
}

namespace {

// Plays items 0..count-1 on up to `jobs` threads, item i with play(i, its scratch
// folder); the results keep the items' order, whatever the number of threads.
template <class Result, class Play>
std::vector<Result> play_in_parallel(std::int64_t count, std::int64_t jobs_wanted, const char* noun,
                                     const std::string& folder_prefix, bool progress, Play play) {
    // Sized up front so that threads can fill it without a lock: each index is handed out once,
    // and no element moves while they run. Result must not be bool, because vector<bool> packs
    // neighbouring elements into shared storage.
    std::vector<Result> results(static_cast<std::size_t>(std::max<std::int64_t>(0, count)));
    std::atomic<std::int64_t> next{0}, done{0};
    std::mutex print;
    // All threads work below this one folder, and it is deleted at the end. Two calls in the same
    // process would share it, so they must not overlap.
    const std::filesystem::path root = scratch_root();
    // No more threads than items, and at least one. With 3 items and 8 jobs wanted, 3 threads run;
    // with 0 items the single worker finds nothing to do and an empty list is returned.
    const int jobs = std::max(
        1, std::min<int>(static_cast<int>(jobs_wanted), static_cast<int>(std::max<std::int64_t>(1, count))));
    auto worker = [&](int id) {
        // fetch_add hands each index to exactly one worker, and a worker that finishes early
        // simply takes the next one, so long and short runs balance out. A worker stops at the
        // first index that reaches count.
        for (std::int64_t i; (i = next.fetch_add(1)) < count;) {
            results[static_cast<std::size_t>(i)] =
                play(i, root / (folder_prefix + std::to_string(id) + "-" + std::to_string(i)));
            const std::int64_t n = ++done;
            if (progress) {
                std::lock_guard lock(print);
                // The carriage return makes each update overwrite the last one on the same
                // terminal line; the newline comes after all threads have finished.
                std::cerr << "\rsim: " << n << "/" << count << " " << noun << std::flush;
            }
        }
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread is worker 0. With one job no thread is created at
    // all.
    for (int t = 1; t < jobs; ++t) threads.emplace_back(worker, t);
    worker(0);
    // Joining comes before the return and before the scratch folder is removed: until then workers
    // may still write to results, to the captured locals and to their folders.
    for (auto& t : threads) t.join();
    if (progress) std::cerr << "\n";
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return results;
}

}  // namespace

std::vector<std::vector<RunResult>> play_campaigns(const SimOptions& options, bool progress) {
    return play_in_parallel<std::vector<RunResult>>(
        options.campaigns, options.jobs, "campaigns", "c", progress,
        [&](std::int64_t i, const std::filesystem::path& folder) {
            // The constant changes the batch seed, so that campaign i is not seeded with the same
            // value as independent run i of the same --seed.
            return play_campaign(options, run_seed(options.seed ^ 0xca3a'16e0ULL, i), folder);
        });
}

std::vector<RunResult> play_runs(const SimOptions& options, bool progress) {
    return play_in_parallel<RunResult>(options.runs, options.jobs, "runs", "", progress,
                                       [&](std::int64_t i, const std::filesystem::path& folder) {
                                           return play_run(options, run_seed(options.seed, i), folder);
                                       });
}

nlohmann::ordered_json summarize(const SimOptions& options, const std::vector<RunResult>& runs,
                                 double seconds) {
    using J = nlohmann::ordered_json;
    // Every run lands in exactly one of the first four counters, so together they add up to the
    // number of runs. Causes are gathered for lost and refused runs alike.
    std::int64_t won = 0, lost = 0, unfinished = 0, refused = 0, total_bouts = 0;
    std::vector<std::int64_t> bouts, won_bouts;
    std::map<std::string, std::int64_t> causes, builds, actions, stages, army, won_builds, won_army;
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> plans;  // plan -> runs, wins
    std::map<std::int64_t, std::vector<std::int64_t>> stage_falls;       // stage number -> bouts
    std::int64_t gemstones = 0;
    for (const auto& r : runs) {
        switch (r.outcome) {
            case Outcome::won:
                ++won;
                won_bouts.push_back(r.bouts);
                break;
            case Outcome::lost:
                ++lost;
                ++causes[r.cause];
                break;
            case Outcome::unfinished:
                ++unfinished;
                break;
            case Outcome::refused:
                ++refused;
                ++causes[r.cause];
                break;
        }
        total_bouts += r.bouts;
        bouts.push_back(r.bouts);
        for (const auto& [k, v] : r.builds) builds[k] += v;
        for (const auto& [k, v] : r.actions) actions[k] += v;
        for (const auto& [k, v] : r.army) army[k] += v;
        if (r.outcome == Outcome::won) {
            for (const auto& [k, v] : r.builds) won_builds[k] += v;
            for (const auto& [k, v] : r.army) won_army[k] += v;
        }
        ++stages[std::to_string(r.stages_beaten)];
        // stage_bouts counts from 0 and stages from 1. A run that beat two stages adds to stages 1
        // and 2 only, so each later median covers just the runs that got that far.
        for (std::size_t k = 0; k < r.stage_bouts.size(); ++k)
            stage_falls[static_cast<std::int64_t>(k + 1)].push_back(r.stage_bouts[k]);
        if (!r.plan.empty()) {
            ++plans[r.plan].first;
            plans[r.plan].second += r.outcome == Outcome::won ? 1 : 0;
        }
        gemstones += r.gemstones;
    }
    std::sort(bouts.begin(), bouts.end());
    std::sort(won_bouts.begin(), won_bouts.end());
    // An empty batch divides by 1 instead of 0, which makes its rates and averages 0.
    const double n = runs.empty() ? 1.0 : static_cast<double>(runs.size());
    // Turns totals into averages with two decimals, largest first: 7 builds over 3 runs become
    // 2.33. The stable sort leaves ties in the map's alphabetical order, and ordered_json keeps
    // the order of insertion. summary_table relies on this when it prints only the head of the
    // list.
    auto per_run = [&](const std::map<std::string, std::int64_t>& m, double runs_n) {
        std::vector<std::pair<std::string, std::int64_t>> v(m.begin(), m.end());
        std::stable_sort(v.begin(), v.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        J j = J::object();
        for (const auto& [k, c] : v) j[k] = std::round(static_cast<double>(c) / runs_n * 100) / 100;
        return j;
    };
    J s = J::object();
    s["difficulty"] = options.difficulty;
    s["runs"] = runs.size();
    s["seed"] = options.seed;
    s["jobs"] = options.jobs;
    s["max_bouts"] = options.max_bouts;
    // The share is taken of all runs, so unfinished and refused ones lower it just as losses do.
    s["win_rate"] = static_cast<double>(won) / n;
    s["won"] = won;
    s["lost"] = lost;
    s["unfinished"] = unfinished;
    if (refused) s["refused"] = refused;
    s["median_bouts"] = quantile(bouts, 0.5);
    s["bouts"] = {{"min", bouts.empty() ? 0 : bouts.front()},
                  {"p10", quantile(bouts, 0.1)},
                  {"p25", quantile(bouts, 0.25)},
                  {"median", quantile(bouts, 0.5)},
                  {"p75", quantile(bouts, 0.75)},
                  {"p90", quantile(bouts, 0.9)},
                  {"max", bouts.empty() ? 0 : bouts.back()}};
    if (!won_bouts.empty()) s["median_bouts_of_wins"] = quantile(won_bouts, 0.5);
    J c = J::object();
    for (const auto& [k, v] : causes) c[k] = v;
    s["defeat_causes"] = c;
    J st = J::object();
    for (const auto& [k, v] : stages) st[k] = v;
    s["stages_beaten"] = st;
    s["bot"] = options.bot == BotKind::simple ? "simple" : "strong";
    if (!options.plan.empty()) s["plan"] = options.plan;
    J sf = J::object();
    for (auto& [k, v] : stage_falls) {
        // quantile needs sorted input, so the lists are sorted in place; this is why the loop
        // takes a non-const reference.
        std::sort(v.begin(), v.end());
        sf[std::to_string(k)] = {{"runs", v.size()}, {"median_bout", quantile(v, 0.5)}};
    }
    s["stage_falls"] = sf;
    J pl = J::object();
    for (const auto& [k, v] : plans)
        pl[k] = {{"runs", v.first},
                 {"won", v.second},
                 {"win_rate", static_cast<double>(v.second) / static_cast<double>(v.first)}};
    s["plans"] = pl;
    s["gemstones_per_run"] = std::round(static_cast<double>(gemstones) / n * 100) / 100;
    s["builds_per_run"] = per_run(builds, n);
    s["actions_per_run"] = per_run(actions, n);
    s["army_per_run"] = per_run(army, n);
    // These averages divide by the number of wins, not by n, so the two keys are left out when
    // nothing was won.
    if (won > 0) {
        s["builds_per_won_run"] = per_run(won_builds, static_cast<double>(won));
        s["army_per_won_run"] = per_run(won_army, static_cast<double>(won));
    }
    s["total_bouts"] = total_bouts;
    s["seconds"] = seconds;
    s["bouts_per_second"] = seconds > 0 ? static_cast<double>(total_bouts) / seconds : 0.0;
    s["bouts_per_second_per_job"] =
        seconds > 0 ? static_cast<double>(total_bouts) / seconds / options.jobs : 0.0;
    return s;
}

nlohmann::ordered_json summarize_campaigns(const SimOptions& options,
                                           const std::vector<std::vector<RunResult>>& campaigns,
                                           double seconds) {
    using J = nlohmann::ordered_json;
    // Figures of one difficulty over all campaigns. reached and won_at hold at most one run number
    // per campaign, while win_bouts has an entry for every win and the counters cover every run.
    struct Level {
        std::vector<std::int64_t> reached, won_at, win_bouts;
        std::int64_t runs = 0, wins = 0, gemstones = 0;
    };
    std::map<std::int64_t, Level> levels;
    std::int64_t total_bouts = 0, total_runs = 0;
    for (const auto& c : campaigns) {
        // Made anew for each campaign, so only its first visit to a level and its first win there
        // are noted. A level revisited while farming still adds to that level's runs, wins and
        // gemstones.
        std::map<std::int64_t, bool> seen, won;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const RunResult& r = c[i];
            Level& l = levels[r.difficulty];
            // Run numbers count from 1 within their campaign. If two campaigns first reach a level
            // in runs 4 and 7, first_reached_run is 5.5.
            const auto run_no = static_cast<std::int64_t>(i + 1);
            if (!seen[r.difficulty]) l.reached.push_back(run_no), seen[r.difficulty] = true;
            ++l.runs;
            l.gemstones += r.gemstones;
            if (r.outcome == Outcome::won) {
                ++l.wins;
                l.win_bouts.push_back(r.bouts);
                if (!won[r.difficulty]) l.won_at.push_back(run_no), won[r.difficulty] = true;
            }
            total_bouts += r.bouts;
            ++total_runs;
        }
    }
    J list = J::array();
    for (auto& [level, l] : levels) {
        std::sort(l.reached.begin(), l.reached.end());
        std::sort(l.won_at.begin(), l.won_at.end());
        std::sort(l.win_bouts.begin(), l.win_bouts.end());
        J j = J::object();
        j["level"] = level;
        // Over several campaigns: the median campaign's run number, and how many got there.
        j["first_reached_run"] = quantile(l.reached, 0.5);
        j["campaigns_reached"] = l.reached.size();
        // Null stands for a level that no campaign won, since quantile would give a misleading 0.
        // Otherwise the median covers only the campaigns that did win it. Both branches are
        // wrapped in J because the conditional operator needs a common type.
        j["first_won_run"] = l.won_at.empty() ? J(nullptr) : J(quantile(l.won_at, 0.5));
        j["campaigns_won"] = l.won_at.size();
        j["runs"] = l.runs;
        j["wins"] = l.wins;
        j["win_rate"] = l.runs ? static_cast<double>(l.wins) / static_cast<double>(l.runs) : 0.0;
        j["median_win_bout"] = l.win_bouts.empty() ? J(nullptr) : J(quantile(l.win_bouts, 0.5));
        j["gemstones_per_run"] =
            l.runs ? std::round(static_cast<double>(l.gemstones) / static_cast<double>(l.runs) * 10) / 10
                   : 0.0;
        list.push_back(j);
    }
    J s = J::object();
    s["campaign_runs"] = options.campaign;
    s["campaigns"] = campaigns.size();
    s["farm_after"] = options.farm_after;
    s["farm_runs"] = options.farm_runs;
    s["seed"] = options.seed;
    s["jobs"] = options.jobs;
    s["bot"] = options.bot == BotKind::simple ? "simple" : "strong";
    if (!options.plan.empty()) s["plan"] = options.plan;
    s["levels"] = list;
    s["total_runs"] = total_runs;
    s["total_bouts"] = total_bouts;
    s["seconds"] = seconds;
    s["bouts_per_second"] = seconds > 0 ? static_cast<double>(total_bouts) / seconds : 0.0;
    return s;
}

namespace {

// Mean of every sampled figure per bout, for won and for lost runs.
std::string series_csv(const std::vector<RunResult>& runs) {
    // Builds the CSV in memory, the won rows first and then the lost ones, with bouts ascending in
    // each group. Unfinished and refused runs are left out.
    std::ostringstream o;
    o << "outcome,bout,runs,hp,max_hp,cereal,wood,stone,meat,gold,knowledge,enemy_hp,soldier_cp,stage_left\n";
    for (const Outcome which : {Outcome::won, Outcome::lost}) {
        std::map<std::int64_t, std::pair<std::int64_t, std::array<double, 11>>> sums;
        for (const auto& r : runs) {
            if (r.outcome != which) continue;
            for (const auto& b : r.series) {
                // A new bout starts with a count of 0 and eleven zero sums, because the map
                // value-initializes it. The count differs between bouts: a run that ended earlier
                // has no sample later on, so late rows are means over the longer runs only.
                auto& [n, v] = sums[b.bout];
                ++n;
                // The order must match the header line above from hp onwards; a new figure needs a
                // change in the header, here, and in the three places that say 11.
                const double x[11] = {
                    b.hp,           b.max_hp,       double(b.cereal),    double(b.wood), double(b.stone),
                    double(b.meat), double(b.gold), double(b.knowledge), b.enemy_hp,     double(b.soldier_cp),
                    b.stage_left};
                for (int k = 0; k < 11; ++k) v[static_cast<std::size_t>(k)] += x[k];
            }
        }
        for (const auto& [bout, nv] : sums) {
            o << (which == Outcome::won ? "won" : "lost") << "," << bout << "," << nv.first;
            // Rounded to one decimal: hp of 10, 8 and 7 in three runs sums to 25 and is written as
            // 8.3.
            for (double x : nv.second) o << "," << std::round(x / static_cast<double>(nv.first) * 10) / 10;
            o << "\n";
        }
    }
    return o.str();
}

}  // namespace

// Reads the keys that summarize() writes, so renaming one there means changing it here too. The
// JSON of summarize_campaigns() lacks several of them and cannot be passed in.
std::string summary_table(const nlohmann::ordered_json& s) {
    std::ostringstream o;
    char line[160];
    // The casts to long long make the arguments match %lld on every platform, whatever type stands
    // behind int64_t. snprintf cuts off at the buffer's size, so a longer line needs a larger
    // buffer.
    std::snprintf(line, sizeof line, "difficulty %lld: %lld runs, seed %llu\n",
                  static_cast<long long>(s["difficulty"].get<std::int64_t>()),
                  static_cast<long long>(s["runs"].get<std::int64_t>()),
                  static_cast<unsigned long long>(s["seed"].get<std::uint64_t>()));
    o << line;
    std::snprintf(line, sizeof line, "  win rate      %6.1f %%   (won %lld, lost %lld, unfinished %lld)\n",
                  s["win_rate"].get<double>() * 100, static_cast<long long>(s["won"].get<std::int64_t>()),
                  static_cast<long long>(s["lost"].get<std::int64_t>()),
                  static_cast<long long>(s["unfinished"].get<std::int64_t>()));
    o << line;
    const auto& b = s["bouts"];
    std::snprintf(line, sizeof line,
                  "  bouts         min %lld  p10 %.0f  p25 %.0f  median %.0f  p75 %.0f  p90 %.0f  max %lld\n",
                  static_cast<long long>(b["min"].get<std::int64_t>()), b["p10"].get<double>(),
                  b["p25"].get<double>(), b["median"].get<double>(), b["p75"].get<double>(),
                  b["p90"].get<double>(), static_cast<long long>(b["max"].get<std::int64_t>()));
    o << line;
    o << "  defeat causes\n";
    for (auto it = s["defeat_causes"].begin(); it != s["defeat_causes"].end(); ++it)
        o << "    " << it.value().get<std::int64_t>() << "  " << it.key() << "\n";
    o << "  stages beaten (runs)\n   ";
    for (auto it = s["stages_beaten"].begin(); it != s["stages_beaten"].end(); ++it)
        o << " " << it.key() << ":" << it.value().get<std::int64_t>();
    o << "\n  builds per run\n   ";
    int shown = 0;
    // The twelve most frequent builds, as the list arrives sorted by count.
    for (auto it = s["builds_per_run"].begin(); it != s["builds_per_run"].end() && shown < 12; ++it, ++shown)
        o << " " << it.key() << " " << it.value().get<double>();
    o << "\n  actions per run\n   ";
    for (auto it = s["actions_per_run"].begin(); it != s["actions_per_run"].end(); ++it)
        o << " " << it.key() << " " << it.value().get<double>();
    std::snprintf(line, sizeof line, "\n  speed         %.0f bouts/s (%.0f per job), %.2f s\n",
                  s["bouts_per_second"].get<double>(), s["bouts_per_second_per_job"].get<double>(),
                  s["seconds"].get<double>());
    o << line;
    return o.str();
}

int sim_main(int argc, char** argv) {
    SimOptions o;
    o.data_dir = default_data_dir(executable_path(argv[0]));
    bool have_difficulty = false;
    std::string series_file;
    // Starts at 2 because argv[1] is the subcommand itself.
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        // Reads the argument after the option and moves i past it. It fails if there is none, if
        // it is negative, or if anything follows the digits, as in "12x". stoll throws on plain
        // text and on values out of range, and the catch turns that into false as well.
        auto number = [&](auto& out) -> bool {
            if (i + 1 >= argc) return false;
            try {
                std::size_t used = 0;
                const std::string v = argv[++i];
                const long long n = std::stoll(v, &used);
                if (used != v.size() || n < 0) return false;
                out = static_cast<std::remove_reference_t<decltype(out)>>(n);
                return true;
            } catch (...) {
                return false;
            }
        };
        // An option that takes a value but stands last on the line matches no branch that tests i
        // + 1, falls through to the final else, and so ends in the usage text.
        bool ok = true;
        if (a == "--difficulty")
            ok = number(o.difficulty), have_difficulty = true;
        else if (a == "--runs")
            ok = number(o.runs);
        else if (a == "--seed")
            ok = number(o.seed);
        else if (a == "--jobs")
            ok = number(o.jobs) && o.jobs >= 1 && o.jobs <= 256;
        else if (a == "--max-bouts")
            ok = number(o.max_bouts) && o.max_bouts >= 1;
        else if (a == "--data" && i + 1 < argc)
            o.data_dir = argv[++i];
        else if (a == "--table")
            o.table = true;
        else if (a == "--bot" && i + 1 < argc) {
            // Any name other than "simple" sets the strong bot here, but an unknown one has
            // already made ok false, so nothing is played with it.
            const std::string b = argv[++i];
            ok = b == "strong" || b == "simple";
            o.bot = b == "simple" ? BotKind::simple : BotKind::strong;
        } else if (a == "--plan" && i + 1 < argc) {
            o.plan = argv[++i];
            const auto& names = plan_names();
            // Checking the name here stops a misspelt plan before any run is played.
            ok = std::find(names.begin(), names.end(), o.plan) != names.end();
        } else if (a == "--campaign")
            ok = number(o.campaign) && o.campaign >= 1;
        else if (a == "--campaigns")
            ok = number(o.campaigns) && o.campaigns >= 1;
        else if (a == "--farm-after")
            ok = number(o.farm_after);
        else if (a == "--farm-runs")
            ok = number(o.farm_runs) && o.farm_runs >= 1;
        else if (a == "--series" && i + 1 < argc)
            series_file = argv[++i], o.series = true;
        else if (a == "--trace")
            o.record_commands = true;
        else if (a == "-h" || a == "--help")
            return usage(), 0;
        else
            ok = false;
        if (!ok) return usage();
    }
    // The progress line is meant for a person watching; when standard error goes to a file or a
    // pipe it is left out. Standard output carries nothing but the summary.
    const bool progress = isatty(STDERR_FILENO) != 0;
    // Every run plays on the same content: it is read once, not once per run.
    ItemManager::set_folders_fixed(true);
    // Campaign mode needs no --difficulty, since the ladder picks the levels. It prints JSON and
    // returns before the table, series and trace output below.
    if (o.campaign > 0) {
        // steady_clock only moves forward, so a change of the system time during a long batch
        // cannot distort the speed figures.
        const auto t0 = std::chrono::steady_clock::now();
        auto campaigns = play_campaigns(o, progress);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::cout << summarize_campaigns(o, campaigns, seconds).dump(2) << "\n";
        return 0;
    }
    // Difficulty 0 is a valid choice, so a separate flag records whether the option was given. At
    // least one run is required, which is also what makes runs.front() valid further down.
    if (!have_difficulty || o.runs < 1) return usage();

    const auto t0 = std::chrono::steady_clock::now();
    auto runs = play_runs(o, progress);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // All runs share one difficulty, so the first result stands for the batch: if that run was
    // refused, its cause is printed in place of a summary.
    if (!runs.empty() && runs.front().outcome == Outcome::refused) {
        std::cerr << "fiefdom-cli sim: " << runs.front().cause << " (difficulty " << o.difficulty << ")\n";
        return 1;
    }
    auto summary = summarize(o, runs, seconds);
    if (!series_file.empty()) {
        std::ofstream f(series_file);
        f << series_csv(runs);
        // Writing to a stream that failed to open does nothing but keep its error state, so this
        // one test covers both a bad path and a failed write.
        if (!f) {
            std::cerr << "fiefdom-cli sim: cannot write " << series_file << "\n";
            return 1;
        }
    }
    if (o.record_commands) {
        // The first run as a driver script, and its final record: a replayable bug report.
        for (const auto& line : runs.front().command_log) std::cerr << line << "\n";
        std::cerr << "# final run record: " << runs.front().final_state << "\n";
    }
    if (o.table)
        std::cout << summary_table(summary);
    else
        std::cout << summary.dump(2) << "\n";
    return 0;
}

}  // namespace fief::sim
