// The autoplay simulator: a heuristic bot plays whole runs through the driver's
// commands, on several threads, and sums the runs up for balance work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fief::sim {

struct SimOptions {
    std::int64_t difficulty = 0;  // 0: a run without difficulty
    std::int64_t runs = 100;
    std::uint64_t seed = 1;
    int jobs = 1;
    bool table = false;
    std::int64_t max_bouts = 600;  // a run still going then counts as unfinished
    std::filesystem::path data_dir;
    bool record_commands = false;  // keep every command line of a run (tests)
};

enum class Outcome { won, lost, unfinished, refused };

struct RunResult {
    std::uint64_t seed = 0;
    Outcome outcome = Outcome::unfinished;
    std::int64_t bouts = 0;        // bouts played (presses that ran)
    std::string cause;             // why a lost run was lost
    std::int64_t stages_beaten = 0;
    std::int64_t level = 0;        // run level at the end
    std::int64_t commands = 0;
    std::map<std::string, std::int64_t> builds;  // shown name -> builds that succeeded
    std::map<std::string, std::int64_t> actions; // merge, fight, attack, tap, knowledge, ...
    std::vector<std::string> command_log;        // with record_commands
    std::string final_state;                     // the run record as JSON, with record_commands
};

// Plays one run on the calling thread, in a services context of its own.
RunResult play_run(const SimOptions& options, std::uint64_t run_seed, const std::filesystem::path& user_dir);

// Plays options.runs runs on options.jobs threads; run i always gets the same seed.
std::vector<RunResult> play_runs(const SimOptions& options, bool progress);

// The JSON summary of a batch of runs.
nlohmann::ordered_json summarize(const SimOptions& options, const std::vector<RunResult>& runs, double seconds);
// The same as a readable table.
std::string summary_table(const nlohmann::ordered_json& summary);

// `fiefdom-cli sim ...`: parses the options, plays, prints; returns the exit code.
int sim_main(int argc, char** argv);

}  // namespace fief::sim
