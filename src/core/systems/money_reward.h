// One bounty of the adventurers' guild.
#pragma once

#include "core/save/record.h"

namespace fief {

struct MoneyReward : Record {
    std::int64_t id = 0;
    std::int64_t level = 0;
    std::string class_name() const override { return "MoneyReward"; }
    void visit_fields(FieldVisitor& v) override;
};
using MoneyRewardPtr = std::shared_ptr<MoneyReward>;

}  // namespace fief
