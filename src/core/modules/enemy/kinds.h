// The enemy kinds: the wave enemies, the scout, the general and the magic enemies.
#pragma once

#include <string>

#include "core/modules/enemy/enemy.h"

namespace fief {

// A kind with its shown name, strength and first wave bout.
#define FIEF_ENEMY_KIND(Name) \
  public:                     \
    FIEF_MODULE_CLASS(Name)   \
    Name();                   \
                              \
  protected:                  \
    std::string describe() const override;

// The kind macro ends in a protected section. Hooks declared right after it, such as bout_effect
// and level_change, therefore stay reachable only through Enemy, while battlecry, sente, die and
// next_bout need a public section of their own.
class ENo1 : public Enemy {
    FIEF_ENEMY_KIND(ENo1)
    void bout_effect() override;
};
class ENo2 : public Enemy {
    FIEF_ENEMY_KIND(ENo2)
    void bout_effect() override;
};
class ENo3 : public Enemy {
    FIEF_ENEMY_KIND(ENo3)
};
class ENo4 : public Enemy {
    FIEF_ENEMY_KIND(ENo4)
    void bout_effect() override;
};
class ENo5 : public Enemy {
    FIEF_ENEMY_KIND(ENo5)
  public:
    void battlecry(const CellPtr& cell) override;
};
// Wears down the whole army at the end of each bout, so its danger grows with the number of
// soldiers.
class ENo6 : public Enemy {
    FIEF_ENEMY_KIND(ENo6)
    void bout_effect() override;
};
class ENo7 : public Enemy {
    FIEF_ENEMY_KIND(ENo7)
    void bout_effect() override;
};
class ENo8 : public Enemy {
    FIEF_ENEMY_KIND(ENo8)
    void level_change() override;
};
class ENo9 : public Enemy {
    FIEF_ENEMY_KIND(ENo9)
  public:
    void battlecry(const CellPtr& cell) override;
};
class ENo10 : public Enemy {
    FIEF_ENEMY_KIND(ENo10)
  public:
    void battlecry(const CellPtr& cell) override;
};
class ENo11 : public Enemy {
    FIEF_ENEMY_KIND(ENo11)
    void bout_effect() override;

  public:
    void battlecry(const CellPtr& cell) override;
};
// Overrides die as well as bout_effect, because the same demolition happens at both moments.
class ENo12 : public Enemy {
    FIEF_ENEMY_KIND(ENo12)
    void bout_effect() override;

  public:
    bool die(const CellPtr& cell) override;
};
class ENo13 : public Enemy {
    FIEF_ENEMY_KIND(ENo13)
  public:
    void battlecry(const CellPtr& cell) override;
};
class ENo14 : public Enemy {
    FIEF_ENEMY_KIND(ENo14)
    void bout_effect() override;

  public:
    // Bouts between two strikes; the value cd returns to after each one.
    std::int64_t max_cd = 3;
    // Bouts left until the next strike. It must start equal to max_cd for the first interval to be
    // full length.
    std::int64_t cd = 3;
    void battlecry(const CellPtr& cell) override;
    void visit_fields(FieldVisitor& v) override;
};
class ENo15 : public Enemy {
    FIEF_ENEMY_KIND(ENo15)
    void level_change() override;
    void bout_effect() override;
};
// Since next_bout does not call the base version, statuses do not decay for this kind and a
// bout_effect added here would never run.
class AENo1 : public Enemy {
    FIEF_ENEMY_KIND(AENo1)
  public:
    void battlecry(const CellPtr& cell) override;
    // Strikes the territory at once instead of the base step, and rallies the board.
    void next_bout() override;
};
class MENo1 : public Enemy {
    FIEF_ENEMY_KIND(MENo1)
    void level_change() override;

  public:
    void sente(const CellPtr& attacker) override;
};
// Pays for its arrival blow with nothing: it also has more life than the base formula gives.
class MENo2 : public Enemy {
    FIEF_ENEMY_KIND(MENo2)
    void level_change() override;

  public:
    void battlecry(const CellPtr& cell) override;
};
// Brings a second enemy, MENo4, when it arrives; that one is an independent module and stays when
// its summoner dies.
class MENo3 : public Enemy {
    FIEF_ENEMY_KIND(MENo3)
    void level_change() override;

  public:
    void battlecry(const CellPtr& cell) override;
    void sente(const CellPtr& attacker) override;
};
// Strikes one random soldier on arrival and again at each bout's end, so it does harm even if it
// is never attacked.
class MENo4 : public Enemy {
    FIEF_ENEMY_KIND(MENo4)
    void level_change() override;
    void bout_effect() override;

  public:
    void battlecry(const CellPtr& cell) override;
};
// Hiding lets it repeat its assassinations, but each one costs it life, so it can die by its own
// attack.
class MENo5 : public Enemy {
    FIEF_ENEMY_KIND(MENo5)
    void level_change() override;
    void bout_effect() override;

  public:
    void battlecry(const CellPtr& cell) override;
};
// Purely defensive: it adds no effect on arrival or at the end of a bout.
class MENo6 : public Enemy {
    FIEF_ENEMY_KIND(MENo6)
    void level_change() override;
};
class MENo7 : public Enemy {
    FIEF_ENEMY_KIND(MENo7)
  public:
    void battlecry(const CellPtr& cell) override;
};

// Every enemy on the board gains `percent` of its life (integer arithmetic).
void rally_enemies(std::int64_t percent);

}  // namespace fief
