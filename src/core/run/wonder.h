// One wonder: a long project whose progress outlives the run.
#pragma once

#include "core/record/record.h"

namespace fief {

struct Spectacle : Record {
    std::int64_t id = 0;
    std::string spectacle_name;
    std::string spectacle_desc;
    std::int64_t needed_source_num = 0;
    std::int64_t now_source_num = 0;
    bool unlock = false;
    // Stored on its own: nothing in this record derives it from now_source_num reaching
    // needed_source_num.
    bool completed = false;
    std::string buff_name;
    std::int64_t buff_num = 0;

    std::string class_name() const override { return "Spectacle"; }
    // The keys are literals, so they stay the same if a member is renamed. With only numbers,
    // strings and flags visited, copy_plain_fields can copy this record.
    void visit_fields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("spectacle_name", spectacle_name);
        v.field("spectacle_desc", spectacle_desc);
        v.field("needed_source_num", needed_source_num);
        v.field("now_source_num", now_source_num);
        v.field("unlock", unlock);
        v.field("completed", completed);
        v.field("buff_name", buff_name);
        v.field("buff_num", buff_num);
    }
};

}  // namespace fief
