// The base of everything that stands on a cell, with the hooks each kind overrides.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/record/record.h"
#include "core/run/cell.h"

namespace fief {

class Striker;

class Module : public Record, public std::enable_shared_from_this<Module> {
public:
    // The fields a bout reads of every module come first, so that a walk over the
    // board touches as few cache lines of each module as it can.
    std::int64_t level = 0;
    std::int64_t cp = 0;
    // Not saved: the met stamp of the game under which this module's class was
    // noted as met (see Game::met_stamp), so that a bout looks each module up once.
    std::uint64_t met_stamp = 0;
    bool can_compound = true;
    bool only_one = false;

protected:
    // The family, set once by the family's constructor, so that the board's questions
    // (is_soldier, is_enemy) read a field instead of calling through the class.
    enum Family : std::uint8_t { family_soldier = 1u << 0, family_enemy = 1u << 1 };
    std::uint8_t family_ = 0;

public:
    std::int64_t max_level = 0;
    std::int64_t free_count = 0;
    std::int64_t can_count = 0;
    std::int64_t cost = 0;
    BuffMap buff;
    std::string type;
    std::string name;
    std::string desc;
    Color show_color;
    std::string remark;
    std::string left_remark;

    // Hooks, with the default behaviour of a plain module.
    virtual void click(const CellPtr& cell);
    virtual bool compound(const ModulePtr& dragged);
    virtual void next_bout() {}
    virtual void compound_harvest() { next_bout(); }
    virtual std::string get_desc() { return desc; }
    virtual void update_level() {}
    virtual void long_press(const CellPtr& cell) { click(cell); }
    // The drop of the module on `other` onto this one as a fight: passed (no fight, the
    // two swap), fought, or held: taken but nothing happened (a siege engine not ready
    // or short of stores shows why and stays where it was).
    enum class Fight { passed, fought, held };
    virtual Fight fight(const CellPtr& self, const CellPtr& other);
    virtual void up_level(std::int64_t levels);
    virtual void sub_cp(std::int64_t damage) { cp -= damage; }
    // Martial experience handed over by the martial hall; true when this kind takes it.
    virtual bool absorb_martial_arts_exp(std::int64_t) { return false; }
    // Runs when the module lands on a shown cell; enemies override it.
    virtual void battlecry(const CellPtr&) {}
    // Experience for modules that gather it (the research institute); others ignore it.
    virtual void add_exp(std::int64_t) {}

    // Consumables (the Miscellaneous family) answer true for is_consumable and are
    // used on the soldier or enemy they are dropped on: true when used up.
    // A soldier's merge and an enemy's fight call use_on.
    virtual bool is_consumable() const { return false; }
    virtual bool use_on(const ModulePtr&) { return false; }
    // Siege engines (is_equipment): strike the enemy on `target` from the engine's own cell;
    // false when the engine did not act (not ready, short of stores, no enemy there).
    virtual bool use_from(const CellPtr& /*self*/, const CellPtr& /*target*/) { return false; }

    // Family questions the board and the views ask.
    bool is_enemy() const { return (family_ & family_enemy) != 0; }
    bool is_soldier() const { return (family_ & family_soldier) != 0; }
    virtual bool is_equipment() const { return false; }
    // Status map of soldiers and enemies, null for other modules.
    virtual CountMap* statuses() { return nullptr; }
    // The strikes of a soldier on an enemy it attacks; null for other modules.
    virtual Striker* striker() { return nullptr; }
    // Remaining life of an enemy, for the cell's remark; null for others.
    virtual const double* life() const { return nullptr; }

    void visit_fields(FieldVisitor& v) override;

    // A member-wise copy of this module as its own class (FIEF_MODULE_CLASS declares
    // it), or null. It copies fields that saves leave out too: callers decide where
    // that equals a copy of the saved fields.
    virtual ModulePtr copy_of_kind() const { return nullptr; }

protected:
    // The base merge rule; kinds that override compound call it first.
    bool base_compound(const ModulePtr& dragged);
};

// Make a module of class T at level 0 and raise it to `level`.
template <class T>
std::shared_ptr<T> make_module(std::int64_t level) {
    auto m = std::make_shared<T>();
    if (level != 0) m->up_level(level);
    return m;
}

}  // namespace fief

// Declares the class name a module is saved under; one line in each kind.
namespace fief {
// The member-wise copy behind Module::copy_of_kind, for the class of `m` as written.
template <class T>
ModulePtr copy_of_kind_as(const T& m) {
    if constexpr (std::is_copy_constructible_v<T>)
        return std::make_shared<T>(m);
    else
        return nullptr;
}
}  // namespace fief

#define FIEF_MODULE_CLASS(Name)                               \
    std::string class_name() const override { return #Name; } \
    ::fief::ModulePtr copy_of_kind() const override { return ::fief::copy_of_kind_as(*this); }
