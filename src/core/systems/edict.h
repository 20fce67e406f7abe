// Edict state of a run: whether edicts are unlocked and what is in force.
#pragma once

#include "core/save/record.h"

namespace fief {

struct Edict : Record {
    bool edict_unlock = false;

    // The countdown of the edicts in force, once per bout.
    void bount();
    std::string class_name() const override { return "Edict"; }
    void visit_fields(FieldVisitor& v) override;
};
using EdictPtr = std::shared_ptr<Edict>;

}  // namespace fief
