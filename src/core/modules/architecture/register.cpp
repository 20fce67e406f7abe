// Registers the architecture family's module kinds.
#include "core/modules/architecture/support_buildings.h"
#include "core/modules/registry.h"

namespace fief {

// Each string is the key by which module_registry().make finds the class. A new support building
// needs a line here as well as its row of figures and its class.
void register_architecture_modules(ModuleRegistry& r) {
    r.add<ANo1>("ANo1");
    r.add<ANo2>("ANo2");
    r.add<ANo3>("ANo3");
    r.add<ANo4>("ANo4");
    r.add<ANo5>("ANo5");
    r.add<ANo6>("ANo6");
    r.add<ANo7>("ANo7");
    r.add<ANo8>("ANo8");
    r.add<ANo9>("ANo9");
    r.add<ANo10>("ANo10");
    r.add<ANo11>("ANo11");
    r.add<ANo12>("ANo12");
    r.add<ADANo2>("ADANo2");
}

}  // namespace fief
