#include "core/run/game_main_data.h"

#include <algorithm>
#include <cmath>

#include "core/context/context.h"
#include "core/context/game.h"
#include "core/events/event_manager.h"
#include "core/run/limits.h"
#include "core/context/scenes.h"

namespace fief {

namespace {
constexpr std::int64_t no_cap = limits::amount;

// Both values lie within the record's bounds, so their difference converts safely.
std::int64_t trunc_change(double now, double before) {
    return static_cast<std::int64_t>(now - before);
}

// A real clamped into [lo, hi]; a value that is not a number keeps the old one.
double clamp_real(double v, double lo, double hi, double old) {
    if (std::isnan(v)) return old;
    return std::min(std::max(v, lo), hi);
}
}  // namespace

GameMainData::GameMainData()
    : money_reward_count(std::make_shared<MoneyRewardCount>()),
      intensify_level(std::make_shared<IntensifyLevel>()),
      editc(std::make_shared<Edict>()) {
    for (const char* k : {"资源", "高级资源", "珍贵资源", "部队"}) add_enemy_progress_dic[k] = 0;
    if (auto* s = services_if_any()) battles_arr = s->fresh_battles();
}

GameMainData::~GameMainData() {
    // A walk of this thread may still hold some of the board's cells by address.
    cell_index.detach();
    CellWalkScope::retire(cell_arr);
}

void GameMainData::write_clamped(std::int64_t& field, std::int64_t v, std::int64_t cap,
                                 Signal<std::int64_t>& sig) {
    std::int64_t before = field;
    // A cap below zero (a store above a cap that fell) still stores 0, never a negative value.
    field = std::max<std::int64_t>(0, std::min(v, std::min(cap, limits::amount)));
    sig.emit(field - before);
}

#define FIEF_CLAMP_SETTER(n, cap)                \
    void GameMainData::set_##n(std::int64_t v) { \
        write_clamped(n##_, v, cap, update_##n); \
    }
FIEF_CLAMP_SETTER(bout, limits::bout)
FIEF_CLAMP_SETTER(max_exp, no_cap)
FIEF_CLAMP_SETTER(level, limits::run_level)
FIEF_CLAMP_SETTER(gemstone, no_cap)
FIEF_CLAMP_SETTER(knowledge, no_cap)
FIEF_CLAMP_SETTER(physical_power, no_cap)
FIEF_CLAMP_SETTER(cereal, max_source_)
FIEF_CLAMP_SETTER(wood, max_source_)
FIEF_CLAMP_SETTER(stone, max_source_)
FIEF_CLAMP_SETTER(meat, max_source_)
FIEF_CLAMP_SETTER(advanced_wood, max_source_)
FIEF_CLAMP_SETTER(advanced_stone, max_source_)
FIEF_CLAMP_SETTER(metal, max_source_)
FIEF_CLAMP_SETTER(gold, max_source_)
#undef FIEF_CLAMP_SETTER

void GameMainData::set_max_source(std::int64_t v) {
    v = std::clamp<std::int64_t>(v, 0, limits::amount);
    std::int64_t change = v - max_source_;
    max_source_ = v;
    if (change != 0) update_max_source.emit(change);
}

void GameMainData::set_hp(double v) {
    if (v > max_hp_) v = max_hp_;
    v = clamp_real(v, -limits::life, limits::life, hp_);
    std::int64_t change = trunc_change(v, hp_);
    // The end screen takes over inside the write, before the value lands.
    if (static_cast<std::int64_t>(hp_) >= 0 && static_cast<std::int64_t>(v) <= 0 && !run_over) {
        // A run ends once: a second hit landing on an exact 0 must not pay out twice.
        run_over = true;
        if (auto* s = services_if_any()) s->game.setScene(screen::end);
    }
    hp_ = v;
    if (change != 0) update_hp.emit(change);
}

void GameMainData::set_max_hp(double v) {
    // A cap below zero would end the run at the next write of life, as a cap of 0 does.
    v = clamp_real(v, 0, limits::life, max_hp_);
    std::int64_t change = trunc_change(v, max_hp_);
    max_hp_ = v;
    if (change != 0) update_max_hp.emit(change);
}

void GameMainData::set_now_exp(double v) {
    double before = now_exp_;
    now_exp_ = clamp_real(v, 0, static_cast<double>(limits::amount), now_exp_);
    update_exp.emit(trunc_change(now_exp_, before));
}

void GameMainData::set_long(std::int64_t v) {
    long__ = std::clamp<std::int64_t>(v, 1, limits::board_side);
    if (auto* s = services_if_any()) s->event_manager.send(EventId::EXPANSION, {});
}

void GameMainData::set_wide(std::int64_t v) {
    wide_ = std::clamp<std::int64_t>(v, 1, limits::board_side);
    if (auto* s = services_if_any()) s->event_manager.send(EventId::EXPANSION, {});
}

bool GameMainData::grow_board() {
    if (wide_ < long__) {
        set_wide(wide_ + 1);
    } else if (long__ < limits::board_side) {
        set_long(long__ + 1);
    } else {
        return false;  // every line at its limit (rows never outnumber columns by growth)
    }
    return true;
}

void GameMainData::set_money_reward(std::int64_t v) {
    money_reward_ = std::clamp<std::int64_t>(v, 0, limits::amount);
    if (auto* s = services_if_any()) s->event_manager.send(EventId::MONEY_REWARD_UPDATE, {});
}

void GameMainData::add_exp(double ad_exp) {
    if (!(ad_exp > 0)) return;
    ad_exp = ad_exp * static_cast<double>(100 + exp_buff) / 100.0;
    set_now_exp(static_cast<double>(now_exp()) + ad_exp);
    // At the last level the experience stays stored; the loop ends there, and the
    // threshold grows with the cube of the level, so even the largest store takes
    // a few thousand turns at most.
    while (now_exp() >= max_exp_ && level_ < limits::run_level) {
        set_now_exp(now_exp_ - static_cast<double>(max_exp_));
        up_level(1);
    }
}

void GameMainData::up_level(std::int64_t u_level) {
    add_level(u_level);
    std::int64_t rate = level_ / 10;
    set_max_exp(level_ * 300 * (rate + 1));
    std::int64_t g = level_ + gemstone_num;
    if (g > 0) add_gemstone(g);
    if (level_ % 5 == 0) grow_board();
}

void GameMainData::visit_fields(FieldVisitor& v) {
#define F(n) v.field(#n, n)
#define P(n) v.field(#n, n##_)
    F(name);
    P(bout);
    P(hp);
    P(max_hp);
    F(hp_add);
    v.field("now_exp", now_exp_);
    P(max_exp);
    P(level);
    F(exp_buff);
    P(gemstone);
    F(gemstone_num);
    F(add_gemstone_buff);
    P(max_source);
    P(cereal);
    P(wood);
    P(stone);
    P(meat);
    P(advanced_wood);
    P(advanced_stone);
    P(metal);
    P(gold);
    P(knowledge);
    F(gunpowder);
    F(steel);
    P(physical_power);
    F(metal_probability);
    F(knowledge_buff);
    F(knowledge_add);
    F(metal_add);
    F(pNo1_free_count);
    F(pNo5_free_count);
    F(pNo6_free_count);
    F(pNo7_free_count);
    F(pNo8_free_count);
    F(cp_buff);
    F(max_cp_add);
    F(cp_add);
    F(equipment_buff);
    F(aano6_add_buff);
    F(order_exp_buff);
    F(spectacle_buff);
    F(magic_buff);
    F(mana_buff);
    F(max_physical_power);
    v.field("long", long__);
    P(wide);
    F(module_cell_dic);
    F(one_only_dic);
    F(gold_exchange_expansion_num);
    F(resoule_exchange_expansion_num);
    F(gold_exchange_gemstone_num);
    F(enemy_arr);
    F(add_enemy_bout);
    F(add_enemy_base_strength);
    F(add_enemy_add_strength);
    F(enemy_base_cp);
    F(enemy_base_cp_add);
    F(enemy_hp_buff);
    F(add_enemy_progress_dic);
    F(beast_enemy);
    F(bandit_enemy);
    F(revolt_enemy);
    F(army_enemy);
    visit_record(v, "difficultyBuff", difficultyBuff);
    F(battles_num);
    visit_record(v, "battles_arr", battles_arr);
    visit_record(v, "order_arr", order_arr);
    F(order_create_time);
    visit_record(v, "money_reward_arr", money_reward_arr);
    visit_record(v, "money_reward_count", money_reward_count);
    P(money_reward);
    visit_record(v, "gold_shop", gold_shop);
    visit_record(v, "money_reward_shop", money_reward_shop);
    F(buy_shop_data_num_dic);
    F(buy_money_reward_shop_data_num_dic);
    F(create_one_level);
    F(create_two_level);
    F(construction_name);
    visit_record(v, "intensify_level", intensify_level);
    visit_record(v, "editc", editc);
    visit_record(v, "history_knowledge", history_knowledge);
    visit_record(v, "now_spectacle", now_spectacle);
    F(spectacle_unlock);
    if (v.reading() && !spectacle_id_dic) spectacle_id_dic = std::make_shared<SpectacleMap>();
    if (spectacle_id_dic) visit_record(v, "spectacle_id_dic", *spectacle_id_dic);
    visit_record(v, "run_log", run_log);
#undef F
#undef P
}

}  // namespace fief
