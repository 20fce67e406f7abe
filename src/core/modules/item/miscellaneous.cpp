/*
 * Applies consumables to their targets. Each soldier item passes its target through as_soldier,
 * refuses with false when that gives null, and otherwise changes the soldier's figures or statuses
 * and returns true, which tells the caller to use the item up. StatusStripper follows the same
 * pattern for enemies. Where an effect grows with level, get_desc computes the same figure again,
 * so a changed formula must be changed in both places.
 */
#include "core/modules/item/miscellaneous.h"

#include "core/modules/enemy/enemy.h"
#include "core/modules/soldier/soldier.h"
#include "core/modules/status.h"
#include "core/rules/tables.h"
#include "core/run/intensify_level.h"
#include "core/util/format.h"

namespace fief {

namespace {
// Each entry is more than twice the one before, so one merged medicine heals more than the two it
// came from: 45 against 20 + 20.
constexpr LevelTable heal_table{20, 45, 100, 220, 470, 1000, 2100, 4400, 9200};
// Five levels; a raised level reads the last.
constexpr LevelTable strip_table{1, 2, 5, 12, 25, 25, 25, 25, 25};

// Null for an empty pointer as well as for another kind of module. The result is borrowed and
// lives only as long as the target does.
Soldier* as_soldier(const ModulePtr& m) { return dynamic_cast<Soldier*>(m.get()); }
}  // namespace

Miscellaneous::Miscellaneous(const char* shown, std::int64_t max_level_base, bool source_cap) {
    name = shown;
    type = "杂物";
    show_color = miscellaneous_tint;
    max_level = max_level_base + (source_cap ? intensify_value(&IntensifyLevel::source_level_up) : 0);
}

// Crates keep a fixed cap of 5; the run's bonus is not added.
Crate::Crate(const char* shown, const char* desc_text) : Miscellaneous(shown, 5, false) { desc = desc_text; }

std::int64_t MNo4::heal() const { return by_level(heal_table, level); }
bool MNo4::use(const ModulePtr& target) {
    Soldier* s = as_soldier(target);
    if (!s) return false;
    // The outcome of the healing is not examined, so any soldier uses the medicine up.
    s->add_cp_capped(heal());
    return true;
}
std::string MNo4::get_desc() { return format("移至士兵身上，治疗士兵%s战力", heal()); }

bool MNo5::use(const ModulePtr& target) {
    Soldier* s = as_soldier(target);
    if (!s) return false;
    // Both figures are added to, so several items stack: one of level 2 gives 2000 and 600.
    s->add_cp += 1000 * level;
    s->cp_recovery += 300 * level;
    return true;
}
std::string MNo5::get_desc() { return format("使一只部队获得最大战力+%s，战力回复+%s", 1000 * level, 300 * level); }

bool MNo6::use(const ModulePtr& target) {
    Soldier* s = as_soldier(target);
    if (!s) return false;
    // Level plays no part here; the status is set to 1 whatever the item's level.
    status_set(s->status_dic, "封印", 1);
    return true;
}
std::string MNo6::get_desc() { return "使一只部队获得词条-封印：攻击前，清除对方所有词条"; }

bool MNo7::use(const ModulePtr& target) {
    Soldier* s = as_soldier(target);
    if (!s) return false;
    s->max_cp_add += 3 * level;
    return true;
}
std::string MNo7::get_desc() { return format("使一只部队获得战力成长+%s", 3 * level); }

bool MNo8::use(const ModulePtr& target) {
    Soldier* s = as_soldier(target);
    if (!s) return false;
    s->cp_recovery += 20 * level;
    return true;
}
std::string MNo8::get_desc() { return format("使一只部队获得战力恢复+%s", 20 * level); }

bool MNo9::use(const ModulePtr& target) {
    Soldier* s = as_soldier(target);
    if (!s) return false;
    // A level 3 item passes 6 to status_add.
    status_add(s->status_dic, "毒素", 2 * level);
    return true;
}
std::string MNo9::get_desc() {
    return format("使一只部队获得词条-毒素%s：攻击前，对敌人施加%s层毒素", 2 * level, 2 * level);
}

bool MNo10::use(const ModulePtr& target) {
    Soldier* s = as_soldier(target);
    if (!s) return false;
    status_add(s->status_dic, "飓风", 2 * level);
    return true;
}
std::string MNo10::get_desc() {
    return format("使一只部队获得词条-飓风%s：攻击前，降低对方%s层飞行", 2 * level, 2 * level);
}

bool MNo11::use(const ModulePtr& target) {
    Soldier* s = as_soldier(target);
    if (!s) return false;
    status_set(s->status_dic, "吸血", 1);
    return true;
}
std::string MNo11::get_desc() { return "使一只部队获得词条-吸血，击杀敌人后，回复对敌人造成伤害的1/2战力"; }

StatusStripper::StatusStripper(const char* shown, const char* status, const char* desc_format)
    : Miscellaneous(shown, 5, false), status_(status), desc_format_(desc_format) {}

std::int64_t StatusStripper::strip() const { return by_level(strip_table, level); }

bool StatusStripper::use(const ModulePtr& target) {
    auto* enemy = dynamic_cast<Enemy*>(target.get());
    if (!enemy) return false;
    auto& statuses = enemy->status_dic;
    // Tested first so that an item dropped on an enemy without this status is refused and stays on
    // the board.
    if (!statuses.contains(status_)) return false;
    // Having the status at all is enough: the item is used up even when strip() exceeds the stacks
    // left.
    status_add(statuses, status_, -strip());
    return true;
}

std::string StatusStripper::get_desc() { return format(desc_format_, strip()); }

}  // namespace fief
