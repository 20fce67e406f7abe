// Driver commands of the progression side.
#include "core/game/commands.h"

namespace fief {

void register_progression_commands(CommandTable&, RecordingShell&) {}

}  // namespace fief
