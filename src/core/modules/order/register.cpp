// Registers the order family's module kinds.
#include "core/modules/order/order_buildings.h"
#include "core/modules/registry.h"

namespace fief {

void register_order_modules(ModuleRegistry& r) {
    r.add<AANo4>("AANo4");
    r.add<AANo8>("AANo8");
    r.add<ONo1>("ONo1");
}

}  // namespace fief
