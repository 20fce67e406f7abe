// Registers the enemy family's module kinds.
#include "core/modules/registry.h"

namespace fief {

void register_enemy_modules(ModuleRegistry&) {}

}  // namespace fief
