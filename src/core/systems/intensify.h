// Permanent upgrades and the expansion packs they are drawn from.
#pragma once

#include "core/save/record.h"

namespace fief {

struct Intensify : Record {
    std::int64_t id = 0;
    std::string name;

    std::string class_name() const override { return "Intensify"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("name", name);
    }
};
using IntensifyPtr = std::shared_ptr<Intensify>;

struct IntensifyCompilations : Record {
    std::string name;
    std::vector<IntensifyPtr> intensify_arr;

    std::string class_name() const override { return "IntensifyCompilations"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("name", name);
        visit_record(v, "intensify_arr", intensify_arr);
    }
};

}  // namespace fief
