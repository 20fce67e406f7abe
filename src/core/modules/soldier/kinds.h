// The fourteen soldier kinds: mercenary, elite and its equipped kinds, the
// martial-arts line, and the firearm units.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/modules/soldier/soldier.h"

namespace fief {

// The recruit of the training ground: the weakest soldier, a start for every army.
class SNo1 : public Soldier {
  public:
    FIEF_MODULE_CLASS(SNo1)
    SNo1();
};

class SNo2 : public Soldier {
  public:
    FIEF_MODULE_CLASS(SNo2)
    SNo2();
};

class SNo3 : public Soldier {
  public:
    FIEF_MODULE_CLASS(SNo3)
    SNo3();

  protected:
    std::string upgrade_class_for(const std::string& equip_name) const override;
};

class SNo4 : public Soldier {
  public:
    FIEF_MODULE_CLASS(SNo4)
    SNo4();
    void next_bout() override;
    std::string get_desc() override;
};

class SNo5 : public Soldier {
  public:
    FIEF_MODULE_CLASS(SNo5)
    SNo5();
    void next_bout() override;
    std::string get_desc() override;

  protected:
    std::string upgrade_class_for(const std::string& equip_name) const override;
};

class SNo6 : public Soldier {
  public:
    FIEF_MODULE_CLASS(SNo6)
    SNo6();
    void next_bout() override;
    std::string get_desc() override;
};

class SNo7 : public Soldier {
  public:
    FIEF_MODULE_CLASS(SNo7)
    SNo7();
    void update_level() override;
    std::string get_desc() override;
};

class SNo8 : public Soldier {
  public:
    FIEF_MODULE_CLASS(SNo8)
    SNo8();
    void next_bout() override;
    std::string get_desc() override;
};

// The martial-arts line rises by experience instead of merging, and is promoted
// to the next kind of the line at its top level.
class MartialSoldier : public Soldier {
  public:
    std::int64_t martial_arts_exp = 0;

    // Every gain of experience goes through here: it may raise the level and promote.
    void add_martial_arts_exp(std::int64_t amount);
    // The martial hall pours its experience into a soldier of the line dropped on it.
    bool absorb_martial_arts_exp(std::int64_t amount) override {
        add_martial_arts_exp(amount);
        return true;
    }
    // Experience the current level needs before the next.
    std::int64_t need() const;

    void next_bout() override;
    void kill(const EnemyPtr& enemy, std::int64_t hurt) override;
    void visit_fields(FieldVisitor& v) override;

  protected:
    MartialSoldier(std::vector<std::int64_t> needs);
    // The description after the head, with the kind's wording.
    std::string martial_desc(const char* fmt);
    // Replaces this soldier on its cell by the next kind of the line at level 1.
    void promote(const std::string& next);
    bool promoted_ = false;

  private:
    std::vector<std::int64_t> needs_;
};

class SNo9 : public MartialSoldier {
  public:
    FIEF_MODULE_CLASS(SNo9)
    SNo9();
    void update_level() override;
    std::string get_desc() override;
};

class SNo10 : public MartialSoldier {
  public:
    FIEF_MODULE_CLASS(SNo10)
    SNo10();
    void update_level() override;
    std::string get_desc() override;
};

class SNo11 : public MartialSoldier {
  public:
    FIEF_MODULE_CLASS(SNo11)
    SNo11();
    bool can_add_buff_flag = true;
    void update_level() override;
    std::string get_desc() override;
    void visit_fields(FieldVisitor& v) override;
};

// Firearm units spend metal and gunpowder on a first shot whose strength the
// player steps with a long press.
struct FirearmFigures {
    std::int64_t metal;      // per strength step
    std::int64_t gunpowder;  // per strength step
    std::int64_t damage;     // per strength step
    double delay;            // seconds between two steps while held
};

class Firearm : public Soldier {
  public:
    std::int64_t switch_type = 0;
    double time = 0;  // not saved

    void sente(const EnemyPtr& enemy) override;
    void long_press(const CellPtr& cell) override;
    std::string get_desc() override;
    void visit_fields(FieldVisitor& v) override;
    // The highest shot strength, 5 + the run's soldier level raise.
    static std::int64_t top_switch();

  protected:
    Firearm(FirearmFigures f);

  private:
    FirearmFigures figures_;
};

class SNo12 : public Firearm {
  public:
    FIEF_MODULE_CLASS(SNo12)
    SNo12();
};

class SNo13 : public Firearm {
  public:
    FIEF_MODULE_CLASS(SNo13)
    SNo13();
};

class SNo14 : public Firearm {
  public:
    FIEF_MODULE_CLASS(SNo14)
    SNo14();
};

class SNo15 : public Firearm {
  public:
    FIEF_MODULE_CLASS(SNo15)
    SNo15();
};

}  // namespace fief
