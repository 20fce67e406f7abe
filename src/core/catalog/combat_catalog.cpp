// Catalogues of the turn engine: difficulty levels and stage battles.
#include "core/catalog/item_manager.h"

namespace fief {

void ItemManager::load_difficulty_arr() {}
void ItemManager::load_battles_arr() {}

}  // namespace fief
