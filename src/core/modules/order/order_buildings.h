// The trade buildings: the chamber of commerce (orders, recruiting, the gold
// shop), the workshop (boxed goods for orders) and the adventurers' guild.
#pragma once

#include <optional>

#include "core/modules/module.h"

namespace fief {

// Experience of the two unique trade buildings: 1 before the first level, then 3 x 2^(level - 1).
std::int64_t trade_building_max_exp(std::int64_t level);

// A unique building that levels up from experience and carries a buff set per level.
class TradeHall : public Module {
  public:
    std::int64_t now_exp = 0;
    std::int64_t max_exp = 1;

    void add_exp(std::int64_t amount) override;
    void update_level() override;
    void visit_fields(FieldVisitor& v) override;

  protected:
    virtual BuffMap buff_set(std::int64_t level) const = 0;
    virtual const char* achievement() const = 0;
    // True when a long press should open the shop: none before, or the last one over 500 ms ago.
    bool shop_press_due();

  private:
    std::optional<std::int64_t> last_press_ms_;
};

class AANo4 : public TradeHall {
  public:
    FIEF_MODULE_CLASS(AANo4)
    AANo4();
    void click(const CellPtr& cell) override;
    void long_press(const CellPtr& cell) override;
    void next_bout() override;
    std::string get_desc() override;

    std::int64_t recruit_level() const;
    std::int64_t recruit_price() const;

  protected:
    BuffMap buff_set(std::int64_t level) const override;
    const char* achievement() const override { return "achievement_chamber_of_Commerce"; }
};

class AANo8 : public TradeHall {
  public:
    FIEF_MODULE_CLASS(AANo8)
    AANo8();
    void click(const CellPtr&) override {}
    void long_press(const CellPtr& cell) override;
    std::string get_desc() override;

  protected:
    BuffMap buff_set(std::int64_t level) const override;
    const char* achievement() const override { return "achievement_adventure"; }
};

class ONo1 : public Module {
  public:
    FIEF_MODULE_CLASS(ONo1)
    ONo1();
    // 1 food, 2 wood, 3 stone.
    std::int64_t switch_type = 1;

    void click(const CellPtr& cell) override;
    void long_press(const CellPtr& cell) override;
    void next_bout() override;
    void compound_harvest() override {}
    std::string get_desc() override;
    void visit_fields(FieldVisitor& v) override;

    std::int64_t price() const;
    std::int64_t goods_level() const;

  private:
    double press_counter_ = 0;
};

}  // namespace fief
