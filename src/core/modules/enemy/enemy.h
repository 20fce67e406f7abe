// Enemies: life by level and difficulty, statuses, the damage arithmetic, the
// fight against the module dropped on them, death, the bout step and arrival.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/modules/module.h"

namespace fief {

inline constexpr Color enemy_tint{0.8627451, 0.078431375, 0.23529412, 1.0, true};

class Enemy : public Module {
  public:
    Enemy();

    std::int64_t hp = 0;
    double strength = 1;
    std::int64_t appear_bout = 0;
    CountMap status_dic;

    CountMap* statuses() override { return &status_dic; }
    const double* life() const override;

    // Life of the level, then the kind's own changes (level_change).
    void update_level() override;
    // The drop of a soldier, a siege engine or an item on this enemy.
    Fight fight(const CellPtr& self, const CellPtr& other) override;
    // Takes a hit through the statuses; returns the counter-damage for the attacker.
    virtual std::int64_t sub_hp(std::int64_t hit);
    // Death on `cell`: true when the enemy is gone (a money bag takes the cell).
    virtual bool die(const CellPtr& cell);
    // The enemy's first strike on the attacker's cell; nothing by default.
    virtual void sente(const CellPtr& /*attacker*/) {}
    // Decay, territory damage, then the kind's bout effect (bout_effect).
    void next_bout() override;
    // "飞行" and "隐形" each lose one count.
    void sub_status_dic();
    std::string get_desc() override;

    // Life of the level by the base formula, without the kind's change.
    std::int64_t level_life() const;
    // An enemy's life, however it grew, stays within the bound a save can hold.
    static std::int64_t capped_life(double life);
    // Territory damage per bout: get_enemy_attack(level) * strength.
    double attack() const;
    bool has_status(const std::string& key) const { return status_dic.contains(key); }

    void visit_fields(FieldVisitor& v) override;

    // Death outside a fight (an assassination gone wrong): on a cell the enemy dies
    // there, loot and all; while it waits in the queue it only leaves the queue,
    // since it has no cell for its loot.
    void die_where_it_stands();
    // The shown cell holding this enemy, or null while it waits in the queue.
    CellPtr own_cell() const;

  protected:
    // The kind's changes after the base life is set at every level change.
    virtual void level_change() {}
    // The kind's bout effect after the base step.
    virtual void bout_effect() {}
    // The kind's description after the status text.
    virtual std::string describe() const;
    // The money bag left on the cell (Enemy::die step 2), without running an arrival.
    void leave_money_bag(const CellPtr& cell);

  private:
    mutable double life_shown_ = 0;
};
using EnemyPtr = std::shared_ptr<Enemy>;

}  // namespace fief
