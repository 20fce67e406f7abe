// One order of the chamber of commerce: up to two needs on the board, gold coins
// and experience as the reward. Catalogue rows are shared and never changed.
#pragma once

#include "core/record/record.h"

namespace fief {

struct Order : Record {
    std::int64_t id = 0;
    std::string task_name;
    std::int64_t level = 0;
    std::string task_need_one;
    std::int64_t task_need_one_level = 0;
    std::int64_t task_need_one_num = 0;
    // Empty when the order has one need.
    std::string task_need_two;
    std::int64_t task_need_two_level = 0;
    std::int64_t task_need_two_num = 0;
    std::int64_t task_reward_gold_level = 0;
    std::int64_t task_reward_gold_num = 0;
    std::int64_t task_reward_exp = 0;

    bool has_second_need() const { return !task_need_two.empty(); }

    std::string class_name() const override { return "Order"; }
    void visit_fields(FieldVisitor& v) override;
};
using OrderPtr = std::shared_ptr<Order>;

}  // namespace fief
