// One session of the headless driver: recorders for the ports, the services,
// the command table, and the log of the lines it ran, which a replay runs again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/game/services.h"
#include "core/ports/recording_shell.h"
#include "core/ports/scripted_ad_service.h"
#include "protocol/commands.h"

namespace fief::cli {

// A session as a seed and the lines that ran, with the run record it ended on.
struct CommandLog {
    std::uint64_t seed = 0;
    std::vector<std::string> lines;
    std::optional<std::string> final_record;  // the run record as a save writes it
};

// The log as a file holds it: a header with the seed, one line per command,
// then the final record, each on a comment line of its own.
std::string log_text(const CommandLog& log);
// Reads a log file's text; false, with `why`, when it is no command log.
bool parse_log(const std::string& text, CommandLog& out, std::string& why);

// The run record as a save writes it; empty between runs.
std::string run_record_text();

class Driver {
  public:
    Driver(const std::filesystem::path& data_dir, const std::filesystem::path& user_dir, std::uint64_t seed);

    // Runs one line and gives the object the driver prints for it. Blank and
    // comment lines give null. `quit` is set when the line asks to leave.
    nlohmann::ordered_json run_line(const std::string& line, bool& quit);

    // The seed and the lines run so far (the driver's own log and help verbs left out).
    CommandLog log() const;
    bool save_log(const std::filesystem::path& file, std::string& why) const;

    Services& services() { return services_; }

  private:
    RecordingShell shell_;
    ManualClock clock_;
    ScriptedAdService ads_;  // results arrive through the `ad CODE` command
    RecordingStoreService store_;
    Services services_;
    CommandTable commands_;
    std::uint64_t seed_;
    std::vector<std::string> lines_;
};

// What a replay gave: its final record, and whether it equals the logged one.
struct ReplayResult {
    bool ok = true;  // every line ran; a line the log holds as refused may be refused again
    std::string error;
    std::size_t lines = 0;
    std::string final_record;
    std::optional<bool> matches;  // null when the log holds no final record
};

// Runs a log's lines in a fresh session on `user_dir` (best empty).
ReplayResult replay(const CommandLog& log, const std::filesystem::path& data_dir,
                    const std::filesystem::path& user_dir);

}  // namespace fief::cli
