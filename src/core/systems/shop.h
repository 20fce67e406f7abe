// A shop of the run: its offers and refresh state.
#pragma once

#include "core/save/record.h"

namespace fief {

struct Shop : Record {

    std::string class_name() const override { return "Shop"; }
    void visit_fields(FieldVisitor& v) override;
};
using ShopPtr = std::shared_ptr<Shop>;

}  // namespace fief

namespace fief {

// One good of the shop data file.
struct ShopData : Record {
    std::int64_t id = 0;
    std::string class_name() const override { return "ShopData"; }
    void visit_fields(FieldVisitor& v) override { v.field("id", id); }
};

// The item templates that item goods are copied from.
struct Prop {};

}  // namespace fief
