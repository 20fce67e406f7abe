// Edict state of a run (points, the four edicts' timers and the bonuses in
// force) and the operations of the edict screen of one lord's mansion.
#pragma once

#include <cstdint>
#include <string>

#include "core/run/side_records.h"

namespace fief {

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
