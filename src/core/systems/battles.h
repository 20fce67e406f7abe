// One stage battle of the ladder.
#pragma once

#include "core/save/record.h"

namespace fief {

struct Battles : Record {
    std::string name;
    std::string class_name() const override { return "Battles"; }
    void visit_fields(FieldVisitor& v) override;
};
using BattlesPtr = std::shared_ptr<Battles>;

}  // namespace fief
