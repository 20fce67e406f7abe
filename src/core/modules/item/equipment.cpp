/*
 * Fires the siege engines. ShotEngine::use tests the cooldown, the target and each store before it
 * pays, then hands the damage to strike, which hits the enemy, settles a death and starts the
 * cooldown that next_bout counts down. EQUNo3 goes straight to strike and takes itself off the
 * board once a blow has landed. Damage passes through hurt both for the blow and for the
 * description, so the two agree.
 */
#include "core/modules/item/equipment.h"

#include "core/game/services.h"
#include "core/modules/enemy/enemy.h"
#include "core/util/format.h"

namespace fief {

namespace {
using Store = ShotEngine::Charge::Store;

std::int64_t held(const GameMainData& run, Store s) {
    switch (s) {
        case Store::stone: return run.stone();
        case Store::wood: return run.wood();
        case Store::metal: return run.metal();
        case Store::gunpowder: return run.gunpowder;
    }
    return 0;
}

// Subtracts without looking at the balance: use has already compared every charge with held.
void pay(GameMainData& run, Store s, std::int64_t amount) {
    switch (s) {
        case Store::stone: return run.add_stone(-amount);
        case Store::wood: return run.add_wood(-amount);
        case Store::metal: return run.add_metal(-amount);
        case Store::gunpowder: run.gunpowder -= amount; return;
    }
}

void redraw(Coord c) {
    if (auto cell = ctx().tool_manager.cell_at(c)) cell->update_data.emit();
}

// Five real levels, matching the fixed cap of 5 in EQUNo3; the later entries repeat the fifth.
constexpr LevelTable dynamite_damage{400, 850, 1800, 3800, 8000, 8000, 8000, 8000, 8000};
}  // namespace

Equipment::Equipment() {
    type = "战斗器械";
    show_color = equipment_tint;
}

// Stops at 0, the value that use takes as ready.
void Equipment::next_bout() {
    if (cd > 0) cd -= 1;
}

void Equipment::visit_fields(FieldVisitor& v) {
    Module::visit_fields(v);
    if (!v.persistent()) v.field("cd", cd);
}

std::int64_t Equipment::hurt(const LevelTable& damage) const {
    auto* run = current_run();
    // Multiplies before dividing, so the percentage loses only the final fraction: an entry of 285
    // at a bonus of 115 gives 32775 / 100 = 327. Without a run, 100 leaves the entry unchanged.
    return by_level(damage, level) * (run ? run->equipment_buff : 100) / 100;
}

bool Equipment::strike(const CellPtr& own, const CellPtr& target, std::int64_t damage) {
    // The shared pointer keeps the enemy alive through die, even if its cell lets go of it.
    auto enemy = std::dynamic_pointer_cast<Enemy>(target ? ModulePtr(target->data) : nullptr);
    if (!enemy || !own) return false;
    const Coord here = own->coordinate, there = target->coordinate;
    enemy->sub_hp(damage);
    if (enemy->hp <= 0) enemy->die(target);
    // A death may have raised the run's level and rebuilt the board: go by coordinate.
    redraw(there);
    // Set only after a hit, so a refused strike costs no waiting. At 3, three next_bout calls must
    // pass before ShotEngine::use fires again.
    cd = max_cd;
    redraw(here);
    return true;
}

ShotEngine::ShotEngine(const char* shown, std::int64_t IntensifyLevel::*cap, std::vector<Charge> charges,
                       LevelTable damage, const char* shortage, const char* desc_format)
    : charges_(std::move(charges)), damage_(damage), shortage_(shortage), desc_format_(desc_format) {
    name = shown;
    max_level = 5 + intensify_value(cap);
}

bool ShotEngine::use(const CellPtr& own, const CellPtr& target) {
    auto* run = current_run();
    if (!run) return false;
    if (cd > 0) {
        ctx().game.show_error_message(format("%s尚未准备完毕", name));
        return false;
    }
    if (!target || !target->data || !target->data->is_enemy()) return false;
    // All charges are tested before the first is paid. An engine asking 10 wood and 10 metal, with
    // 10 wood and 5 metal in store, is refused with the wood untouched.
    for (const auto& c : charges_) {
        if (held(*run, c.store) < by_level(c.amount, level)) {
            ctx().game.show_error_message(shortage_);
            return false;
        }
    }
    for (const auto& c : charges_) pay(*run, c.store, by_level(c.amount, level));
    return strike(own, target, hurt(damage_));
}

std::string ShotEngine::get_desc() {
    // Reads the first charge unconditionally, so an engine must be built with at least one.
    const std::int64_t first = by_level(charges_[0].amount, level);
    // Gunpowder gets its own figure in the text. Other engines print the first amount only, so
    // EQUNo2's wood and metal tables have to stay equal for its description to hold.
    if (charges_.size() == 2 && charges_[1].store == Store::gunpowder)
        return format(desc_format_, first, by_level(charges_[1].amount, level), hurt(damage_));
    return format(desc_format_, first, hurt(damage_));
}

EQUNo1::EQUNo1()
    : ShotEngine("投石机", &IntensifyLevel::equNo1_level_up,
                 {{Store::stone, {30, 45, 60, 75, 100, 150, 200, 250, 300}}},
                 {120, 190, 270, 355, 500, 825, 1200, 1625, 2100}, "石头不足", "消耗%s石头，对其造成%s伤害，冷却3") {}

EQUNo2::EQUNo2()
    : ShotEngine("床弩", &IntensifyLevel::equNo2_level_up,
                 {{Store::wood, {10, 15, 20, 25, 35, 50, 75, 100, 125}},
                  {Store::metal, {10, 15, 20, 25, 35, 50, 75, 100, 125}}},
                 {180, 285, 405, 540, 750, 1240, 1800, 2440, 3150}, "木头或金属不足",
                 "消耗%s木头和金属，对其造成%s伤害，冷却3") {}

EQUNo4::EQUNo4()
    : ShotEngine("野战炮", &IntensifyLevel::equNo2_level_up,
                 {{Store::metal, {20, 25, 35, 40, 50, 75, 120, 165, 210}},
                  {Store::gunpowder, {2, 4, 4, 6, 8, 12, 16, 20, 24}}},
                 {600, 950, 1350, 1775, 2500, 4125, 6000, 8125, 10500}, "金属/火药不足",
                 "消耗%s金属，%s火药，对其造成%s伤害，冷却3") {}

EQUNo3::EQUNo3() {
    name = "炸药";
    max_level = 5;
}

bool EQUNo3::use(const CellPtr& own, const CellPtr& target) {
    if (!own) return false;
    const Coord here = own->coordinate;
    // Holds the dynamite through the strike and gives the later comparison something to match.
    ModulePtr self = shared_from_this();
    if (!strike(own, target, hurt(dynamite_damage))) return false;
    // The strike may have rebuilt the board, so the cell is emptied only if this very dynamite
    // still lies there; otherwise another module would be deleted.
    if (ctx().tool_manager.module_at(here) == self) ctx().tool_manager.del_data(here);
    return true;
}

std::string EQUNo3::get_desc() { return format("一次性，对敌人造成%s伤害", hurt(dynamite_damage)); }

}  // namespace fief
