// Registers the advanced family's module kinds.
#include "core/modules/registry.h"

namespace fief {

void register_advanced_modules(ModuleRegistry&) {}

}  // namespace fief
