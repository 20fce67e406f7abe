// Catalogues of knowledge options and wonders.
#include "core/catalog/item_manager.h"

namespace fief {

void ItemManager::load_knowledge_arr() {}
void ItemManager::load_all_spectacle_data() {}

}  // namespace fief
