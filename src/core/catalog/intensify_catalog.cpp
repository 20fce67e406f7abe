// The three expansion packs of permanent upgrades.
#include "core/catalog/item_manager.h"

namespace fief {

void ItemManager::load_all_intensify_compilations_arr() {}

}  // namespace fief
