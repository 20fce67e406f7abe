// The build command.
#include "core/game/tool_manager.h"

namespace fief {

void ToolManager::construction(std::int64_t, std::int64_t) {}

}  // namespace fief
