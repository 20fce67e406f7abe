// Edict state of a run (points, the four edicts' timers and the bonuses in
// force) and the operations of the edict screen of one lord's mansion.
#pragma once

#include <cstdint>
#include <string>

#include "core/record/record.h"

namespace fief {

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

// Points one edict costs at a mansion of level L: 10 x L.
inline std::int64_t edict_cost(std::int64_t mansion_level) {
    return 10 * mansion_level;
}

// Texts of the edict screen for a mansion of level L.
std::string edict_header(const Edict& e);
std::string edict_cost_line(std::int64_t mansion_level);
std::string edict_row_desc(int k, std::int64_t mansion_level);
// "剩余%s回合" / "冷却%s回合" while the edict runs; empty when it can be issued.
std::string edict_row_state(const Edict& e, int k);

// Issues edict k (1..4) from a mansion of level L for the current run. Shows
// "激活成功" or "资源不足"; while edicts are locked or the edict's timer still
// runs it is refused and changes nothing. Returns whether it was issued.
bool issue_edict(int k, std::int64_t mansion_level);

}  // namespace fief
