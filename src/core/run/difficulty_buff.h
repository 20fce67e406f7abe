// One difficulty level, as the difficulty file describes it.
#pragma once

#include "core/record/record.h"

namespace fief {

struct DifficultyBuff : Record {
    std::int64_t enemy_hp_buff = 0;
    std::int64_t spectacle_buff = 0;
    std::int64_t gemstone_num = 0;
    // Starts at the same 7 as the run record's own battles_num.
    std::int64_t battles_num = 7;
    double enemy_base_cp = 0;
    double enemy_base_cp_add = 0;
    std::int64_t add_gemstone_buff = 0;
    std::int64_t success_need_level = 0;
    std::string name;
    // Starts at 1 because GameMainData::difficulty_level() returns 0 for a run without a
    // difficulty.
    std::int64_t level = 1;
    std::string desc;

    std::string class_name() const override { return "DifficultyBuff"; }
    // The quoted names are the keys under which a visitor sees the values, so renaming a member is
    // harmless only while its string stays the same. A new member needs its own line here to be
    // visited.
    void visit_fields(FieldVisitor& v) override {
        v.field("enemy_hp_buff", enemy_hp_buff);
        v.field("spectacle_buff", spectacle_buff);
        v.field("gemstone_num", gemstone_num);
        v.field("battles_num", battles_num);
        v.field("enemy_base_cp", enemy_base_cp);
        v.field("enemy_base_cp_add", enemy_base_cp_add);
        v.field("add_gemstone_buff", add_gemstone_buff);
        v.field("success_need_level", success_need_level);
        v.field("name", name);
        v.field("level", level);
        v.field("desc", desc);
    }
};

}  // namespace fief
