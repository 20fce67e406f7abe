// The driver's protocol: one-line requests, each verb with its usage. The
// player's verbs read their line as a command value and apply it through the
// session; the driver's own verbs (set, put, state, seed...) act here.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/record/record.h"
#include "core/session/command.h"
#include "core/session/session.h"

namespace fief {

class RecordingShell;

using CommandArgs = std::vector<std::string>;
using CommandFn = std::function<void(const CommandArgs& args, CommandResult& out)>;

class CommandTable {
  public:
    CommandTable() = default;
    // The player verbs of the table run their commands through `session`; a refusal
    // answers with the error `shell` showed meanwhile, when there is one.
    explicit CommandTable(std::shared_ptr<Session> session, const RecordingShell* shell = nullptr)
        : session_(std::move(session)), shell_(shell) {}

    void add(const std::string& verb, const std::string& usage, CommandFn fn);
    // Runs one line; an unknown verb or a malformed line fails and changes nothing.
    CommandResult run(const std::string& line) const;
    std::vector<std::string> usages() const;

    const std::shared_ptr<Session>& session() const { return session_; }
    const RecordingShell* shell() const { return shell_; }

  private:
    std::shared_ptr<Session> session_;
    const RecordingShell* shell_ = nullptr;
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

// A player verb: the line is read as a command and applied by the table's
// session; `view` adds what the screen shows afterwards when the command ran.
CommandFn player_verb(const CommandTable& t,
                      std::function<void(const CommandArgs& a, CommandResult& out)> view = {});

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
