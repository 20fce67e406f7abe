// Catalogues of orders, shop goods and bounties, from their data files.
#include "core/catalog/item_manager.h"

namespace fief {

void ItemManager::load_all_task_data() {}
void ItemManager::load_all_shop_data() {}
void ItemManager::load_all_money_reward_data() {}

}  // namespace fief
