// The player's troops: combat power that is at once attack and life, growth and
// recovery each bout, merges that keep the gathered growth, and first strikes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/modules/module.h"
#include "core/modules/striker.h"

namespace fief {

inline constexpr Color soldier_tint{0.0, 0.859, 0.982, 1.0, true};

class Soldier : public Module, public Striker {
  public:
    Soldier();

    double strength = 1;
    // Growth gathered bout by bout; it survives a merge.
    std::int64_t add_cp = 0;
    // The soldier's own bonuses per bout (items raise them).
    std::int64_t cp_recovery = 0;
    std::int64_t max_cp_add = 0;
    CountMap status_dic;

    // The effective maximum, (stored + add_cp) * cp_buff / 100. Every reader of
    // the maximum uses this; the stored figure is written only by update_level.
    std::int64_t max_cp() const;
    std::int64_t stored_max_cp() const { return max_cp_; }
    // cp += amount, then no more than the effective maximum (also pulls a surplus down).
    void add_cp_capped(std::int64_t amount);

    CountMap* statuses() override { return &status_dic; }
    Striker* striker() override { return this; }

    // Merge, else an item used on this soldier, else an equip upgrade.
    bool compound(const ModulePtr& dragged) override;
    // A merge gives no extra bout.
    void compound_harvest() override {}
    void next_bout() override { grow_and_recover(); }
    void update_level() override;
    std::string get_desc() override;

    // First strike on the enemy, before the exchange of damage.
    void sente(const EnemyPtr& enemy) override;
    // After a fight that killed the enemy; `hurt` is its life before the fight.
    void kill(const EnemyPtr& enemy, std::int64_t hurt) override;

    void visit_fields(FieldVisitor& v) override;

  protected:
    // The bout step every kind shares: growth, then recovery up to the maximum.
    void grow_and_recover();
    // Recomputes the stored maximum for the level and fills cp to the effective maximum.
    void recompute_power();
    // "<statuses>,战斗力：cp/max": the head that every description starts with.
    std::string desc_head() const;
    // The class an equip item of this name turns this soldier into; empty when none.
    virtual std::string upgrade_class_for(const std::string& /*equip_name*/) const { return {}; }
    // Replaces this soldier on its own cell by a fresh `next` raised to `at_level`.
    // The placement map and the cell both hold the newcomer; no waiting module is placed.
    // `with_add_cell` runs the full placement (arrival, buffs), otherwise the cell is
    // written directly. Null when this soldier is not on the board.
    ModulePtr replace_on_board(const std::string& next, std::int64_t at_level, bool with_add_cell);

  private:
    bool equip_upgrade(const ModulePtr& dragged);

    std::int64_t max_cp_ = 0;
};
using SoldierPtr = std::shared_ptr<Soldier>;

}  // namespace fief
