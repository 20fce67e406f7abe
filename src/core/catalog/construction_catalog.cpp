// The construction catalogue, in the order the construction screen shows it.
#include "core/catalog/item_manager.h"

namespace fief {

void ItemManager::load_construction_arr() {}

}  // namespace fief
