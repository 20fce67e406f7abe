// Consumables: crates for orders, and items dragged onto a soldier or an enemy.
// A soldier's merge or an enemy's fight calls use; on true the caller takes the
// item off the board and redraws the target.
#pragma once

#include "core/modules/module.h"

namespace fief {

inline constexpr Color miscellaneous_tint{0.98, 0.851, 0.359, 1.0, true};

// Base of the consumables. Callers reach an item through use_on, which forwards to the virtual
// use, so a new item overrides only use; one that does not is refused by every target.
class Miscellaneous : public Module {
public:
    // source_cap decides whether the run's source_level_up bonus is added to max_level_base.
    Miscellaneous(const char* shown, std::int64_t max_level_base, bool source_cap);
    // Acts on the target; true when the item was consumed.
    virtual bool use(const ModulePtr& /*target*/) { return false; }

    bool is_consumable() const override { return true; }
    bool use_on(const ModulePtr& target) override { return use(target); }
    // Replaces the base click, which sends a CLICK event; tapping a consumable sends nothing.
    void click(const CellPtr&) override {}
    // up_level calls this after each change of level. The items work their figures out from level
    // when asked, so there is nothing to refresh.
    void update_level() override {}
};

// Crates of goods: orders ask for them; they act on nothing.
class Crate : public Miscellaneous {
public:
    Crate(const char* shown, const char* desc_text);
    // Returns the desc field stored at construction, since a crate's text does not depend on its
    // level.
    std::string get_desc() override { return desc; }
};

class MNo1 : public Crate {
public:
    FIEF_MODULE_CLASS(MNo1)
    MNo1() : Crate("成箱的粮食", "成箱的粮食，商人最爱的商品之一") {}
};
class MNo2 : public Crate {
public:
    FIEF_MODULE_CLASS(MNo2)
    MNo2() : Crate("成箱的木材", "成箱的木材，商人最爱的商品之一") {}
};
class MNo3 : public Crate {
public:
    FIEF_MODULE_CLASS(MNo3)
    MNo3() : Crate("成箱的石头", "成箱的石头，商人最爱的商品之一") {}
};

// ---- on soldiers ----

class MNo4 : public Miscellaneous {
public:
    FIEF_MODULE_CLASS(MNo4)
    MNo4() : Miscellaneous("伤药", 5, true) {}
    bool use(const ModulePtr& target) override;
    std::string get_desc() override;
    // Shared by use and get_desc, so the text names the figure that is passed on.
    std::int64_t heal() const;
};

class MNo5 : public Miscellaneous {
public:
    FIEF_MODULE_CLASS(MNo5)
    MNo5() : Miscellaneous("龙心", 5, true) {}
    bool use(const ModulePtr& target) override;
    std::string get_desc() override;
};

// Merging raises the level but not the effect, which is the same at each level.
class MNo6 : public Miscellaneous {
public:
    FIEF_MODULE_CLASS(MNo6)
    MNo6() : Miscellaneous("鬼火", 5, true) {}
    bool use(const ModulePtr& target) override;
    std::string get_desc() override;
};

// Adds 3 per level to the soldier's max_cp_add: a level 4 item gives 12.
class MNo7 : public Miscellaneous {
public:
    FIEF_MODULE_CLASS(MNo7)
    MNo7() : Miscellaneous("骨刺", 5, true) {}
    bool use(const ModulePtr& target) override;
    std::string get_desc() override;
};

// Raises the same cp_recovery as MNo5, at 20 per level instead of 300, and leaves the maximum
// alone.
class MNo8 : public Miscellaneous {
public:
    FIEF_MODULE_CLASS(MNo8)
    MNo8() : Miscellaneous("生命精华", 5, true) {}
    bool use(const ModulePtr& target) override;
    std::string get_desc() override;
};

class MNo9 : public Miscellaneous {
public:
    FIEF_MODULE_CLASS(MNo9)
    MNo9() : Miscellaneous("淬毒匕首", 5, true) {}
    bool use(const ModulePtr& target) override;
    std::string get_desc() override;
};

// Works as MNo9 does, with the same 2 * level, under a different status key.
class MNo10 : public Miscellaneous {
public:
    FIEF_MODULE_CLASS(MNo10)
    MNo10() : Miscellaneous("魔法羽毛", 5, true) {}
    bool use(const ModulePtr& target) override;
    std::string get_desc() override;
};

class MNo11 : public Miscellaneous {
public:
    FIEF_MODULE_CLASS(MNo11)
    MNo11() : Miscellaneous("血液", 5, true) {}
    bool use(const ModulePtr& target) override;
    std::string get_desc() override;
};

// ---- on enemies: each strips stacks of one status ----

class StatusStripper : public Miscellaneous {
public:
    // status is the key looked up in the enemy's status_dic and must match it character for
    // character. desc_format takes one figure, the result of strip().
    StatusStripper(const char* shown, const char* status, const char* desc_format);
    bool use(const ModulePtr& target) override;
    std::string get_desc() override;
    std::int64_t strip() const;

private:
    // Borrowed pointers, not copies: the text must outlive the item, as the string literals passed
    // by the subclasses do.
    const char* status_;
    const char* desc_format_;
};

class MNo12 : public StatusStripper {
public:
    FIEF_MODULE_CLASS(MNo12)
    MNo12() : StatusStripper("圣水", "重生", "消除敌人%s层重生") {}
};
// Takes away the status that MNo10's description says its soldier lowers before attacking.
class MNo13 : public StatusStripper {
public:
    FIEF_MODULE_CLASS(MNo13)
    MNo13() : StatusStripper("网", "飞行", "消除敌人%s层飞行") {}
};
class MNo14 : public StatusStripper {
public:
    FIEF_MODULE_CLASS(MNo14)
    MNo14() : StatusStripper("针刺", "圣盾", "消除敌人%s层圣盾") {}
};
class MNo15 : public StatusStripper {
public:
    FIEF_MODULE_CLASS(MNo15)
    MNo15() : StatusStripper("显影药水", "隐形", "消除敌人%s层隐形") {}
};

}  // namespace fief
