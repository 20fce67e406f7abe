// One knowledge option that a draw can offer.
#pragma once

#include "core/save/record.h"

namespace fief {

struct KnowledgeOptions : Record {
    std::string name;
    std::string class_name() const override { return "KnowledgeOptions"; }
    void visit_fields(FieldVisitor& v) override;
};
using KnowledgeOptionsPtr = std::shared_ptr<KnowledgeOptions>;

}  // namespace fief
