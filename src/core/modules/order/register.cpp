// Registers the order family's module kinds.
#include "core/modules/registry.h"

namespace fief {

void register_order_modules(ModuleRegistry&) {}

}  // namespace fief
