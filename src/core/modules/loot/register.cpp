// Registers the loot family's module kinds.
#include "core/modules/loot/loot.h"
#include "core/modules/registry.h"

namespace fief {

void register_loot_modules(ModuleRegistry& r) {
    r.add<PRNo1>("PRNo1");
    r.add<PRNo2>("PRNo2");
    r.add<PRNo3>("PRNo3");
}

}  // namespace fief
