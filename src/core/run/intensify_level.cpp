/*
 * Presents the run's upgrade effects to a field visitor, one call per member, and reads single
 * effects from the current run through a pointer to member.
 */
#include "core/run/intensify_level.h"

#include "core/context/context.h"
#include "core/run/game_main_data.h"

namespace fief {

void IntensifyLevel::visit_fields(FieldVisitor& v) {
// The member's own name becomes its key, so renaming a member also changes the key that visitors
// see.
#define F(n) v.field(#n, n)
    F(source_level_up); F(soldier_level_up); F(order_num); F(money_reward_num); F(money_reward_num_buff);
    F(order_time_num); F(expansion_num); F(pRNo1_count_up); F(sNo2_strength_add);
    F(aNo1_level_up); F(aNo2_level_up); F(aNo3_level_up); F(aNo4_level_up); F(aNo5_level_up);
    F(aNo6_level_up); F(aNo7_level_up); F(aNo8_level_up); F(aNo9_level_up); F(aNo10_level_up);
    F(aaNo1_level_up); F(aaNo2_level_up); F(aaNo3_level_up); F(aaNo7_level_up);
    F(pNo1_level_up); F(pNo4_level_up); F(pNo5_level_up); F(pNo6_level_up); F(pNo7_level_up);
    F(pNo8_level_up); F(pNo9_level_up); F(pNo10_level_up); F(pNo11_level_up);
    F(pNo13_level_up); F(pNo14_level_up); F(pNo15_level_up);
    F(equNo1_level_up); F(equNo2_level_up); F(equNo4_level_up); F(oNo1_level_up);
#undef F
}

std::int64_t intensify_value(std::int64_t IntensifyLevel::*field) {
    auto* run = current_run();
    // A run without an effects record also yields 0, so callers can add the result unchecked.
    if (!run || !run->intensify_level) return 0;
    return (*run->intensify_level).*field;
}

}  // namespace fief
