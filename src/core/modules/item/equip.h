// Equipment pieces: given to a soldier of the same level, they change its troop
// kind (the soldier decides which); on their own they only describe themselves.
#pragma once

#include "core/modules/module.h"

namespace fief {

inline constexpr Color equip_tint{0.847, 0.749, 0.847, 1.0, true};

class EquipPiece : public Module {
public:
    explicit EquipPiece(const char* shown);
    std::string get_desc() override;
};

#define FIEF_EQUIP_PIECE(Name, shown)              \
    class Name : public EquipPiece {               \
    public:                                        \
        FIEF_MODULE_CLASS(Name)                    \
        Name() : EquipPiece(shown) {}              \
    };

FIEF_EQUIP_PIECE(EQNo1, "弓箭")
FIEF_EQUIP_PIECE(EQNo2, "盾牌")
FIEF_EQUIP_PIECE(EQNo4, "马")
FIEF_EQUIP_PIECE(EQNo5, "手枪")
FIEF_EQUIP_PIECE(EQNo6, "步枪")
FIEF_EQUIP_PIECE(EQNo7, "狙击枪")

#undef FIEF_EQUIP_PIECE

// The broadsword also fits a shield guard.
class EQNo3 : public EquipPiece {
public:
    FIEF_MODULE_CLASS(EQNo3)
    EQNo3() : EquipPiece("大刀") {}
    std::string get_desc() override { return "给同等级精锐/盾卫装备，升级兵种"; }
};

}  // namespace fief
