// Siege engines: dropped on an enemy they pay their shot from the stores, deal
// their damage (raised by the siege-engine bonus) and cool down for three bouts.
#pragma once

#include "core/modules/module.h"
#include <vector>

#include "core/rules/tables.h"
#include "core/run/intensify_level.h"

namespace fief {

inline constexpr Color equipment_tint{1.0, 1.0, 0.11, 1.0, true};

class Equipment : public Module {
public:
    Equipment();
    // The strike from the engine's own cell on the target cell; false when the engine
    // did not act (nothing is paid, nothing changes). Nothing in the base.
    virtual bool use(const CellPtr& /*own*/, const CellPtr& /*target*/) { return false; }

    bool is_equipment() const override { return true; }
    bool use_from(const CellPtr& own, const CellPtr& target) override { return use(own, target); }
    void next_bout() override;
    // The cooldown is written for the cell view and the state dump but never read
    // back: a loaded run has every engine ready.
    void visit_fields(FieldVisitor& v) override;

    std::int64_t cd = 0;
    std::int64_t max_cd = 3;

protected:
    // Damage of a table entry after the run's siege-engine bonus.
    std::int64_t hurt(const LevelTable& damage) const;
    // The hit on the enemy of `target`; false when the target holds no enemy.
    bool strike(const CellPtr& own, const CellPtr& target, std::int64_t damage);
};

// An engine that pays each shot from one or two stores.
class ShotEngine : public Equipment {
public:
    struct Charge {
        enum class Store { stone, wood, metal, gunpowder } store;
        LevelTable amount;
    };
    ShotEngine(const char* shown, std::int64_t IntensifyLevel::*cap, std::vector<Charge> charges, LevelTable damage,
               const char* shortage, const char* desc_format);
    bool use(const CellPtr& own, const CellPtr& target) override;
    std::string get_desc() override;

private:
    std::vector<Charge> charges_;
    LevelTable damage_;
    const char* shortage_;
    const char* desc_format_;
};

class EQUNo1 : public ShotEngine {
public:
    FIEF_MODULE_CLASS(EQUNo1)
    EQUNo1();
};

class EQUNo2 : public ShotEngine {
public:
    FIEF_MODULE_CLASS(EQUNo2)
    EQUNo2();
};

// Dynamite: one free shot, no readiness test, then it is gone.
class EQUNo3 : public Equipment {
public:
    FIEF_MODULE_CLASS(EQUNo3)
    EQUNo3();
    bool use(const CellPtr& own, const CellPtr& target) override;
    std::string get_desc() override;
};

class EQUNo4 : public ShotEngine {
public:
    FIEF_MODULE_CLASS(EQUNo4)
    EQUNo4();
};

}  // namespace fief
