// The history of finished runs in the per-user data folder: the last runs in
// full with their per-bout samples, older ones folded into counts per difficulty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/run/run_log.h"

namespace fief {

enum class RunResult { lost, won, abandoned };
const char* run_result_key(RunResult r);
// "失守", "胜利", "放弃".
const char* run_result_text(RunResult r);
std::optional<RunResult> run_result_from_key(const std::string& key);

// One finished run.
struct RunEntry {
    std::string id;
    std::string date;
    std::int64_t difficulty = 0;
    std::string difficulty_name;
    RunResult result = RunResult::lost;
    std::string cause;
    std::int64_t bouts = 0;
    std::int64_t stages_beaten = 0;
    std::int64_t stages_total = 0;
    std::int64_t gemstones = 0;
    // The strongest of the player's modules at the end: shown name and level.
    std::vector<std::pair<std::string, std::int64_t>> top_modules;
    std::vector<BoutSample> series;
};

// Runs that no longer have an entry of their own, counted per difficulty.
struct DifficultyTally {
    std::int64_t difficulty = 0;
    std::string difficulty_name;
    std::int64_t runs = 0, won = 0, lost = 0, abandoned = 0;
    std::int64_t most_bouts = 0;
    std::int64_t most_stages = 0;
    // Fewest bouts to a win; 0 without a win.
    std::int64_t fastest_win = 0;
    std::int64_t gemstones = 0;
};

struct HistoryData {
    // Oldest first.
    std::vector<RunEntry> runs;
    std::vector<DifficultyTally> older;
};

// How reading the history file went.
enum class HistoryReadStatus { ok, damaged, newer_version };

inline constexpr const char* kHistoryFormat = "fiefdom-history";
inline constexpr int kHistoryVersion = 1;
inline constexpr std::size_t kHistoryMaxRuns = 200;

// The file's text and back; parsing checks every value and touches no disk.
std::string history_text(const HistoryData& data);
HistoryReadStatus parse_history(const std::string& text, HistoryData& out, std::string& why);

// Adds `entry` to `tally` (a tally of the entry's difficulty).
void fold_into(DifficultyTally& tally, const RunEntry& entry);
// Keeps at most `max_runs` entries, folding the oldest into the tallies.
void trim_history(HistoryData& data, std::size_t max_runs = kHistoryMaxRuns);

// The best a player did on one difficulty: wins first, then stages, then bouts.
struct DifficultyBest {
    std::int64_t difficulty = 0;
    std::string difficulty_name;
    std::int64_t runs = 0;
    std::int64_t won = 0;
    std::int64_t most_stages = 0;
    std::int64_t most_bouts = 0;
    std::int64_t fastest_win = 0;
};
// By difficulty, lowest first, over the entries and the tallies.
std::vector<DifficultyBest> best_per_difficulty(const HistoryData& data);

class RunHistory {
  public:
    explicit RunHistory(std::filesystem::path user_dir);

    std::filesystem::path path() const { return user_dir_ / "runHistory"; }
    // The simulator turns it off: its runs are not the player's.
    bool enabled = true;

    // Read from the file on first use; a damaged file is kept aside and a new history begins.
    const HistoryData& data();
    const RunEntry* find(const std::string& id);
    // Adds a run (replacing an entry of the same id), trims and writes; false when the file was not written.
    bool add(RunEntry entry);
    // Why the file could not be used or written, empty when all went well.
    const std::string& problem() const { return problem_; }

  private:
    void load();
    std::filesystem::path user_dir_;
    HistoryData data_;
    bool loaded_ = false;
    // A file of a newer program is left as it is: nothing is written over it.
    bool refused_ = false;
    std::string problem_;
};

}  // namespace fief
