// Knowledge draws.
#include "core/systems/knowledge_options.h"

namespace fief {

void KnowledgeOptions::visit_fields(FieldVisitor& v) { v.field("name", name); }

}  // namespace fief
