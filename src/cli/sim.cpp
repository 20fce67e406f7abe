// The simulator's driver: options, the worker threads (one services context
// each), progress on a terminal, and the summary.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "cli/sim.h"
#include "core/game/services.h"
#include "core/util/paths.h"

namespace fief::sim {

namespace {

// Run i's seed: a mix of the batch seed and i, the same on any number of threads.
std::uint64_t run_seed(std::uint64_t seed, std::int64_t i) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                      static_cast<std::uint32_t>(i)};
    std::uint32_t out[2];
    seq.generate(out, out + 2);
    return (static_cast<std::uint64_t>(out[0]) << 32 | out[1]) & 0x7fff'ffff'ffff'ffffULL;
}

std::filesystem::path scratch_root() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                              : std::filesystem::temp_directory_path();
    return base / ("fief-sim-" + std::to_string(::getpid()));
}

double quantile(const std::vector<std::int64_t>& sorted, double q) {
    if (sorted.empty()) return 0;
    const double pos = q * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(pos));
    const auto hi = std::min(lo + 1, sorted.size() - 1);
    return static_cast<double>(sorted[lo]) + (pos - static_cast<double>(lo)) * static_cast<double>(sorted[hi] - sorted[lo]);
}

int usage() {
    std::cerr << "usage: fiefdom-cli sim --difficulty L --runs N --seed S [--jobs J] [--table]\n"
                 "                        [--max-bouts B] [--data DIR] [--trace]\n"
                 "Plays N runs with the autoplay bot on difficulty L (0: no difficulty) and prints a JSON\n"
                 "summary (or a table with --table). The same seed gives the same runs on any number of jobs.\n"
                 "--trace writes the first run's commands and final record to standard error.\n";
    return 2;
}

}  // namespace

