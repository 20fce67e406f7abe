/*
 * Carries an enemy from its level-based life to its death. update_level sets hp and lets the kind
 * adjust it, fight resolves whatever is dropped on the enemy, and next_bout runs its turn. In a
 * fight the first strikes come before the exchange, sub_hp turns the hit into lost life and
 * counter-damage, and die either spends a rebirth or leaves loot and experience. The counts in
 * status_dic steer these steps, and the hooks level_change, sente and bout_effect let a kind add
 * its own behaviour.
 */
#include "core/modules/enemy/enemy.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/modules/figures.h"
#include "core/modules/loot/loot.h"
#include "core/modules/status.h"
#include "core/modules/striker.h"
#include "core/run/game_main_data.h"
#include "core/run/limits.h"
#include "core/util/format.h"

namespace fief {

Enemy::Enemy() {
    family_ |= family_enemy;
    type = "敌人";
    can_compound = false;
    show_color = enemy_tint;
}

// The interface hands out a pointer to a real while hp is an integer, so the value is copied into
// a member that outlives the call. It is refreshed only when life() is called again.
const double* Enemy::life() const {
    life_shown_ = static_cast<double>(hp);
    return &life_shown_;
}

// Strength and the run's percentage buff multiply the level's base life: strength 1.5 with a buff
// of 20 gives 1.8 times the base. Without a run the buff counts as 0.
std::int64_t Enemy::level_life() const {
    auto* run = current_run();
    const double buff = run ? static_cast<double>(run->enemy_hp_buff) : 0.0;
    // Wave strength grows without end; life stops at the bound a save can hold.
    const double life =
        static_cast<double>(ToolManager::get_enemy_hp(level)) * strength * (100.0 + buff) / 100.0;
    return capped_life(life);
}

// The bound is applied while the value is still real, so the truncation never sees a larger
// number. Only the top is limited; zero and negative life pass through.
std::int64_t Enemy::capped_life(double life) {
    return trunc_int(std::min(life, limits::life));
}

double Enemy::attack() const {
    return ToolManager::get_enemy_attack(level) * strength;
}

// The base life must be set first, because level_change may scale hp. Resetting it each time keeps
// those scalings from piling up, and also wipes out damage taken so far.
void Enemy::update_level() {
    hp = level_life();
    level_change();
}

std::int64_t Enemy::sub_hp(std::int64_t hit) {
    // The counter-damage is built from the life before the hit, so a dying enemy still strikes
    // back with all it had.
    double old = static_cast<double>(hp);
    double actual = static_cast<double>(hit);
    double ratio = 1;
    if (status_dic.contains("毒素")) {
        const auto p = static_cast<double>(status_count(status_dic, "毒素"));
        actual = actual + static_cast<double>(hit) * 0.1 * p;
        // Two counts of poison turn a hit of 250 into 300 damage, and the inverse ratio makes 300
        // life cost the attacker 250.
        ratio = 1 / (1 + 0.1 * p);
    }
    if (status_dic.contains("飞行")) {
        actual = static_cast<double>(hit / 2);
        ratio = ratio * 2;
    }
    if (status_dic.contains("防御")) {
        const std::int64_t d = status_count(status_dic, "防御");
        // With 100 life and a defence of 30, a hit of 130 does 100 damage and the attacker pays
        // 130.
        if (hit > d) {
            actual -= static_cast<double>(d);
            old += static_cast<double>(d);
        }
    }
    // A shield count is spent only on a hit that would hurt; it cancels the damage but not the
    // counter-damage.
    if (actual > 0 && status_dic.contains("圣盾")) {
        status_add(status_dic, "圣盾", -1);
        actual = 0;
    }
    // A first strike can bring the attacker's cp to zero or below before the exchange; such a hit
    // must not heal the enemy.
    if (actual <= 0) actual = 0;
    hp = trunc_int(static_cast<double>(hp) - actual);
    return trunc_int(old * ratio);
}

Enemy::Fight Enemy::fight(const CellPtr& self, const CellPtr& other) {
    auto* run = current_run();
    if (!run || !self || !other) return Fight::passed;
    ToolManager& tools = ctx().tool_manager;
    ModulePtr attacker = other->data;
    if (!attacker) return Fight::passed;
    // Holds the enemy for the whole fight, since die replaces it in its cell.
    auto me = std::static_pointer_cast<Enemy>(shared_from_this());
    const Coord here = self->coordinate;
    const Coord there = other->coordinate;
    // Cells are reached by coordinate after anything that may rebuild the board.
    auto cell_here = [&] { return tools.cell_at(here); };
    auto cell_there = [&] { return tools.cell_at(there); };
    auto redraw = [](const CellPtr& c) {
        if (c) c->update_data.emit();
    };
    // Deletes the attacker only if its cell still holds it (or is empty): a placement
    // during the fight may have put an unrelated module there.
    auto delete_spent_attacker = [&] {
        ModulePtr now = tools.module_at(there);
        if (!now || now == attacker) tools.del_data(there);
    };

    // Modules without combat power are used on the enemy instead of fighting it. Hiding blocks
    // equipment but not consumables.
    if (attacker->cp <= 0) {
        if (attacker->is_equipment()) {
            if (has_status("隐形")) return Fight::passed;
            return attacker->use_from(other, self) ? Fight::fought : Fight::held;
        }
        if (attacker->is_consumable()) {
            const bool ok = attacker->use_on(me);
            if (ok) {
                redraw(cell_here());
                tools.del_data(there);
            }
            return ok ? Fight::fought : Fight::passed;
        }
        return Fight::passed;
    }

    // A soldier (the only striker); `attacker` keeps it alive through the fight.
    Striker* soldier = attacker->is_soldier() ? attacker->striker() : nullptr;
    // A hidden enemy can be attacked only by a soldier carrying the lock status.
    if (has_status("隐形") && !(soldier && attacker->statuses()->contains("锁定"))) return Fight::passed;

    // Taken before the first strikes and before die, which may change hp; kill receives this
    // value.
    const std::int64_t life_before = hp;
    sente(other);
    if (soldier) soldier->sente(me);
    if (has_status("闪烁")) {
        // A blink voids the attack: both first strikes land, but nothing is exchanged.
        status_add(status_dic, "闪烁", -1);
        redraw(cell_there());
        if (hp <= 0) {
            die(self);
        }
        if (attacker->cp <= 0) delete_spent_attacker();
        return Fight::fought;
    }
    if (hp <= 0) {
        die(self);
        if (attacker->cp <= 0) delete_spent_attacker();
        return Fight::fought;
    }

    const std::int64_t counter = sub_hp(attacker->cp);
    attacker->sub_cp(counter);
    bool died = false;
    // A rebirth makes die return false, so the soldier is not credited with a kill.
    if (hp <= 0) died = die(self);
    redraw(cell_there());
    redraw(cell_here());

    if (!tools.module_at(there) || attacker->cp <= 0) {
        delete_spent_attacker();
    } else if (died) {
        if (soldier) soldier->kill(me, life_before);
        if (auto c = cell_there()) {
            redraw(c);
            // kill may have changed what stands in the attacker's cell, so the dictionary entry is
            // written again from the cell.
            if (c->data) run->module_cell_dic[coord_key(there)] = c->data;
        }
    }
    return Fight::fought;
}

void Enemy::leave_money_bag(const CellPtr& cell) {
    auto* run = current_run();
    if (!run || !cell) return;
    auto bag = std::make_shared<PRNo1>();
    bag->up_level(money_bag_level(static_cast<double>(level) * strength));
    // The board may hold a newer cell at this coordinate; the given one serves only when none is
    // found.
    CellPtr shown = ctx().tool_manager.cell_at(cell->coordinate);
    if (!shown) shown = cell;
    set_cell_module(shown, bag);
    run->module_cell_dic[coord_key(cell->coordinate)] = bag;
    shown->update_data.emit();
}

bool Enemy::die(const CellPtr& cell) {
    if (status_dic.contains("重生")) {
        status_add(status_dic, "重生", -1);
        hp = level_life();
        return false;
    }
    // The money bag takes the enemy's place in the cell, which may drop the last other reference,
    // yet strength and level are still read below.
    ModulePtr keep = shared_from_this();
    leave_money_bag(cell);
    if (auto* run = current_run())
        run->add_exp(static_cast<double>(trunc_int(strength * static_cast<double>(level) * 10)));
    return true;
}

CellPtr Enemy::own_cell() const {
    auto* run = current_run();
    if (!run) return nullptr;
    for (const auto& cell : run->cell_arr)
        if (cell->data.get() == this) return cell;
    return nullptr;
}

void Enemy::die_where_it_stands() {
    if (CellPtr cell = own_cell()) {
        // die is virtual, so a kind's own death effect also runs here.
        die(cell);
        return;
    }
    auto* run = current_run();
    if (!run) return;
    // A waiting enemy has no cell for its loot: it leaves the queue with nothing.
    if (status_dic.contains("重生")) {
        status_add(status_dic, "重生", -1);
        hp = level_life();
        return;
    }
    // The queue may hold the last reference, so nothing may touch this object after the erase
    // unless the caller keeps it alive.
    std::erase_if(run->enemy_arr, [this](const ModulePtr& m) { return m.get() == this; });
}

void Enemy::sub_status_dic() {
    if (status_dic.contains("飞行")) status_add(status_dic, "飞行", -1);
    if (status_dic.contains("隐形")) status_add(status_dic, "隐形", -1);
}

void Enemy::next_bout() {
    // Decay comes first, so an effect in bout_effect already sees the reduced counts.
    sub_status_dic();
    if (auto* run = current_run()) run->bout_hp -= attack();
    bout_effect();
}

std::string Enemy::describe() const {
    return format("%s对领地造成 %s 伤害", status_text(status_dic), attack());
}

std::string Enemy::get_desc() {
    return describe();
}

void Enemy::visit_fields(FieldVisitor& v) {
    Module::visit_fields(v);
    v.field("hp", hp);
    v.field("strength", strength);
    v.field("appear_bout", appear_bout);
    v.field("status_dic", status_dic);
}

}  // namespace fief
