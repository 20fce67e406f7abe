// Registers the loot family's module kinds.
#include "core/modules/registry.h"

namespace fief {

void register_loot_modules(ModuleRegistry&) {}

}  // namespace fief
