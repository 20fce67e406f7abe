// Registers the production family's module kinds.
#include "core/modules/production/basic_producers.h"
#include "core/modules/registry.h"

namespace fief {

void register_production_modules(ModuleRegistry& r) {
    r.add<PNo1>("PNo1");
    r.add<PNo5>("PNo5");
    r.add<PNo6>("PNo6");
}

}  // namespace fief
