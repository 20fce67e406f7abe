// Copies a record's fields into a fresh record of the same class by walking
// both field lists side by side: the deep copy of the JSON round trip without
// the text. Records that hold nested records are left to the JSON path.
#pragma once

#include "core/record/record.h"

namespace fief {

// Copies every field of `from` into `to` (a fresh record of the same class).
// False when the two field lists differ or a field holds nested records; `to`
// is then partly written and should be dropped.
bool copy_plain_fields(Record& from, Record& to);

}  // namespace fief
