// Stage battles.
#include "core/systems/battles.h"

namespace fief {

void Battles::visit_fields(FieldVisitor& v) { v.field("name", name); }

}  // namespace fief
