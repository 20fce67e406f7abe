// Loot: the money bag a defeated enemy leaves, gold coins and gemstones, each
// tapped for what it holds.
#pragma once

#include <cstdint>
#include <string>

#include "core/modules/module.h"

namespace fief {

inline constexpr Color loot_tint{1.0, 0.843, 0.0, 1.0, true};

// Common figures of the precious loot: type, tint and the level cap.
class PreciousLoot : public Module {
  public:
    PreciousLoot();
};

class PRNo1 : public PreciousLoot {
  public:
    FIEF_MODULE_CLASS(PRNo1)
    PRNo1();
    void click(const CellPtr& cell) override;
    void update_level() override;
    std::string get_desc() override;
    // Coin level for a bag level and a roll r in 0..5.
    static std::int64_t coin_level(std::int64_t bag_level, std::int64_t r);
};

class PRNo2 : public PreciousLoot {
  public:
    FIEF_MODULE_CLASS(PRNo2)
    PRNo2();
    void click(const CellPtr& cell) override;
    void update_level() override;
    std::string get_desc() override;
};

class PRNo3 : public PreciousLoot {
  public:
    FIEF_MODULE_CLASS(PRNo3)
    PRNo3();
    void click(const CellPtr& cell) override;
    std::string get_desc() override;
    // Gemstones a gemstone of this level holds: 1, 2, 5, 11, 23, then twice the
    // previous plus one, so that a merge is always worth more than the two halves.
    static std::int64_t amount(std::int64_t level);
};

// The money bag's level for a dead enemy's level × strength.
std::int64_t money_bag_level(double level_times_strength);

}  // namespace fief
