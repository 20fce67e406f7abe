// Driver commands of the combat side.
#include "core/game/commands.h"

namespace fief {

void register_combat_commands(CommandTable&, RecordingShell&) {}

}  // namespace fief
