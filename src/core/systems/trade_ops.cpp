// Orders, shops and bounties: the draws and refreshes of ToolManager.
#include "core/game/tool_manager.h"

namespace fief {

void ToolManager::update_order() {}
void ToolManager::refresh_gold_shop(std::int64_t) {}
void ToolManager::refresh_money_reward_shop(std::int64_t) {}
void ToolManager::money_reward() {}

}  // namespace fief
