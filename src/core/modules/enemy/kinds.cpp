/*
 * Gives each enemy kind its numbers and its departures from the common Enemy behaviour. A
 * constructor sets name, strength and first bout; after that a kind acts only through the hooks it
 * overrides: level_change after the base life is set, battlecry on arrival, sente before an
 * exchange, bout_effect at the end of next_bout, and die. Effects on soldiers and buildings mostly
 * go through the shared strike functions, while the run's resources and territory life are changed
 * directly. Most amounts grow with level.
 */
#include "core/modules/enemy/kinds.h"

#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/modules/enemy/strikes.h"
#include "core/modules/figures.h"
#include "core/modules/status.h"
#include "core/run/game_main_data.h"
#include "core/util/format.h"

namespace fief {

namespace {
// Null when no run is active, so callers test the result before using it.
GameMainData* run() {
    return current_run();
}

// Strength is more than a life factor: Enemy also multiplies territory damage, money bag level and
// experience by it, so changing it here shifts all four.
void set_kind(Enemy& e, const char* name, double strength, std::int64_t appear_bout) {
    e.name = name;
    e.strength = strength;
    e.appear_bout = appear_bout;
}

// hp := hp + f × hp, in reals, truncated.
void scale_life(Enemy& e, double f) {
    // The factor is a signed share of the current life: -0.3 turns 1000 into 700, and 0.3 turns it
    // into 1300.
    e.hp = Enemy::capped_life(static_cast<double>(e.hp) + f * static_cast<double>(e.hp));
}

// The attacker on a cell takes a first strike, if anything stands there.
void first_strike(const CellPtr& attacker, std::int64_t x) {
    // The soldier is not removed here even if its cp falls to zero or below; fight still needs it
    // and clears it afterwards.
    if (attacker && attacker->data) attacker->data->sub_cp(x);
}
}  // namespace

void rally_enemies(std::int64_t percent) {
    for (const auto& cell : enemy_cells()) {
        auto& e = static_cast<Enemy&>(*cell->data);
        // Rallies repeat every bout: in reals and capped, the growth can neither overflow nor unbound.
        e.hp += trunc_int(static_cast<double>(e.hp) * static_cast<double>(percent) / 100.0);
        e.hp = Enemy::capped_life(static_cast<double>(e.hp));
        cell->update_data.emit();
    }
}

// ---- wave enemies ----

ENo1::ENo1() {
    set_kind(*this, "野猪", 0.6, 0);
}
void ENo1::bout_effect() {
    if (auto* r = run()) r->bout_cereal -= 5 * level;
}
// The amounts repeat the formulas of bout_effect rather than reading them from it, so both must be
// changed together. The same holds for the other kinds' descriptions.
std::string ENo1::describe() const {
    return format("%s每回合偷取 %s 粮食，对领地造成 %s 伤害", status_text(status_dic), 5 * level, attack());
}

ENo2::ENo2() {
    set_kind(*this, "山贼", 1, 10);
}
void ENo2::bout_effect() {
    auto* r = run();
    if (!r) return;
    r->add_gold(-level);
    r->bout_cereal -= 3 * level;
}
std::string ENo2::describe() const {
    return format("%s每回合偷取 %s 粮食和%s 金币，对领地造成 %s 伤害，死亡掉落钱袋", status_text(status_dic),
                  3 * level, level, attack());
}

ENo3::ENo3() {
    set_kind(*this, "士兵", 1.5, 10);
}
std::string ENo3::describe() const {
    return format("%s每回合对领地造成 %s 伤害，死亡掉落钱袋", status_text(status_dic), 2 * attack());
}

ENo4::ENo4() {
    set_kind(*this, "游侠", 2, 10);
}
void ENo4::bout_effect() {
    auto* r = run();
    if (!r) return;
    r->bout_advanced_wood -= level;
    r->bout_advanced_stone -= level;
    r->bout_meat -= level;
    r->add_metal(-level);
}
std::string ENo4::describe() const {
    return format("%s每回合对领地造成 %s 伤害，每回合抢夺%s高级木料、高级食材、高级石料、金属。死亡掉落钱袋",
                  status_text(status_dic), attack(), level);
}

ENo5::ENo5() {
    set_kind(*this, "刺客", 3, 40);
}
void ENo5::battlecry(const CellPtr&) {
    assassinate(*this, 2);
}
std::string ENo5::describe() const {
    return format("%s登场：刺杀2，每回合对领地造成 %s 伤害", status_text(status_dic), attack());
}

ENo6::ENo6() {
    set_kind(*this, "毒师", 3.5, 40);
}
void ENo6::bout_effect() {
    // The list is a snapshot taken before the loop, so clearing a soldier does not disturb the
    // iteration. The loss is taken straight from cp, without passing through sub_cp.
    for (const auto& cell : soldier_cells()) {
        ModulePtr s = cell->data;
        s->cp -= 50 * level;
        if (s->cp <= 0) {
            clear_soldier(*cell, s);
        } else {
            cell->update_data.emit();
        }
    }
}
std::string ENo6::describe() const {
    return format("%s全体%s,每回合对领地造成 %s 伤害", status_text(status_dic), 50 * level, attack());
}

ENo7::ENo7() {
    set_kind(*this, "力士", 4, 50);
}
void ENo7::bout_effect() {
    // The growth compounds on the life left: at level 2, 1000 becomes 1200 and then 1440. Damage
    // dealt between bouts therefore also slows it.
    scale_life(*this, 0.1 * static_cast<double>(level));
}
std::string ENo7::describe() const {
    // The percent sign is passed as an argument so that the format string never has to contain a
    // bare one.
    return format("%s每回合增加当前%s%s的战力,每回合对领地造成 %s 伤害", status_text(status_dic), 10 * level,
                  "%", attack());
}

ENo8::ENo8() {
    set_kind(*this, "重甲", 5, 60);
}
void ENo8::level_change() {
    // The count is set, not added, so going from level 1 to level 2 gives 240 and not 360.
    status_set(status_dic, "防御", 120 * level);
}
std::string ENo8::describe() const {
    return format("%s,每回合对领地造成 %s 伤害", status_text(status_dic), attack());
}

ENo9::ENo9() {
    set_kind(*this, "斥候", 2, 0);
}
void ENo9::battlecry(const CellPtr&) {
    // Takes the territory's life at once by the plain level; strength plays no part in this
    // amount.
    if (auto* r = run()) r->add_hp(static_cast<double>(-level));
}
std::string ENo9::describe() const {
    return format("%s登场：领地造成%s点伤害，每回合对领地造成 %s 伤害", status_text(status_dic), level,
                  attack());
}

ENo10::ENo10() {
    set_kind(*this, "骑兵", 4.5, 60);
}
void ENo10::battlecry(const CellPtr&) {
    // The three draws are independent, so one soldier may take the 150 per level more than once.
    strike_three_random(150 * level);
}
std::string ENo10::describe() const {
    return format("%s登场：对随机3个士兵造成%s的伤害，每回合对领地造成 %s 伤害", status_text(status_dic),
                  150 * level, attack());
}

ENo11::ENo11() {
    set_kind(*this, "火铳手", 5.5, 70);
}
void ENo11::battlecry(const CellPtr&) {
    strike_strongest(200 * level);
}
void ENo11::bout_effect() {
    strike_strongest(200 * level);
}
std::string ENo11::describe() const {
    return format("%s登场，回合结束：对最高战力士兵造成%s的伤害，每回合对领地造成 %s 伤害",
                  status_text(status_dic), 200 * level, attack());
}

ENo12::ENo12() {
    set_kind(*this, "爆破手", 6, 70);
}
void ENo12::bout_effect() {
    demolish();
}
bool ENo12::die(const CellPtr& cell) {
    // The base death runs first because its result decides the rest: a rebirth returns false, and
    // the buildings are spared. demolish uses nothing of this enemy, which may have left its cell
    // by then.
    const bool gone = Enemy::die(cell);
    if (gone) demolish();
    return gone;
}
std::string ENo12::describe() const {
    return format("%s回合结束，死亡：将随机三个不等于1的非唯一建筑等级降低%s级，每回合对领地造成 %s 伤害",
                  status_text(status_dic), 1 + level / 3, attack());
}

ENo13::ENo13() {
    set_kind(*this, "高级刺客", 8, 90);
}
void ENo13::battlecry(const CellPtr&) {
    // Integer division raises the factor every second level: 2 at level 1, 3 at levels 2 and 3, 4
    // at level 4. A higher factor both lessens the soldier's answer and multiplies the enemy's
    // blow.
    assassinate(*this, 2 + level / 2);
}
std::string ENo13::describe() const {
    return format("%s登场：刺杀%s，每回合对领地造成 %s 伤害", status_text(status_dic), 2 + level / 2,
                  attack());
}

ENo14::ENo14() {
    set_kind(*this, "重骑兵", 9, 100);
}
void ENo14::battlecry(const CellPtr&) {
    strike_strongest(300 * level);
}
void ENo14::bout_effect() {
    // Starting from 3, the counter goes 2, 1, 0, so the strike falls on every third bout and the
    // count restarts. The strike on arrival leaves the counter alone.
    cd -= 1;
    if (cd <= 0) {
        strike_strongest(300 * level);
        cd = max_cd;
    }
}
std::string ENo14::describe() const {
    return format("%s防御%s,登场，每3回合：对最高战力士兵造成%s的伤害，每回合对领地造成 %s 伤害",
                  status_text(status_dic), 200 * level, 300 * level, attack());
}
void ENo14::visit_fields(FieldVisitor& v) {
    Enemy::visit_fields(v);
    // Both values are visited so that a countdown in progress is kept rather than starting over.
    v.field("max_cd", max_cd);
    v.field("cd", cd);
}

ENo15::ENo15() {
    set_kind(*this, "指挥官", 6.5, 80);
}
void ENo15::level_change() {
    // Level 3 gives 2 counts. next_bout takes one away each bout, so the hiding runs out unless a
    // level change sets it again.
    status_set(status_dic, "隐形", 1 + level / 2);
}
void ENo15::bout_effect() {
    // The commander stands among the enemies on the board, so it strengthens itself too; at level
    // 2 the gain is 16 percent.
    rally_enemies(8 * level);
}
std::string ENo15::describe() const {
    return format("%s回合结束：增加所有敌人%s%s当前战力，每回合对领地造成 %s 伤害", status_text(status_dic),
                  8 * level, "%", attack());
}

AENo1::AENo1() {
    set_kind(*this, "将领", 15, 50);
}
void AENo1::battlecry(const CellPtr&) {
    rally_enemies(10 * level);
}
void AENo1::next_bout() {
    // The damage goes to the territory's life at once, whereas Enemy::next_bout books it in
    // bout_hp.
    if (auto* r = run()) r->add_hp(-attack());
    rally_enemies(10 * level);
}
std::string AENo1::describe() const {
    return format("登场，结束：增加所有敌人%s%s当前战力，被攻击时，召唤小兵", 10 * level, "%");
}

// ---- magic enemies ----

MENo1::MENo1() {
    set_kind(*this, "法师", 5, 0);
}
void MENo1::level_change() {
    // Each count voids one exchange, at level 4 three of them, which offsets the life cut below.
    status_set(status_dic, "闪烁", 1 + level / 2);
    scale_life(*this, -0.3);
}
void MENo1::sente(const CellPtr& attacker) {
    // At level 2 with strength 5 this is 400. It lands even when a blink then voids the exchange,
    // since fight calls sente first.
    first_strike(attacker, trunc_int(40.0 * static_cast<double>(level) * strength));
}
std::string MENo1::describe() const {
    return format("%s战力-30%s,火球术：被攻击时，对攻击单位造成%s的伤害，对领地造成 %s 伤害",
                  status_text(status_dic), "%", 40.0 * static_cast<double>(level) * strength, attack());
}

MENo2::MENo2() {
    set_kind(*this, "战士", 5, 0);
}
void MENo2::level_change() {
    scale_life(*this, 0.3);
}
void MENo2::battlecry(const CellPtr&) {
    const auto x = trunc_int(20.0 * static_cast<double>(level) * strength);
    for (const auto& cell : soldier_cells()) {
        ModulePtr s = cell->data;
        // Deletions earlier in the loop may have changed this cell since the snapshot was taken,
        // so its content is checked again.
        if (!s || !s->is_soldier()) continue;
        s->cp -= x;
        if (s->cp <= 0) {
            ctx().tool_manager.del_data(cell->coordinate);
        } else {
            cell->update_data.emit();
        }
    }
}
std::string MENo2::describe() const {
    return format("%s战力+30%s,【登场】旋风斩：对所有部队造成%s的伤害，对领地造成 %s 伤害",
                  status_text(status_dic), "%", 20.0 * static_cast<double>(level) * strength, attack());
}

MENo3::MENo3() {
    set_kind(*this, "猎人", 5, 0);
}
void MENo3::level_change() {
    scale_life(*this, 0.3);
}
void MENo3::battlecry(const CellPtr&) {
    auto* r = run();
    if (!r) return;
    auto eagle = std::make_shared<MENo4>();
    eagle->up_level(level);
    // The eagle must be in the queue before set_enemy is called, or that call would not find it
    // there.
    r->enemy_arr.push_back(eagle);
    r->set_enemy();
}
void MENo3::sente(const CellPtr& attacker) {
    first_strike(attacker, trunc_int(50.0 * static_cast<double>(level) * strength));
}
std::string MENo3::describe() const {
    return format("%s召唤巨鹰，射击: 被攻击时，对攻击单位造成%s的伤害，对领地造成 %s 伤害",
                  status_text(status_dic), 50.0 * static_cast<double>(level) * strength, attack());
}

MENo4::MENo4() {
    set_kind(*this, "巨鹰", 3, 0);
}
void MENo4::level_change() {
    // A single count lasts until the first next_bout, which takes it away before the eagle's own
    // strike.
    status_set(status_dic, "飞行", 1);
    scale_life(*this, 0.3);
}
void MENo4::battlecry(const CellPtr&) {
    strike_random(200 * level);
}
void MENo4::bout_effect() {
    strike_random(200 * level);
}
std::string MENo4::describe() const {
    return format("%s[登场，回合结束]，对随机单位造成%s的伤害，对领地造成 %s 伤害", status_text(status_dic),
                  200 * level, attack());
}

MENo5::MENo5() {
    set_kind(*this, "盗贼", 5, 0);
}
void MENo5::level_change() {
    // Integer division adds a count every third level: 1 at level 2, 2 at level 3, 3 at level 6.
    status_set(status_dic, "隐形", 1 + level / 3);
}
void MENo5::battlecry(const CellPtr&) {
    assassinate(*this, 2);
}
void MENo5::bout_effect() {
    assassinate(*this, 2);
}
std::string MENo5::describe() const {
    return format("%s【登场、回合结束】刺杀2，刺杀成功获得隐形1，对领地造成 %s 伤害", status_text(status_dic),
                  attack());
}

MENo6::MENo6() {
    set_kind(*this, "骑士", 5, 0);
}
void MENo6::level_change() {
    // Shield and defence work together in sub_hp: while shields last, a harmful hit costs one
    // count and no life, and after that defence lessens hits larger than itself.
    status_set(status_dic, "圣盾", 1 + level / 2);
    status_set(status_dic, "防御", 120 * level);
}
// The kind macro declares describe for every kind, so a definition is needed even where the base
// text is enough.
std::string MENo6::describe() const {
    return Enemy::describe();
}

MENo7::MENo7() {
    set_kind(*this, "牧师", 5, 0);
}
void MENo7::battlecry(const CellPtr&) {
    for (const auto& cell : enemy_cells()) {
        // The counts are added to those already present, so several arrivals stack; at level 4
        // each enemy gains 3.
        status_add(static_cast<Enemy&>(*cell->data).status_dic, "圣盾", 1 + level / 2);
        cell->update_data.emit();
    }
}
std::string MENo7::describe() const {
    return format("%s登场，给所有敌人添加%s层圣盾，对领地造成 %s 伤害", status_text(status_dic),
                  1 + level / 2, attack());
}

}  // namespace fief
