// The advanced buildings of the progression side: the lord's mansion, the
// research institute, and the four that turn stores into modules on a tap.
#pragma once

#include <optional>

#include "core/modules/module.h"
#include "core/rules/tables.h"

namespace fief {

inline constexpr Color advanced_tint{1.0, 0.0, 1.0, 1.0, true};
inline constexpr Color clinic_tint{1.0, 1.0, 1.0, 1.0, true};

// Lord's mansion: raises the life limit; a tap opens the edicts once they are unlocked.
class AANo1 : public Module {
  public:
    FIEF_MODULE_CLASS(AANo1)
    static constexpr LevelTable life_limit{30, 60, 90, 150, 240, 390, 660, 1050, 1710};
    AANo1();
    void click(const CellPtr& cell) override;
    void update_level() override;
    std::string get_desc() override;
};

// Research institute: knowledge every bout, experience from big buildings and
// research, and one-off raises of the run at levels 4, 8, 9 and 10.
class AANo6 : public Module {
  public:
    FIEF_MODULE_CLASS(AANo6)
    std::int64_t now_exp = 0;
    std::int64_t max_exp = 100;

    AANo6();
    void click(const CellPtr& cell) override;
    void up_level(std::int64_t levels) override;
    void update_level() override;
    void next_bout() override;
    void compound_harvest() override {}
    std::string get_desc() override;
    void add_exp(std::int64_t amount) override;
    void visit_fields(FieldVisitor& v) override;

    // Experience needed for the next level: 100 x 2^(level - 1).
    static std::int64_t exp_for_level(std::int64_t level);

  private:
    std::optional<std::int64_t> last_click_ms_;
};

// Blacksmith: metal into a random bow, shield or broadsword.
class AANo2 : public Module {
  public:
    FIEF_MODULE_CLASS(AANo2)
    static constexpr LevelTable metal_cost{10, 9, 17, 15, 28, 25, 45, 41, 78};
    AANo2();
    void click(const CellPtr& cell) override;
    std::string get_desc() override;
};

// Barracks: fine food into an elite soldier of the barracks' level.
class AANo3 : public Module {
  public:
    FIEF_MODULE_CLASS(AANo3)
    static constexpr LevelTable meat_cost{5, 10, 19, 36, 68, 128, 240, 455, 870};
    AANo3();
    void click(const CellPtr& cell) override;
    std::string get_desc() override;
};

// Advanced clinic: life regeneration and power recovery through its buff;
// food into wound medicine on a tap.
class AANo5 : public Module {
  public:
    FIEF_MODULE_CLASS(AANo5)
    static constexpr LevelTable cereal_cost{10, 19, 36, 68, 128, 240, 455, 870, 1690};
    static constexpr LevelTable life_regen{3, 3, 4, 5, 6, 8, 10, 12, 15};
    static constexpr LevelTable power_recovery{22, 44, 66, 110, 176, 286, 462, 748, 1210};
    AANo5();
    void click(const CellPtr& cell) override;
    void update_level() override;
    std::string get_desc() override;
};

// Arms factory: steel into a pistol, rifle or sniper rifle; a long press switches the weapon.
class AANo7 : public Module {
  public:
    FIEF_MODULE_CLASS(AANo7)
    static constexpr LevelTable pistol_cost{5, 4, 7, 6, 10, 9, 16, 15, 28};
    static constexpr LevelTable rifle_cost{7, 5, 9, 8, 15, 14, 27, 26, 50};
    static constexpr LevelTable sniper_cost{8, 7, 13, 12, 22, 20, 37, 36, 70};
    std::int64_t switch_type = 1;
    // Delay between switches while a press is held; not saved.
    double time = 0;

    AANo7();
    void click(const CellPtr& cell) override;
    void long_press(const CellPtr& cell) override;
    void compound_harvest() override {}
    std::string get_desc() override;
    void visit_fields(FieldVisitor& v) override;

    std::int64_t steel_cost() const;
    const char* weapon_class() const;
    const char* weapon_name() const;
};

// Item level that the blacksmith and the arms factory make at a building level.
inline constexpr LevelTable forge_item_level{1, 1, 2, 2, 3, 3, 4, 4, 5};

}  // namespace fief
