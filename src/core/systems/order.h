// One order of the chamber of commerce.
#pragma once

#include "core/save/record.h"

namespace fief {

struct Order : Record {
    std::int64_t id = 0;
    std::int64_t level = 0;
    std::string class_name() const override { return "Order"; }
    void visit_fields(FieldVisitor& v) override;
};
using OrderPtr = std::shared_ptr<Order>;

}  // namespace fief
