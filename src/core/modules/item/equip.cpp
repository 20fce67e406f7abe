/*
 * Gives equipment pieces their common type, tint and level cap, 5 plus the run's soldier level
 * bonus.
 */
#include "core/modules/item/equip.h"

#include "core/run/intensify_level.h"

namespace fief {

EquipPiece::EquipPiece(const char* shown) {
    name = shown;
    type = "装备";
    show_color = equip_tint;
    max_level = 5 + intensify_value(&IntensifyLevel::soldier_level_up);
}

std::string EquipPiece::get_desc() { return "给同等级精锐装备，升级兵种"; }

}  // namespace fief
