// Registers the item family's module kinds.
#include "core/modules/registry.h"

namespace fief {

void register_item_modules(ModuleRegistry&) {}

}  // namespace fief
