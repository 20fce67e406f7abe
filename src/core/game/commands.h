// Player actions and driver requests as one-line commands, run by one entry
// point. The driver reads them from a script; the app sends the same lines.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/record.h"

namespace fief {

class RecordingShell;

struct CommandResult {
    bool ok = true;
    std::string error;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();  // command-specific results
    bool quit = false;

    void fail(std::string why) {
        ok = false;
        error = std::move(why);
    }
};

using CommandArgs = std::vector<std::string>;
using CommandFn = std::function<void(const CommandArgs& args, CommandResult& out)>;

class CommandTable {
public:
    void add(const std::string& verb, const std::string& usage, CommandFn fn);
    // Runs one line; an unknown verb or a malformed line fails and changes nothing.
    CommandResult run(const std::string& line) const;
    std::vector<std::string> usages() const;

private:
    struct Entry {
        std::string usage;
        CommandFn fn;
    };
    std::map<std::string, Entry> verbs_;
};

// Splits a line into words; double quotes group words.
CommandArgs split_command(const std::string& line);

// Argument helpers: each returns false (and fails `out`) on a bad value.
bool arg_int(const CommandArgs& a, std::size_t i, std::int64_t& v, CommandResult& out);
bool arg_count(const CommandArgs& a, std::size_t n, CommandResult& out, const std::string& usage);
// The last error the game showed after the first `since` messages, or `fallback`:
// a refused action answers with the reason the player saw.
std::string shown_reason(const RecordingShell& shell, std::size_t since, const std::string& fallback);

// Each family of commands registers its verbs; all_commands() calls them.
void register_board_commands(CommandTable& t, RecordingShell& shell);
void register_economy_commands(CommandTable& t, RecordingShell& shell);
void register_combat_commands(CommandTable& t, RecordingShell& shell);
void register_trade_commands(CommandTable& t, RecordingShell& shell);
void register_progression_commands(CommandTable& t, RecordingShell& shell);
void register_save_commands(CommandTable& t, RecordingShell& shell);

CommandTable all_commands(RecordingShell& shell);

// A module as the state dump shows it, optionally with its description text.
nlohmann::ordered_json module_json(const ModulePtr& m, bool with_desc);

}  // namespace fief
