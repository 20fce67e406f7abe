/*
 * Runs command lines against one game session, answers each with a JSON object, and keeps the
 * lines so that the session can be repeated. run_line clears the recorders, runs the command, ends
 * the frame and then gathers what was recorded. log() joins the seed, the kept lines and the
 * current run record, and log_text and parse_log turn that into text and back. replay feeds such a
 * log to a fresh Driver with the same seed and compares the run records as text.
 */
#include "cli/driver.h"

#include <sstream>

#include "core/history/recorder.h"
#include "core/save/atomic_file.h"
#include "core/save/json_fields.h"

namespace fief::cli {

namespace {

constexpr const char* log_header = "# fiefdom command log 1";
constexpr const char* seed_prefix = "# seed ";
constexpr const char* final_prefix = "# final ";
// Moves the driver can take back in a row.
constexpr std::size_t undo_depth = 32;

// The driver's own verbs: they act on the session, not on the game, and stay out of its log.
bool driver_verb(const CommandArgs& words) {
    return !words.empty() && (words[0] == "help" || words[0] == "quit" || words[0] == "log");
}

}  // namespace

// Seed 7 gives the header, then "# seed 7", then the commands. Lines kept by run_line never start
// with '#', so parse_log takes each of them back as a command.
std::string log_text(const CommandLog& log) {
    std::string text = std::string(log_header) + "\n" + seed_prefix + std::to_string(log.seed) + "\n";
    for (const auto& line : log.lines) text += line + "\n";
    if (log.final_record) text += final_prefix + *log.final_record + "\n";
    return text;
}

bool parse_log(const std::string& text, CommandLog& out, std::string& why) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != log_header) {
        why = "not a fiefdom command log";
        return false;
    }
    // Filled apart from out, so a refused log leaves the caller's value untouched.
    CommandLog log;
    bool have_seed = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first good seed line counts; a later one falls through and is skipped as a
        // comment. Of several final lines the last one stays.
        if (line.rfind(seed_prefix, 0) == 0 && !have_seed) {
            try {
                std::size_t used = 0;
                const std::string n = line.substr(std::string(seed_prefix).size());
                log.seed = std::stoull(n, &used);
                // stoull alone would read "12x" as 12 and wrap "-1" to a huge number, so the whole
                // text must be used and must not begin with a minus. Text without digits or out of
                // range throws and ends in the same error.
                have_seed = used == n.size() && !n.empty() && n[0] != '-';
            } catch (...) {
                have_seed = false;
            }
            if (!have_seed) {
                why = "bad seed line: " + line;
                return false;
            }
        } else if (line.rfind(final_prefix, 0) == 0) {
            log.final_record = line.substr(std::string(final_prefix).size());
        } else if (!line.empty() && line[0] != '#') {
            log.lines.push_back(line);
        }
    }
    if (!have_seed) {
        why = "the log names no seed";
        return false;
    }
    out = std::move(log);
    return true;
}

std::string run_record_text() {
    auto* run = current_run();
    // Compact output keeps the record on one line, as the log format needs, and invalid UTF-8 is
    // replaced instead of making dump() throw.
    return run ? comparable_record(*run).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
               : std::string{};
}

// The recorders are declared before services_, so they exist when it receives them. The command
// lambdas hold this, so the driver must stay at one address once built.
Driver::Driver(const std::filesystem::path& data_dir, const std::filesystem::path& user_dir,
               std::uint64_t seed)
    : services_({shell_, clock_, ads_, store_}, {data_dir, user_dir, seed}),
      commands_(all_commands(shell_)),
      seed_(seed) {
    services_.error_log.echo = false;
    commands_.session()->keep_undo(undo_depth);
    commands_.add("help", "help", [this](const CommandArgs&, CommandResult& out) {
        out.data["commands"] = commands_.usages();
    });
    commands_.add("quit", "quit", [](const CommandArgs&, CommandResult& out) { out.quit = true; });
    commands_.add("log", "log save FILE", [this](const CommandArgs& a, CommandResult& out) {
        if (a.size() != 3 || a[1] != "save") return out.fail("usage: log save FILE");
        std::string why;
        if (!save_log(a[2], why)) return out.fail(why);
        out.data["lines"] = lines_.size();
    });
}

nlohmann::ordered_json Driver::run_line(const std::string& line, bool& quit) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') return nullptr;
    shell_.clear_log();
    services_.error_log.lines.clear();
    CommandResult r = commands_.run(line);
    services_.game.end_frame();
    // Refused commands are kept too, since a replay has to go through the same steps. Only leading
    // blanks are cut off.
    if (!driver_verb(split_command(line))) lines_.push_back(line.substr(first));

    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["ok"] = r.ok;
    if (!r.ok) out["error"] = r.error;
    nlohmann::ordered_json messages = nlohmann::ordered_json::array();
    for (const auto& m : shell_.messages) messages.push_back(m.text);
    out["messages"] = messages;
    if (shell_.has_question()) out["question"] = shell_.question();
    if (!shell_.scenes.empty()) out["scene"] = shell_.scenes.back();
    if (!shell_.pages.empty()) out["pages"] = shell_.pages;
    if (!services_.error_log.lines.empty()) out["log"] = services_.error_log.lines;
    // Copied last, so a command's data overwrites a field above that has the same name.
    for (auto it = r.data.begin(); it != r.data.end(); ++it) out[it.key()] = it.value();
    quit = r.quit;
    return out;
}

CommandLog Driver::log() const {
    CommandLog log;
    log.seed = seed_;
    log.lines = lines_;
    // Without a current run the field stays unset, and a replay of the log has nothing to compare.
    if (std::string record = run_record_text(); !record.empty()) log.final_record = std::move(record);
    return log;
}

bool Driver::save_log(const std::filesystem::path& file, std::string& why) const {
    if (atomic_write(file, log_text(log()))) return true;
    why = "the log could not be written to " + file.string();
    return false;
}

ReplayResult replay(const CommandLog& log, const std::filesystem::path& data_dir,
                    const std::filesystem::path& user_dir) {
    ReplayResult result;
    Driver driver(data_dir, user_dir, log.seed);
    for (const auto& line : log.lines) {
        bool quit = false;
        auto out = driver.run_line(line, quit);
        ++result.lines;
        // A refusal is part of the session; a command that threw is a fault of the replay.
        if (out.is_object() && !out["ok"].get<bool>() &&
            out["error"].get<std::string>().rfind("command failed:", 0) == 0) {
            result.ok = false;
            result.error = "line " + std::to_string(result.lines) + " (" + line +
                           "): " + out["error"].get<std::string>();
            break;
        }
        if (quit) break;
    }
    result.final_record = run_record_text();
    if (log.final_record) result.matches = *log.final_record == result.final_record;
    return result;
}

}  // namespace fief::cli
