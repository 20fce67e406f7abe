// Stage battles: the ladder of stages the player attacks with soldiers, their
// bout step, the battles screen's texts and the win of the run.
#pragma once

#include <string>
#include <vector>

#include "core/run/side_records.h"

namespace fief {

// The stages' bout step on the current run: the first unbeaten stage acts.
void battles_next_bout();

// The first counted stage that is not beaten yet, or null (all counted stages beaten, or no run).
BattlesPtr current_battle();

// What the battles screen shows when it opens.
struct BattlesView {
    BattlesPtr stage;                 // null when every counted stage is beaten
    std::string title;                // "关卡%s"
    std::string gemstones;            // "%s宝石"
    std::string power_line;           // "%s/%s", remaining power at least 1
    bool expansion = false;           // the two expansion marks
    std::vector<std::string> chips;   // "%s%s" per entry
    std::vector<ModulePtr> soldiers;  // every "部队" on the board, in map order
};
BattlesView battles_view();
// "%sLV%s" of a soldier row.
std::string battles_soldier_label(const ModulePtr& soldier);
// Text shown when an entry chip is tapped; empty for an entry without one ("斥候").
std::string battles_entry_text(const std::string& entry, std::int64_t count);
// The help button's text.
const std::string& battles_help_text();

enum class AttackResult {
    no_stage,   // nothing to attack
    no_damage,  // the stage's sturdiness swallowed the blow: the soldier stays
    hit,        // damage dealt, the soldier is spent
    beaten,     // the stage fell and a counted stage remains: the screen closes
    won,        // the last counted stage fell: the run is won
};
struct AttackOutcome {
    AttackResult result = AttackResult::no_stage;
    std::string power_line;  // after a hit: power − damage and power, as reals
};
const char* attack_result_name(AttackResult r);

// The player sends a soldier of the board against the current stage.
AttackOutcome battles_attack(const ModulePtr& soldier);

}  // namespace fief
