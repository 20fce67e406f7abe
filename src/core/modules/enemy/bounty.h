// Bounty enemies: they fight like every enemy, but their death pays bounty points
// and most leave a combat item of their own level in their cell.
#pragma once

#include <string>

#include "core/modules/enemy/enemy.h"

namespace fief {

class MREnemy : public Enemy {
  public:
    // Bounty points paid at death; the bounty that makes the enemy sets it.
    std::int64_t money_reward_num = 0;

    bool die(const CellPtr& cell) override;
    void visit_fields(FieldVisitor& v) override;

  protected:
    // Class of the item left in the cell, empty for none.
    virtual std::string drop_class() const { return {}; }
};

#define FIEF_BOUNTY_KIND(Name)             \
  public:                                  \
    FIEF_MODULE_CLASS(Name)                \
    Name();                                \
                                           \
  protected:                               \
    std::string describe() const override; \
    std::string drop_class() const override;

class MRENo1 : public MREnemy {
    FIEF_BOUNTY_KIND(MRENo1)
};
class MRENo2 : public MREnemy {
    FIEF_BOUNTY_KIND(MRENo2)
    void level_change() override;
};
class MRENo3 : public MREnemy {
    FIEF_BOUNTY_KIND(MRENo3)
    void level_change() override;
};
class MRENo4 : public MREnemy {
    FIEF_BOUNTY_KIND(MRENo4)
    void level_change() override;
};
class MRENo5 : public MREnemy {
    FIEF_BOUNTY_KIND(MRENo5)
    void level_change() override;
    void bout_effect() override;
};
class MRENo6 : public MREnemy {
    FIEF_BOUNTY_KIND(MRENo6)
    void bout_effect() override;

  public:
    // True while the bat raid of its first death is unspent.
    bool del_flag = true;
    void battlecry(const CellPtr& cell) override;
    bool die(const CellPtr& cell) override;
    void visit_fields(FieldVisitor& v) override;

  private:
    void drain();
};
class MRENo7 : public MREnemy {
    FIEF_BOUNTY_KIND(MRENo7)
    void level_change() override;

  public:
    void sente(const CellPtr& attacker) override;
};
class MRENo8 : public MREnemy {
    FIEF_BOUNTY_KIND(MRENo8)
    void level_change() override;
    void bout_effect() override;

  public:
    void battlecry(const CellPtr& cell) override;
};

}  // namespace fief
