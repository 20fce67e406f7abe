// Driver commands of the save side.
#include "core/game/commands.h"

namespace fief {

void register_save_commands(CommandTable&, RecordingShell&) {}

}  // namespace fief
