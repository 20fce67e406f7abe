// Driver commands of the economy side: the build command as the construction
// screen issues it.
#include "protocol/commands.h"

namespace fief {

void register_economy_commands(CommandTable& t, RecordingShell&) {
    t.add("build", "build ID [LEVEL]", player_verb(t));
}

}  // namespace fief
