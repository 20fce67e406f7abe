// The wave enemies: ordinary (strongest kinds first), magic and advanced.
#include "core/catalog/item_manager.h"
#include "core/modules/enemy/kinds.h"

namespace fief {

// Assigns each list whole, so a second call replaces the entries instead of adding to them. A
// position is not a class number: the first list runs from ENo15 down to ENo1 without ENo9, so
// index 5 is ENo10 and index 6 is ENo8.
void ItemManager::load_enemy_arr() {
    init_enemy_arr = {std::make_shared<ENo15>(), std::make_shared<ENo14>(), std::make_shared<ENo13>(),
                      std::make_shared<ENo12>(), std::make_shared<ENo11>(), std::make_shared<ENo10>(),
                      std::make_shared<ENo8>(),  std::make_shared<ENo7>(),  std::make_shared<ENo6>(),
                      std::make_shared<ENo5>(),  std::make_shared<ENo4>(),  std::make_shared<ENo3>(),
                      std::make_shared<ENo2>(),  std::make_shared<ENo1>()};
    init_magic_enemy_arr = {std::make_shared<MENo1>(), std::make_shared<MENo2>(), std::make_shared<MENo3>(),
                            std::make_shared<MENo5>(), std::make_shared<MENo6>(), std::make_shared<MENo7>()};
    init_adv_enemy_arr = {std::make_shared<AENo1>()};
}

}  // namespace fief
