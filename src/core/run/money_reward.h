// One bounty of the adventurers' guild: which bounty enemies it summons, how many
// and at what level. Catalogue rows are shared and never changed.
#pragma once

#include "core/record/record.h"

namespace fief {

struct MoneyReward : Record {
    std::int64_t id = 0;
    std::string money_reward_name;
    std::int64_t money_reward_level = 0;
    // Kept from the data file; no rule reads it.
    std::int64_t money_reward_strength = 0;
    // Guild points shown on the card, before the bonus.
    std::int64_t money_reward_num = 0;
    // The template field of MoneyRewardCount: "mRENo1" ... "mRENo8".
    std::string task_object_one;
    std::int64_t task_num_one = 0;
    std::int64_t task_num_level = 0;

    std::string class_name() const override { return "MoneyReward"; }
    void visit_fields(FieldVisitor& v) override;
};
using MoneyRewardPtr = std::shared_ptr<MoneyReward>;

}  // namespace fief
