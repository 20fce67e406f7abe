// Catalogues of the side systems: orders, knowledge, wonders, shop goods, bounties.
#include "core/catalog/item_manager.h"

namespace fief {

void ItemManager::load_all_task_data() {}
void ItemManager::load_knowledge_arr() {}
void ItemManager::load_all_spectacle_data() {}
void ItemManager::load_all_shop_data() {}
void ItemManager::load_all_money_reward_data() {}

}  // namespace fief
