// The edict state of a run and its countdown.
#include "core/systems/edict.h"

namespace fief {

void Edict::visit_fields(FieldVisitor& v) { v.field("edict_unlock", edict_unlock); }
void Edict::bount() {}

}  // namespace fief
