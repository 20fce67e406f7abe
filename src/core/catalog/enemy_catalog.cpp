// The wave enemies: ordinary, magic and advanced.
#include "core/catalog/item_manager.h"

namespace fief {

void ItemManager::load_enemy_arr() {}

}  // namespace fief
