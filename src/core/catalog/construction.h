// One row of the construction catalogue.
#pragma once

#include "core/save/record.h"

namespace fief {

struct Construction : Record {
    std::int64_t id = 0;
    std::string name;

    std::string class_name() const override { return "Construction"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("name", name);
    }
};

}  // namespace fief
