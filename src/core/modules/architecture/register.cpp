// Registers the architecture family's module kinds.
#include "core/modules/registry.h"

namespace fief {

void register_architecture_modules(ModuleRegistry&) {}

}  // namespace fief
