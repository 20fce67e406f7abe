// The one mutable record of a run: bout, life, stores, experience, the board,
// pending modules, the modifiers that buffs change and the side systems' state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/record/record.h"
#include "core/run/cell.h"
#include "core/run/difficulty_buff.h"
#include "core/run/intensify_level.h"
#include "core/run/money_reward.h"
#include "core/run/money_reward_count.h"
#include "core/run/order.h"
#include "core/run/run_log.h"
#include "core/run/shop.h"
#include "core/run/side_records.h"
#include "core/run/wonder.h"
#include "core/util/signal.h"

namespace fief {

// A sum that saturates instead of overflowing; the setters clamp it to their bounds.
inline std::int64_t saturating_add(std::int64_t a, std::int64_t d) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, d, &sum)) return d > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// A guarded integer store: getter, setter through the write rule, and an add.
#define FIEF_GUARDED_INT(n)                                             \
    std::int64_t n() const { return n##_; }                             \
    void set_##n(std::int64_t v);                                       \
    void add_##n(std::int64_t d) { set_##n(saturating_add(n##_, d)); }  \
    Signal<std::int64_t> update_##n;

class GameMainData : public Record {
public:
    // Creation: initial values, fresh side records, threat keys, stage copies.
    GameMainData();
    ~GameMainData() override;
    std::string class_name() const override { return "GameMainData"; }
    void visit_fields(FieldVisitor& v) override;

    // ---- guarded fields (write rules of the run record) ----
    FIEF_GUARDED_INT(bout)
    FIEF_GUARDED_INT(max_exp)
    FIEF_GUARDED_INT(level)
    FIEF_GUARDED_INT(gemstone)
    FIEF_GUARDED_INT(cereal)
    FIEF_GUARDED_INT(wood)
    FIEF_GUARDED_INT(stone)
    FIEF_GUARDED_INT(meat)
    FIEF_GUARDED_INT(advanced_wood)
    FIEF_GUARDED_INT(advanced_stone)
    FIEF_GUARDED_INT(metal)
    FIEF_GUARDED_INT(gold)
    FIEF_GUARDED_INT(knowledge)
    FIEF_GUARDED_INT(physical_power)
    FIEF_GUARDED_INT(max_source)

    // Life: read truncated toward zero; writing it to zero ends the run.
    std::int64_t hp() const { return static_cast<std::int64_t>(hp_); }
    double hp_raw() const { return hp_; }
    void set_hp(double v);
    void add_hp(double d) { set_hp(static_cast<double>(hp()) + d); }
    Signal<std::int64_t> update_hp;

    double max_hp() const { return max_hp_; }
    void set_max_hp(double v);
    void add_max_hp(double d) { set_max_hp(max_hp_ + d); }
    Signal<std::int64_t> update_max_hp;

    // Experience toward the next level: a real, read truncated.
    std::int64_t now_exp() const { return static_cast<std::int64_t>(now_exp_); }
    void set_now_exp(double v);
    Signal<std::int64_t> update_exp;

    // Board size: every write sends EXPANSION, also of an equal value.
    std::int64_t long_() const { return long__; }
    std::int64_t wide() const { return wide_; }
    void set_long(std::int64_t v);
    void set_wide(std::int64_t v);
    // One more line: a row when there are fewer rows than columns, else a column.
    // False, and nothing written, when the board is at its largest.
    bool grow_board();

    // Bounty points: every write sends MONEY_REWARD_UPDATE.
    std::int64_t money_reward() const { return money_reward_; }
    void set_money_reward(std::int64_t v);

    void add_exp(double ad_exp);
    void up_level(std::int64_t u_level);

    // Wave operations (the turn engine defines them).
    void bout_add();
    void set_enemy();

    // ---- plain fields ----
    std::string name = "game_main_data";
    std::int64_t hp_add = 0;
    std::int64_t exp_buff = 0;
    std::int64_t gemstone_num = 0;
    std::int64_t add_gemstone_buff = 0;
    std::int64_t gunpowder = 0;
    std::int64_t steel = 0;

    // Per-bout accumulators, not saved.
    double bout_hp = 0;
    std::int64_t bout_cereal = 0, bout_wood = 0, bout_stone = 0, bout_knowledge = 0;
    std::int64_t bout_meat = 0, bout_advanced_wood = 0, bout_advanced_stone = 0;

    std::int64_t metal_probability = 0;
    std::int64_t knowledge_buff = 0;
    std::int64_t knowledge_add = 0;
    std::int64_t metal_add = 0;
    std::int64_t pNo1_free_count = 0, pNo5_free_count = 0, pNo6_free_count = 0;
    std::int64_t pNo7_free_count = 0, pNo8_free_count = 0;
    std::int64_t cp_buff = 100;
    std::int64_t max_cp_add = 0;
    std::int64_t cp_add = 0;
    std::int64_t equipment_buff = 100;
    std::int64_t aano6_add_buff = 100;
    std::int64_t order_exp_buff = 0;
    std::int64_t spectacle_buff = 0;
    std::int64_t magic_buff = 100;
    std::int64_t mana_buff = 100;
    std::int64_t max_physical_power = 5;

    ModuleMap module_cell_dic;
    std::vector<CellPtr> cell_arr;
    // Which shown cells hold soldiers, enemies, ...; follows cell_arr (declared after
    // it, so that it lets the cells go first). Not saved.
    CellIndex cell_index;
    ModuleMap one_only_dic;
    std::int64_t gold_exchange_expansion_num = 0;
    std::int64_t resoule_exchange_expansion_num = 0;
    std::int64_t gold_exchange_gemstone_num = 0;

    ModuleList enemy_arr;
    std::int64_t add_enemy_bout = 5;
    double add_enemy_base_strength = 0.31;
    double add_enemy_add_strength = 0.6;
    double enemy_base_cp = 0;
    double enemy_base_cp_add = 0;
    std::int64_t enemy_hp_buff = 0;
    CountMap add_enemy_progress_dic;
    std::int64_t beast_enemy = 1000;
    std::int64_t bandit_enemy = 1000;
    std::int64_t revolt_enemy = 1500;
    std::int64_t army_enemy = 1500;

    std::shared_ptr<DifficultyBuff> difficultyBuff;
    std::int64_t battles_num = 7;
    std::vector<std::shared_ptr<Battles>> battles_arr;
    std::vector<std::shared_ptr<Order>> order_arr;
    std::int64_t order_create_time = 1;
    std::vector<std::shared_ptr<MoneyReward>> money_reward_arr;
    std::shared_ptr<MoneyRewardCount> money_reward_count;
    std::shared_ptr<Shop> gold_shop;
    std::shared_ptr<Shop> money_reward_shop;
    IdCountMap buy_shop_data_num_dic;
    IdCountMap buy_money_reward_shop_data_num_dic;
    std::int64_t create_one_level = 1;
    std::int64_t create_two_level = 3;
    std::string construction_name = "生产";
    std::shared_ptr<IntensifyLevel> intensify_level;
    std::shared_ptr<Edict> editc;
    std::vector<std::shared_ptr<KnowledgeOptions>> history_knowledge;
    std::shared_ptr<Spectacle> now_spectacle;
    bool spectacle_unlock = false;
    std::shared_ptr<SpectacleMap> spectacle_id_dic;
    // The run's samples for its history entry.
    std::shared_ptr<RunLog> run_log = std::make_shared<RunLog>();

    // Set once the life rule ended the run; not saved.
    bool run_over = false;
    // Gemstones paid into the permanent store when the run ended (lost or won); not saved.
    std::int64_t settled_gemstone = 0;
    // Set when the run was settled (lost or won): it is never saved again; not saved.
    bool settled = false;

    // Difficulty level of the run, 0 when the run has none.
    std::int64_t difficulty_level() const { return difficultyBuff ? difficultyBuff->level : 0; }

private:
    // Write rule helpers: clamp and notify on every write.
    void write_clamped(std::int64_t& field, std::int64_t v, std::int64_t cap, Signal<std::int64_t>& sig);

    std::int64_t bout_ = 1;
    double hp_ = 100;
    double max_hp_ = 100;
    double now_exp_ = 0;
    std::int64_t max_exp_ = 300;
    std::int64_t level_ = 1;
    std::int64_t gemstone_ = 0;
    std::int64_t max_source_ = 100;
    std::int64_t cereal_ = 20;
    std::int64_t wood_ = 10;
    std::int64_t stone_ = 10;
    std::int64_t meat_ = 0;
    std::int64_t advanced_wood_ = 0;
    std::int64_t advanced_stone_ = 0;
    std::int64_t metal_ = 0;
    std::int64_t gold_ = 0;
    std::int64_t knowledge_ = 0;
    std::int64_t physical_power_ = 5;
    std::int64_t long__ = 4;
    std::int64_t wide_ = 5;
    std::int64_t money_reward_ = 0;
};

#undef FIEF_GUARDED_INT

}  // namespace fief
