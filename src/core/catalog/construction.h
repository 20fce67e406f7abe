// One row of the construction catalogue: what the construction screen offers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/record/record.h"

namespace fief {

struct Construction : Record {
    std::int64_t id = 0;      // the id passed to the build command
    std::string name;         // shown name of the row
    std::string type;         // screen category: "生产", "增益", "战斗", "其他" or "高级"
    std::string desc;         // description shown on request
    CountMap need_dic;        // level-1 cost as shown, taken from the build command's table
    bool unlock = true;       // false shows the row as locked

    std::string class_name() const override { return "Construction"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("name", name);
        v.field("type", type);
        v.field("desc", desc);
        v.field("need_dic", need_dic);
        v.field("unlock", unlock);
    }
};

// One catalogue row made from its parts.
inline std::shared_ptr<Construction> create_construction(std::int64_t id, std::string construction_name,
                                                         std::string type, std::string desc, CountMap need_dic,
                                                         bool unlock = true) {
    auto c = std::make_shared<Construction>();
    c->id = id;
    c->name = std::move(construction_name);
    c->type = std::move(type);
    c->desc = std::move(desc);
    c->need_dic = std::move(need_dic);
    c->unlock = unlock;
    return c;
}

}  // namespace fief