std::vector<RunResult> play_runs(const SimOptions& options, bool progress) {
    std::vector<RunResult> results(static_cast<std::size_t>(std::max<std::int64_t>(0, options.runs)));
    std::atomic<std::int64_t> next{0}, done{0};
    std::mutex print;
    const std::filesystem::path root = scratch_root();
    const int jobs = std::max(1, std::min<int>(options.jobs, static_cast<int>(std::max<std::int64_t>(1, options.runs))));
    auto worker = [&](int id) {
        for (std::int64_t i; (i = next.fetch_add(1)) < options.runs;) {
            results[static_cast<std::size_t>(i)] =
                play_run(options, run_seed(options.seed, i), root / (std::to_string(id) + "-" + std::to_string(i)));
            const std::int64_t n = ++done;
            if (progress) {
                std::lock_guard lock(print);
                std::cerr << "\rsim: " << n << "/" << options.runs << " runs" << std::flush;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < jobs; ++t) threads.emplace_back(worker, t);
    worker(0);
    for (auto& t : threads) t.join();
    if (progress) std::cerr << "\n";
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return results;
}

nlohmann::ordered_json summarize(const SimOptions& options, const std::vector<RunResult>& runs, double seconds) {
    using J = nlohmann::ordered_json;
    std::int64_t won = 0, lost = 0, unfinished = 0, refused = 0, total_bouts = 0;
    std::vector<std::int64_t> bouts, won_bouts;
    std::map<std::string, std::int64_t> causes, builds, actions, stages;
    for (const auto& r : runs) {
        switch (r.outcome) {
            case Outcome::won: ++won; won_bouts.push_back(r.bouts); break;
            case Outcome::lost: ++lost; ++causes[r.cause]; break;
            case Outcome::unfinished: ++unfinished; break;
            case Outcome::refused: ++refused; ++causes[r.cause]; break;
        }
        total_bouts += r.bouts;
        bouts.push_back(r.bouts);
        for (const auto& [k, v] : r.builds) builds[k] += v;
        for (const auto& [k, v] : r.actions) actions[k] += v;
        ++stages[std::to_string(r.stages_beaten)];
    }
    std::sort(bouts.begin(), bouts.end());
    std::sort(won_bouts.begin(), won_bouts.end());
    const double n = runs.empty() ? 1.0 : static_cast<double>(runs.size());
    auto per_run = [&](const std::map<std::string, std::int64_t>& m) {
        std::vector<std::pair<std::string, std::int64_t>> v(m.begin(), m.end());
        std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        J j = J::object();
        for (const auto& [k, c] : v) j[k] = std::round(static_cast<double>(c) / n * 100) / 100;
        return j;
    };
    J s = J::object();
    s["difficulty"] = options.difficulty;
    s["runs"] = runs.size();
    s["seed"] = options.seed;
    s["jobs"] = options.jobs;
    s["max_bouts"] = options.max_bouts;
    s["win_rate"] = static_cast<double>(won) / n;
    s["won"] = won;
    s["lost"] = lost;
    s["unfinished"] = unfinished;
    if (refused) s["refused"] = refused;
    s["median_bouts"] = quantile(bouts, 0.5);
    s["bouts"] = {{"min", bouts.empty() ? 0 : bouts.front()}, {"p10", quantile(bouts, 0.1)},
                  {"p25", quantile(bouts, 0.25)},           {"median", quantile(bouts, 0.5)},
                  {"p75", quantile(bouts, 0.75)},           {"p90", quantile(bouts, 0.9)},
                  {"max", bouts.empty() ? 0 : bouts.back()}};
    if (!won_bouts.empty()) s["median_bouts_of_wins"] = quantile(won_bouts, 0.5);
    J c = J::object();
    for (const auto& [k, v] : causes) c[k] = v;
    s["defeat_causes"] = c;
    J st = J::object();
    for (const auto& [k, v] : stages) st[k] = v;
    s["stages_beaten"] = st;
    s["builds_per_run"] = per_run(builds);
    s["actions_per_run"] = per_run(actions);
    s["total_bouts"] = total_bouts;
    s["seconds"] = seconds;
    s["bouts_per_second"] = seconds > 0 ? static_cast<double>(total_bouts) / seconds : 0.0;
    s["bouts_per_second_per_job"] = seconds > 0 ? static_cast<double>(total_bouts) / seconds / options.jobs : 0.0;
    return s;
}

std::string summary_table(const nlohmann::ordered_json& s) {
    std::ostringstream o;
    char line[160];
    std::snprintf(line, sizeof line, "difficulty %lld: %lld runs, seed %llu\n",
                  static_cast<long long>(s["difficulty"].get<std::int64_t>()), static_cast<long long>(s["runs"].get<std::int64_t>()),
                  static_cast<unsigned long long>(s["seed"].get<std::uint64_t>()));
    o << line;
    std::snprintf(line, sizeof line, "  win rate      %6.1f %%   (won %lld, lost %lld, unfinished %lld)\n",
                  s["win_rate"].get<double>() * 100, static_cast<long long>(s["won"].get<std::int64_t>()),
                  static_cast<long long>(s["lost"].get<std::int64_t>()), static_cast<long long>(s["unfinished"].get<std::int64_t>()));
    o << line;
    const auto& b = s["bouts"];
    std::snprintf(line, sizeof line, "  bouts         min %lld  p10 %.0f  p25 %.0f  median %.0f  p75 %.0f  p90 %.0f  max %lld\n",
                  static_cast<long long>(b["min"].get<std::int64_t>()), b["p10"].get<double>(), b["p25"].get<double>(),
                  b["median"].get<double>(), b["p75"].get<double>(), b["p90"].get<double>(),
                  static_cast<long long>(b["max"].get<std::int64_t>()));
    o << line;
    o << "  defeat causes\n";
    for (auto it = s["defeat_causes"].begin(); it != s["defeat_causes"].end(); ++it)
        o << "    " << it.value().get<std::int64_t>() << "  " << it.key() << "\n";
    o << "  stages beaten (runs)\n   ";
    for (auto it = s["stages_beaten"].begin(); it != s["stages_beaten"].end(); ++it)
        o << " " << it.key() << ":" << it.value().get<std::int64_t>();
    o << "\n  builds per run\n   ";
    int shown = 0;
    for (auto it = s["builds_per_run"].begin(); it != s["builds_per_run"].end() && shown < 12; ++it, ++shown)
        o << " " << it.key() << " " << it.value().get<double>();
    o << "\n  actions per run\n   ";
    for (auto it = s["actions_per_run"].begin(); it != s["actions_per_run"].end(); ++it)
        o << " " << it.key() << " " << it.value().get<double>();
    std::snprintf(line, sizeof line, "\n  speed         %.0f bouts/s (%.0f per job), %.2f s\n", s["bouts_per_second"].get<double>(),
                  s["bouts_per_second_per_job"].get<double>(), s["seconds"].get<double>());
    o << line;
    return o.str();
}

int sim_main(int argc, char** argv) {
    SimOptions o;
    o.data_dir = default_data_dir(executable_path(argv[0]));
    bool have_difficulty = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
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
        bool ok = true;
        if (a == "--difficulty") ok = number(o.difficulty), have_difficulty = true;
        else if (a == "--runs") ok = number(o.runs);
        else if (a == "--seed") ok = number(o.seed);
        else if (a == "--jobs") ok = number(o.jobs) && o.jobs >= 1 && o.jobs <= 256;
        else if (a == "--max-bouts") ok = number(o.max_bouts) && o.max_bouts >= 1;
        else if (a == "--data" && i + 1 < argc) o.data_dir = argv[++i];
        else if (a == "--table") o.table = true;
        else if (a == "--trace") o.record_commands = true;
        else if (a == "-h" || a == "--help") return usage(), 0;
        else ok = false;
        if (!ok) return usage();
    }
    if (!have_difficulty || o.runs < 1) return usage();

    const bool progress = isatty(STDERR_FILENO) != 0;
    const auto t0 = std::chrono::steady_clock::now();
    auto runs = play_runs(o, progress);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!runs.empty() && runs.front().outcome == Outcome::refused) {
        std::cerr << "fiefdom-cli sim: " << runs.front().cause << " (difficulty " << o.difficulty << ")\n";
        return 1;
    }
    auto summary = summarize(o, runs, seconds);
    if (o.record_commands) {
        // The first run as a driver script, and its final record: a replayable bug report.
        for (const auto& line : runs.front().command_log) std::cerr << line << "\n";
        std::cerr << "# final run record: " << runs.front().final_state << "\n";
    }
    if (o.table) std::cout << summary_table(summary);
    else std::cout << summary.dump(2) << "\n";
    return 0;
}

}  // namespace fief::sim
