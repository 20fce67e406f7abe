// Driver commands of the economy side.
#include "core/game/commands.h"

namespace fief {

void register_economy_commands(CommandTable&, RecordingShell&) {}

}  // namespace fief
