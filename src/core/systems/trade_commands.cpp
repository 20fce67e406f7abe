// Driver commands of orders, shops and bounties.
#include "core/game/commands.h"

namespace fief {

void register_trade_commands(CommandTable&, RecordingShell&) {}

}  // namespace fief
