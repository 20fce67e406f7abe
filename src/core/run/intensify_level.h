// The run's upgrade effects: level-cap raises and counters that buffs change.
#pragma once

#include "core/record/record.h"

namespace fief {

struct IntensifyLevel : Record {
    std::int64_t source_level_up = 0;
    std::int64_t soldier_level_up = 0;
    std::int64_t order_num = 0;
    std::int64_t money_reward_num = 0;
    std::int64_t money_reward_num_buff = 0;
    std::int64_t order_time_num = 0;
    std::int64_t expansion_num = 0;
    std::int64_t pRNo1_count_up = 0;
    double sNo2_strength_add = 0;
    std::int64_t aNo1_level_up = 0, aNo2_level_up = 0, aNo3_level_up = 0, aNo4_level_up = 0, aNo5_level_up = 0;
    std::int64_t aNo6_level_up = 0, aNo7_level_up = 0, aNo8_level_up = 0, aNo9_level_up = 0, aNo10_level_up = 0;
    std::int64_t aaNo1_level_up = 0, aaNo2_level_up = 0, aaNo3_level_up = 0, aaNo7_level_up = 0;
    std::int64_t pNo1_level_up = 0, pNo4_level_up = 0, pNo5_level_up = 0, pNo6_level_up = 0, pNo7_level_up = 0;
    std::int64_t pNo8_level_up = 0, pNo9_level_up = 0, pNo10_level_up = 0, pNo11_level_up = 0;
    std::int64_t pNo13_level_up = 0, pNo14_level_up = 0, pNo15_level_up = 0;
    std::int64_t equNo1_level_up = 0, equNo2_level_up = 0, equNo4_level_up = 0, oNo1_level_up = 0;

    std::string class_name() const override { return "IntensifyLevel"; }
    void visit_fields(FieldVisitor& v) override;
};

// Level-cap raise of the current run for one field; 0 when no run is current.
std::int64_t intensify_value(std::int64_t IntensifyLevel::*field);

}  // namespace fief
