/*
 * Turns a line of text into a call of the handler registered for its first word, and gathers the
 * outcome in one result. A line is split into words, looked up and run, with exceptions and failed
 * saves turned into failures. Player verbs share a wrapper that parses the words into a command,
 * applies it to the session and then lets a view add to the reply. The table must have its session
 * and shell before verbs are registered, because the wrapper copies both at that moment.
 */
#include "protocol/commands.h"

#include <charconv>

#include "core/game/services.h"
#include "core/ports/recording_shell.h"

namespace fief {

void CommandTable::add(const std::string& verb, const std::string& usage, CommandFn fn) {
    // Adding a verb again replaces its usage and handler.
    verbs_[verb] = {usage, std::move(fn)};
}

CommandResult CommandTable::run(const std::string& line) const {
    CommandResult out;
    CommandArgs words = split_command(line);
    if (words.empty()) {
        out.fail("empty command");
        return out;
    }
    auto it = verbs_.find(words[0]);
    if (it == verbs_.end()) {
        out.fail("unknown command: " + words[0]);
        return out;
    }
    // A save that the command caused and that failed is the command's failure too:
    // what it did may be lost at the next start.
    auto* s = services_if_any();
    // Compared with the count after the handler, so older failures are not blamed on this command.
    // The later check also needs out.ok, which keeps the handler's own error from being
    // overwritten.
    const std::uint64_t failed_before = s ? s->save_game_manager.failed_writes() : 0;
    try {
        it->second.fn(words, out);
    } catch (const std::exception& e) {
        out.fail(std::string("command failed: ") + e.what());
    }
    if (s && out.ok && s->save_game_manager.failed_writes() != failed_before)
        out.fail("save failed: " + s->save_game_manager.last_write_error());
    return out;
}

std::vector<std::string> CommandTable::usages() const {
    std::vector<std::string> u;
    for (const auto& [verb, e] : verbs_) u.push_back(e.usage);
    return u;
}

// A quote toggles grouping and also marks a word as begun, so "" gives an empty word and ab"c d"
// gives the single word abc d. An unclosed quote runs to the end of the line.
CommandArgs split_command(const std::string& line) {
    CommandArgs words;
    std::string cur;
    bool quoted = false, have = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            have = true;
        } else if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n')) {
            if (have) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += ch;
            have = true;
        }
    }
    if (have) words.push_back(cur);
    return words;
}

bool arg_int(const CommandArgs& a, std::size_t i, std::int64_t& v, CommandResult& out) {
    if (i >= a.size()) {
        out.fail("missing argument " + std::to_string(i));
        return false;
    }
    const std::string& s = a[i];
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Both tests are needed: 12x parses as 12 but stops early, and an overflow reports an error
    // code. A leading plus is refused too.
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) {
        out.fail("not an integer: " + s);
        return false;
    }
    return true;
}

// n leaves out the verb, hence the comparison with n + 1.
bool arg_count(const CommandArgs& a, std::size_t n, CommandResult& out, const std::string& usage) {
    if (a.size() != n + 1) {
        out.fail("usage: " + usage);
        return false;
    }
    return true;
}

std::string shown_reason(const RecordingShell& shell, std::size_t since, const std::string& fallback) {
    // Walks from newest to oldest: with 5 messages and since at 3 it looks at indices 4 and 3.
    // Counting one above the index keeps the unsigned counter from wrapping at zero.
    for (std::size_t i = shell.messages.size(); i > since; --i)
        if (shell.messages[i - 1].kind == "error") return shell.messages[i - 1].text;
    return fallback;
}

CommandFn player_verb(const CommandTable& t,
                      std::function<void(const CommandArgs& a, CommandResult& out)> view) {
    // The handler shares ownership of the session but keeps a plain pointer to the shell, which
    // must live longer.
    std::shared_ptr<Session> session = t.session();
    const RecordingShell* shell = t.shell();
    return [session, shell, view = std::move(view)](const CommandArgs& a, CommandResult& out) {
        if (!session) return out.fail("no session to run " + a[0]);
        std::string why;
        auto c = parse_command(a, why);
        if (!c) return out.fail(why);
        const std::size_t shown = shell ? shell->messages.size() : 0;
        // Replaces the whole result, so the view can add its data only afterwards.
        out = session->apply(*c);
        // A refusal answers with the reason the player saw, where the game showed one.
        if (!out.ok && shell) out.error = shown_reason(*shell, shown, out.error);
        if (out.ok && view) view(a, out);
    };
}

CommandTable all_commands(RecordingShell& shell) {
    CommandTable t(std::make_shared<Session>([&shell](bool yes) { return shell.answer(yes); },
                                             [&shell] { return shell.question(); }),
                   &shell);
    register_board_commands(t, shell);
    register_economy_commands(t, shell);
    register_combat_commands(t, shell);
    register_trade_commands(t, shell);
    register_progression_commands(t, shell);
    register_save_commands(t, shell);
    return t;
}

}  // namespace fief
