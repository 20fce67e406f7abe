// The saved records of the side systems that a run and the catalogue hold:
// stage battles, the edict state, knowledge options and the upgrades. Their
// rules live in core/progression (the upgrades' in core/meta); these are the data only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/record/record.h"

namespace fief {

// ---- stage battles ----
struct Battles : Record {
    std::int64_t id = 0;
    double fixed_cp = 0;
    double add_cp = 0;
    double entry_add_cp = 0;
    double sub_cp = 0;
    double expansion_flag = 0;
    bool by_flag = false;
    std::int64_t gemstone_num = 0;
    CountMap entry_arr;
    std::int64_t entry_appear_num = 0;
    std::int64_t appear_bout = 0;

    std::string class_name() const override { return "Battles"; }
    void visit_fields(FieldVisitor& v) override;

    // Power at bout b: the base, the growth with the bout number and what "建设" added.
    double power(std::int64_t b) const { return fixed_cp + add_cp * static_cast<double>(b) + entry_add_cp; }
    // Count of an entry, 0 when the stage does not have it.
    std::int64_t entry(const std::string& key) const { return entry_arr.get(key); }
};
using BattlesPtr = std::shared_ptr<Battles>;

// A catalogue row.
BattlesPtr create_battles(std::int64_t id, double fixed_cp, double add_cp, std::int64_t gemstone_num,
                          CountMap entries, bool expansion);

// ---- edicts ----
struct Edict : Record {
    bool edict_unlock = false;
    double edict_num = 0;
    std::int64_t edict_1_time = 0;
    std::int64_t edict_2_time = 0;
    std::int64_t edict_3_time = 0;
    std::int64_t edict_4_time = 0;
    bool edict_1_opne = false;
    bool edict_2_opne = false;
    std::int64_t edict_1_num = 0;
    std::int64_t edict_2_num = 0;

    // Once per bout: points by the run's level, then every timer counts down and
    // a bonus whose time ran out is taken back.
    void bount();
    std::string class_name() const override { return "Edict"; }
    void visit_fields(FieldVisitor& v) override;

    // Bouts left on edict k (1..4); 0 for any other k.
    std::int64_t time_of(int k) const;
};
using EdictPtr = std::shared_ptr<Edict>;

// Bouts an edict stays in force or cools down.
inline constexpr std::int64_t edict_duration = 10;
// Buff that carries edict 1's bonus: the stamina limit of the run.
inline constexpr const char* edict_1_buff = "最大体力";

// ---- knowledge options ----
struct KnowledgeOptions : Record {
    std::int64_t id = 0;
    std::string buff_name;
    std::int64_t buff_num = 0;
    bool rate_flag = false;

    // "士兵战力+3%" or "生命上限+20": the amount with a percent sign when rate_flag is set.
    std::string text() const;
    std::string class_name() const override { return "KnowledgeOptions"; }
    void visit_fields(FieldVisitor& v) override;
};
using KnowledgeOptionsPtr = std::shared_ptr<KnowledgeOptions>;

KnowledgeOptionsPtr create_knowledge_options(std::int64_t id, std::string buff_name, std::int64_t buff_num,
                                             bool rate_flag);

// ---- permanent upgrades and their packs ----
struct Intensify : Record {
    std::int64_t id = 0;
    std::int64_t expansion_id = 0;
    std::string desc;
    std::string buff_name;
    std::int64_t buff_num = 0;
    bool rate_flag = false;
    bool get_flag = false;
    bool big_prize_flag = false;

    std::string class_name() const override { return "Intensify"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("expansion_id", expansion_id);
        v.field("desc", desc);
        v.field("buff_name", buff_name);
        v.field("buff_num", buff_num);
        v.field("rate_flag", rate_flag);
        v.field("get_flag", get_flag);
        v.field("big_prize_flag", big_prize_flag);
    }
    // The item view's label: `desc`, else "buff+amount" with "%" for a rate.
    std::string label() const;
};
using IntensifyPtr = std::shared_ptr<Intensify>;

struct IntensifyCompilations : Record {
    std::int64_t id = 0;
    std::string expansion_name;
    std::int64_t extract_price = 0;
    std::vector<IntensifyPtr> intensify_arr;

    std::string class_name() const override { return "IntensifyCompilations"; }
    void visit_fields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("expansion_name", expansion_name);
        v.field("extract_price", extract_price);
        visit_record(v, "intensify_arr", intensify_arr);
    }
};
using IntensifyCompilationsPtr = std::shared_ptr<IntensifyCompilations>;

}  // namespace fief
