// Registers the item family's module kinds.
#include "core/modules/item/equip.h"
#include "core/modules/item/equipment.h"
#include "core/modules/item/miscellaneous.h"
#include "core/modules/item/pile.h"
#include "core/modules/item/resource_tokens.h"
#include "core/modules/registry.h"

namespace fief {

// Pairs each concrete item class with a key spelled like the class. Shared bases such as
// EquipPiece, ShotEngine, Crate and StatusStripper are left out, as they serve only to be derived
// from. The keys are plain literals, so renaming a class does not change its key, and a new item
// kind needs its own line here.
void register_item_modules(ModuleRegistry& r) {
    r.add<FNo1>("FNo1");
    r.add<FNo2>("FNo2");
    r.add<FNo3>("FNo3");
    r.add<EQNo1>("EQNo1");
    r.add<EQNo2>("EQNo2");
    r.add<EQNo3>("EQNo3");
    r.add<EQNo4>("EQNo4");
    r.add<EQNo5>("EQNo5");
    r.add<EQNo6>("EQNo6");
    r.add<EQNo7>("EQNo7");
    r.add<MNo1>("MNo1");
    r.add<MNo2>("MNo2");
    r.add<MNo3>("MNo3");
    r.add<MNo4>("MNo4");
    r.add<MNo5>("MNo5");
    r.add<MNo6>("MNo6");
    r.add<MNo7>("MNo7");
    r.add<MNo8>("MNo8");
    r.add<MNo9>("MNo9");
    r.add<MNo10>("MNo10");
    r.add<MNo11>("MNo11");
    r.add<MNo12>("MNo12");
    r.add<MNo13>("MNo13");
    r.add<MNo14>("MNo14");
    r.add<MNo15>("MNo15");
    r.add<EQUNo1>("EQUNo1");
    r.add<EQUNo2>("EQUNo2");
    r.add<EQUNo3>("EQUNo3");
    r.add<EQUNo4>("EQUNo4");
    r.add<Pile>("Pile");
}

}  // namespace fief
