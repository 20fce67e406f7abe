// Registers the soldier family's module kinds.
#include "core/modules/registry.h"

namespace fief {

void register_soldier_modules(ModuleRegistry&) {}

}  // namespace fief
