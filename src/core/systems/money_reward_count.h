// Bounty counters of a run.
#pragma once

#include "core/save/record.h"

namespace fief {

struct MoneyRewardCount : Record {

    std::string class_name() const override { return "MoneyRewardCount"; }
    void visit_fields(FieldVisitor& v) override;
};
using MoneyRewardCountPtr = std::shared_ptr<MoneyRewardCount>;

}  // namespace fief
