// The autoplay simulator: bots play whole runs through the driver's commands,
// on several threads, and the runs are summed up for balance work. A campaign
// plays runs one after another on one user folder, as one player would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fief::sim {

enum class BotKind { strong, simple };

struct SimOptions {
    std::int64_t difficulty = 0;  // 0: a run without difficulty
    std::int64_t runs = 100;
    std::uint64_t seed = 1;
    int jobs = 1;
    bool table = false;
    std::int64_t max_bouts = 600;  // a run still going then counts as unfinished
    std::filesystem::path data_dir;
    bool record_commands = false;  // keep every command line of a run (tests)
    BotKind bot = BotKind::strong;
    std::string plan;           // strong bot: empty lets each seed pick its plan
    bool series = false;        // keep the stores, life and threat of every bout
    std::int64_t campaign = 0;  // runs per campaign; 0: independent first runs
    std::int64_t campaigns = 1;
    // Campaign: after this many losses in a row at a level not yet won, the player
    // plays `farm_runs` runs at the level below for gemstones and upgrades, then
    // tries again; 0 (the default) never goes back.
    std::int64_t farm_after = 0;
    std::int64_t farm_runs = 2;
};

// The board and stores after one bout, for the pictures of a batch.
struct BoutSample {
    std::int64_t bout = 0;
    double hp = 0, max_hp = 0;
    std::int64_t cereal = 0, wood = 0, stone = 0, meat = 0, gold = 0, knowledge = 0;
    double enemy_hp = 0;          // life of the enemies on the board and in the queue
    std::int64_t soldier_cp = 0;  // power of the soldiers on the board
    double stage_left = 0;        // power of the current stage less its damage
};

enum class Outcome { won, lost, unfinished, refused };

struct RunResult {
    std::uint64_t seed = 0;
    Outcome outcome = Outcome::unfinished;
    std::int64_t bouts = 0;  // bouts played (presses that ran)
    std::string cause;       // why a lost run was lost
    std::int64_t stages_beaten = 0;
    std::vector<std::int64_t> stage_bouts;  // the bout at which each stage fell
    std::int64_t level = 0;                 // run level at the end
    std::int64_t difficulty = 0;            // the difficulty the run was played at
    std::int64_t gemstones = 0;             // gemstones banked at the end of the run
    std::string plan;                       // the plan the bot followed
    std::int64_t commands = 0;
    std::map<std::string, std::int64_t> builds;   // shown name -> builds that succeeded
    std::map<std::string, std::int64_t> actions;  // merge, fight, attack, tap, knowledge, ...
    std::map<std::string, std::int64_t> army;     // soldier kinds sent against the stages
    std::vector<std::string> command_log;         // with record_commands
    std::string final_state;                      // the run record as JSON, with record_commands
    std::vector<BoutSample> series;               // with series
};

// The plans the strong bot knows, for --plan.
const std::vector<std::string>& plan_names();

// Plays one run on the calling thread, in a services context of its own (an empty user folder).
RunResult play_run(const SimOptions& options, std::uint64_t run_seed, const std::filesystem::path& user_dir);

// Plays options.runs runs on options.jobs threads; run i always gets the same seed.
std::vector<RunResult> play_runs(const SimOptions& options, bool progress);

// Which level a campaign's player picks next: the lowest level not yet won,
// the top one staying once won; with `farm_after` > 0, after that many losses in
// a row at a level not yet won, `farm_runs` runs a level lower (never level 1,
// which is cleared only once).
class CampaignLadder {
  public:
    CampaignLadder(std::int64_t top, std::int64_t farm_after, std::int64_t farm_runs)
        : top_(top), farm_after_(farm_after), farm_runs_(farm_runs) {}
    std::int64_t next();
    void record(std::int64_t played, bool won);
    std::int64_t level() const { return level_; }  // the highest level open

  private:
    std::int64_t top_, farm_after_, farm_runs_;
    std::int64_t level_ = 1, losing_ = 0, farming_ = 0;
    std::set<std::int64_t> won_;
};

// One campaign: options.campaign runs in a row from an empty user folder, the
// meta save carried over, the difficulty raised after each win and lowered for
// a while after a streak of losses (options.farm_after).
std::vector<RunResult> play_campaign(const SimOptions& options, std::uint64_t campaign_seed,
                                     const std::filesystem::path& user_dir);
// options.campaigns campaigns on options.jobs threads; campaign i always gets the same seed.
std::vector<std::vector<RunResult>> play_campaigns(const SimOptions& options, bool progress);

// The JSON summary of a batch of runs.
nlohmann::ordered_json summarize(const SimOptions& options, const std::vector<RunResult>& runs,
                                 double seconds);
// The JSON summary of campaigns: per difficulty, when it was first reached and won, and how often.
nlohmann::ordered_json summarize_campaigns(const SimOptions& options,
                                           const std::vector<std::vector<RunResult>>& campaigns,
                                           double seconds);
// The same as a readable table.
std::string summary_table(const nlohmann::ordered_json& summary);

// `fiefdom-cli sim ...`: parses the options, plays, prints; returns the exit code.
int sim_main(int argc, char** argv);

}  // namespace fief::sim
