// Catalogues of the combat side: difficulty levels, wave enemies, stage battles.
#include "core/catalog/item_manager.h"

namespace fief {

void ItemManager::load_difficulty_arr() {}
void ItemManager::load_enemy_arr() {}
void ItemManager::load_battles_arr() {}

}  // namespace fief
