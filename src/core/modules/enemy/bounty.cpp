/*
 * Defines the enemies that pay a money reward and may leave an item behind when they die.
 * Constructors set name and strength, and the level_change overrides set the statuses or life that
 * go with a level. Battlecry, bout_effect and sente carry the attacks and summons, working on the
 * soldier cells or on the run's enemy list. Death goes through MREnemy::die, which spends a
 * revival if there is one, and otherwise pays the reward and puts the item named by drop_class on
 * the cell. A false result from die means the enemy was not removed.
 */
#include "core/modules/enemy/bounty.h"

#include "core/context/context.h"
#include "core/context/tool_manager.h"
#include "core/modules/enemy/strikes.h"
#include "core/modules/figures.h"
#include "core/modules/registry.h"
#include "core/modules/status.h"
#include "core/run/game_main_data.h"
#include "core/util/format.h"

namespace fief {

namespace {
void set_kind(Enemy& e, const char* name, double strength) {
    e.name = name;
    e.strength = strength;
}

// Every soldier on the board takes x; cleared at 0 or less.
void strike_all(std::int64_t x) {
    for (Cell* cell : soldier_cells()) strike_soldier(*cell, x);
}
}  // namespace

bool MREnemy::die(const CellPtr& cell) {
    // A revival takes the place of the whole death: one stack is spent, life is refilled for the
    // level, and neither reward nor drop is given.
    if (status_dic.contains("重生")) {
        status_add(status_dic, "重生", -1);
        hp = level_life();
        return false;
    }
    auto* run = current_run();
    if (!run || !cell) return false;
    // Replacing or deleting the cell's module may release the last other reference to this enemy,
    // so this one keeps it alive until the method returns.
    ModulePtr keep = shared_from_this();
    ToolManager& tools = ctx().tool_manager;
    const Coord at = cell->coordinate;
    const std::int64_t buff = run->intensify_level ? run->intensify_level->money_reward_num_buff : 0;
    // The buff is a percentage on top of 100: a reward of 20 with a buff of 50 pays 30.
    run->set_money_reward(run->money_reward() + money_reward_num * (100 + buff) / 100);
    // Strength 5 at level 2 gives 100 experience.
    run->add_exp(static_cast<double>(trunc_int(strength * static_cast<double>(level) * 10)));

    const std::string drop = drop_class();
    ModulePtr item = drop.empty() ? nullptr : module_registry().make(drop);
    // Both an enemy without a drop and a class name the registry does not know end here, after the
    // reward has been paid.
    if (!item) {
        // Nothing left behind: waiting modules may take the cell.
        tools.del_data(at);
        return true;
    }
    // The item takes over the enemy's level.
    item->up_level(level);
    // The drop takes the cell before any waiting module can.
    run->module_cell_dic[coord_key(at)] = item;
    // The board's own cell for the coordinate is preferred; the cell passed in serves only when
    // the board returns none.
    CellPtr shown = tools.cell_at(at);
    if (!shown) shown = cell;
    set_cell_module(shown, item);
    shown->update_data.emit();
    return true;
}

void MREnemy::visit_fields(FieldVisitor& v) {
    Enemy::visit_fields(v);
    v.field("money_reward_num", money_reward_num);
}

MRENo1::MRENo1() {
    set_kind(*this, "哥布林", 2);
}
// An empty name means no drop, so die clears the cell.
std::string MRENo1::drop_class() const {
    return {};
}
std::string MRENo1::describe() const {
    return format("%s对领地造成 %s 伤害", status_text(status_dic), attack());
}

MRENo2::MRENo2() {
    set_kind(*this, "骷髅兵", 3);
}
void MRENo2::level_change() {
    // Integer division adds a revival at every second level: 1 at level 1, 2 at levels 2 and 3, 3
    // at level 4.
    status_set(status_dic, "重生", 1 + level / 2);
}
std::string MRENo2::drop_class() const {
    return "MNo7";
}
std::string MRENo2::describe() const {
    return format("%s对领地造成 %s 伤害", status_text(status_dic), attack());
}

MRENo3::MRENo3() {
    set_kind(*this, "小树精", 5);
}
void MRENo3::level_change() {
    // Level 3 gives 360.
    status_set(status_dic, "防御", 120 * level);
}
std::string MRENo3::drop_class() const {
    return "MNo8";
}
std::string MRENo3::describe() const {
    return format("%s对领地造成 %s 伤害", status_text(status_dic), attack());
}

MRENo4::MRENo4() {
    set_kind(*this, "鹰身女妖", 8);
}
void MRENo4::level_change() {
    // Grows in the same steps as the skeleton's revivals.
    status_set(status_dic, "飞行", 1 + level / 2);
}
std::string MRENo4::drop_class() const {
    return "MNo10";
}
std::string MRENo4::describe() const {
    return format("%s对领地造成 %s 伤害", status_text(status_dic), attack());
}

MRENo5::MRENo5() {
    set_kind(*this, "暗影刺客", 10);
}
void MRENo5::level_change() {
    status_set(status_dic, "隐形", 2);
}
void MRENo5::bout_effect() {
    assassinate(*this, 2);
}
std::string MRENo5::drop_class() const {
    return "MNo9";
}
std::string MRENo5::describe() const {
    return format("%s回合结束：刺杀2，对领地造成 %s 伤害", status_text(status_dic), attack());
}

MRENo6::MRENo6() {
    set_kind(*this, "吸血鬼", 15);
}
// Hits one random soldier, on arrival and at the end of each bout. With no soldiers it returns
// early, which also avoids picking an index from an empty list, and the vampire gains nothing.
void MRENo6::drain() {
    auto cells = soldier_cells();
    if (cells.empty()) return;
    Cell* cell = cells[ctx().tool_manager.random.index(cells.size())];
    // The gain is the full 300 per level, 600 at level 2, however much the soldier had left.
    hp += 300 * level;
    strike_soldier(*cell, 300 * level);
}
void MRENo6::battlecry(const CellPtr&) {
    drain();
}
void MRENo6::bout_effect() {
    drain();
}
bool MRENo6::die(const CellPtr& cell) {
    // Once the raid has been used, death follows the common path with reward and drop.
    if (!del_flag) return MREnemy::die(cell);
    // The first death turns into a bat raid on every soldier; the vampire feeds on it.
    hp = 0;
    // Life is rebuilt from 0 by one helping per soldier: at level 2 with three soldiers it ends at
    // 1800.
    for (const auto& c : soldier_cells()) {
        hp += 300 * level;
        strike_soldier(*c, 300 * level);
    }
    // Marks the raid as spent. The flag is saved in visit_fields, so loading a game does not grant
    // a second one.
    del_flag = false;
    if (auto own = own_cell()) own->update_data.emit();
    return false;
}
void MRENo6::visit_fields(FieldVisitor& v) {
    MREnemy::visit_fields(v);
    v.field("del_flag", del_flag);
}
std::string MRENo6::drop_class() const {
    return "MNo11";
}
std::string MRENo6::describe() const {
    return format(
        "%s登场，结束：对随机敌人造成%s的伤害，并增加自身同等战力，蝙蝠突袭：死亡时，对所有敌人造成%"
        "s的伤害，并增加自身同等战力，只能使用一次，对领地造成 %s 伤害",
        status_text(status_dic), 300 * level, 300 * level, attack());
}

MRENo7::MRENo7() {
    set_kind(*this, "亡灵法师", 20);
}
void MRENo7::level_change() {
    status_set(status_dic, "重生", 1 + level / 2);
}
// Answers an attack in two steps: the attacker loses 500 per level, then a skeleton joins the
// enemies. The summon happens even when the attacker's cell is empty, but needs a run.
void MRENo7::sente(const CellPtr& attacker) {
    if (attacker && attacker->data) attacker->data->sub_cp(500 * level);
    auto* run = current_run();
    if (!run) return;
    auto skeleton = std::make_shared<MRENo2>();
    skeleton->up_level(level);
    // The skeleton is queued in enemy_arr first, so that set_enemy already finds it there.
    run->enemy_arr.push_back(skeleton);
    run->set_enemy();
}
std::string MRENo7::drop_class() const {
    return "MNo6";
}
std::string MRENo7::describe() const {
    return format("%s骨刺：被攻击时，对攻击单位造成%s的伤害，被攻击时，召唤骷髅兵，对领地造成 %s 伤害",
                  status_text(status_dic), 500 * level, attack());
}

MRENo8::MRENo8() {
    set_kind(*this, "巨龙", 50);
}
void MRENo8::level_change() {
    status_set(status_dic, "飞行", 5);
    // Doubles whatever life is held at the call. The product is formed as a double, so it cannot
    // overflow an integer before capped_life takes it.
    hp = capped_life(static_cast<double>(hp) * 2);
}
void MRENo8::battlecry(const CellPtr&) {
    // The same breath strikes on arrival and at the end of a bout: 1000 to every soldier at level
    // 2.
    strike_all(500 * level);
}
void MRENo8::bout_effect() {
    strike_all(500 * level);
}
std::string MRENo8::drop_class() const {
    return "MNo5";
}
std::string MRENo8::describe() const {
    return format("%s【登场、回合结束】吐息：全体%s，生命翻倍，对领地造成 %s 伤害", status_text(status_dic),
                  500 * level, attack());
}

}  // namespace fief
