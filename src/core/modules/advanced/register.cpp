// Registers the advanced family's module kinds.
#include "core/modules/advanced/advanced_buildings.h"
#include "core/modules/registry.h"

namespace fief {

void register_advanced_modules(ModuleRegistry& r) {
    r.add<AANo1>("AANo1");
    r.add<AANo2>("AANo2");
    r.add<AANo3>("AANo3");
    r.add<AANo5>("AANo5");
    r.add<AANo6>("AANo6");
    r.add<AANo7>("AANo7");
}

}  // namespace fief
