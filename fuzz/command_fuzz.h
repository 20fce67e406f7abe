// One fuzz input for the driver's command parser: lines of commands run on a
// fresh run; a command may be refused but never throw, and the run stays sound.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "core/game/services.h"
#include "core/ports/recording_shell.h"
#include "protocol/commands.h"
#include "soak/invariants.h"

namespace fief::fuzz {

struct CommandFuzzWorld {
    explicit CommandFuzzWorld(const std::filesystem::path& data, const std::filesystem::path& user)
        : services({shell, clock, ads, store}, {data, user, 1}), table(all_commands(shell)) {
        services.error_log.echo = false;
    }
    RecordingShell shell;
    ManualClock clock;
    NoAdService ads;
    RecordingStoreService store;
    Services services;
    CommandTable table;
};

// Returns an empty text when the input ran cleanly, else what went wrong.
inline std::string run_command_input(CommandFuzzWorld& w, const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    w.shell.clear_log();
    while (w.shell.has_question()) w.shell.answer(false);
    w.table.run("new");
    w.services.game.end_frame();
    std::size_t start = 0;
    // A bounded number of lines: the parser, not the length of a game, is under test.
    for (int lines = 0; start <= text.size() && lines < 64; ++lines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.rfind("quit", 0) == 0) continue;
        w.shell.clear_log();
        CommandResult r = w.table.run(line);
        w.services.game.end_frame();
        if (!r.ok && r.error.rfind("command failed:", 0) == 0) return "exception from '" + line + "': " + r.error;
        auto broken = test::broken_invariants(w.services, w.shell.has_question());
        if (!broken.empty()) return "after '" + line + "': " + broken.front();
    }
    return {};
}

}  // namespace fief::fuzz
