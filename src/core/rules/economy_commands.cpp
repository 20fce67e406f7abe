// Driver commands of the economy side: the build command as the construction
// screen issues it.
#include "core/game/commands.h"
#include "core/game/services.h"
#include "core/ports/recording_shell.h"

namespace fief {

// The command keeps a reference to the shell, so the shell must outlive the table.
void register_economy_commands(CommandTable& t, RecordingShell& shell) {
    t.add("build", "build ID [LEVEL]", [&shell](const CommandArgs& a, CommandResult& out) {
        if (a.size() < 2 || a.size() > 3) return out.fail("usage: build ID [LEVEL]");
        if (!current_run()) return out.fail("no run in progress (use: new [LEVEL])");
        std::int64_t id = 0, level = 1;
        if (!arg_int(a, 1, id, out)) return;
        if (a.size() == 3 && !arg_int(a, 2, level, out)) return;
        // Checked here as well, because construction refuses such a level without a message.
        if (level < 1 || level > 5) return out.fail("LEVEL must be 1..5");
        // Counted before the command runs, so that messages it adds can be told from older ones
        // when the failure reason is chosen.
        const std::size_t shown = shell.messages.size();
        if (!ctx().tool_manager.construction(id, level))
            out.fail(shown_reason(shell, shown, "nothing to build for id " + a[1] + " here"));
    });
}

}  // namespace fief
