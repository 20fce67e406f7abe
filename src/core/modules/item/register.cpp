// Registers the item family's module kinds.
#include "core/modules/item/equip.h"
#include "core/modules/item/pile.h"
#include "core/modules/item/resource_tokens.h"
#include "core/modules/registry.h"

namespace fief {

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
    r.add<Pile>("Pile");
}

}  // namespace fief
