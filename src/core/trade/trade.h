// Orders, shops and bounties as core operations: the order, shop and bounty
// screens and the driver call these and only present what they return.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/run/cell.h"
#include "core/run/money_reward.h"
#include "core/run/order.h"
#include "core/run/shop.h"

namespace fief {

// ---- shared helpers ----

// Experience a trade building gains for a level: its square, bounded so that a
// damaged save's level cannot overflow it.
inline std::int64_t level_squared(std::int64_t level) {
    const std::int64_t l = level < 0 ? 0 : level > 1'000'000 ? 1'000'000 : level;
    return l * l;
}

// A deep copy of a module through its field list (class kept); null when it cannot be copied.
ModulePtr clone_module(const ModulePtr& m);
// Raises (or lowers) a module to exactly `level` through up_level.
void raise_to_level(const ModulePtr& m, std::int64_t level);
// Redraws every shown cell that holds the module.
void refresh_module_cells(const ModulePtr& m);

// Side systems that a new run on a high enough difficulty starts with.
void start_orders_and_gold_shop();
void start_bounties_and_bounty_shop();

// ---- orders ----

// The consumable items on the board by "name" + "LV" + level, each list in board cell order.
using OrderCensus = std::map<std::string, std::vector<CellPtr>>;
OrderCensus take_order_census();
std::string census_key(const std::string& name, std::int64_t level);
// True when every need of the order is on the board; two needs naming the same item
// and level need both counts together.
bool order_fulfilled(const Order& order, const OrderCensus& census);
bool order_fulfilled(const Order& order);
// Experience the order pays, with the order-experience bonus.
std::int64_t order_reward_exp(const Order& order);
// Delivers the current order at `index` of order_arr; false (nothing changes) when
// there is no such order or it is not fulfilled.
bool deliver_order(std::size_t index);
// Bouts until the next order refresh.
std::int64_t order_refresh_in();
std::string order_page_title();
std::string order_needs_text(const Order& order);
std::string order_rewards_text(const Order& order);

// ---- shops ----

inline constexpr std::int64_t gold_shop_no = 1;
inline constexpr std::int64_t money_reward_shop_no = 2;

// Makes the run's gold shop (no 1) or bounty shop (no 2) with the goods its difficulty offers.
void load_gold_shop();
void load_money_reward_shop();
// The run's shop with that number, or null.
ShopPtr shop_by_no(std::int64_t no);
// Redraws a shop's offer: up to four distinct goods that can still be bought.
void redraw_shop(Shop& shop, std::int64_t count);
std::int64_t shop_refresh_fee(const Shop& shop);
// The refresh button: pays the fee (strictly more currency than it is needed) and redraws.
bool shop_manual_refresh(Shop& shop);
// The price button of the offer at `index`; false when refused (message shown) or out of range.
bool shop_buy(Shop& shop, std::size_t index);
std::string shop_title(const Shop& shop);
std::string shop_countdown_text(const Shop& shop);
std::string shop_currency_text(const Shop& shop);
std::string shop_refresh_text(const Shop& shop);
std::string shop_price_text(const ShopData& goods);
std::string shop_detail_text(const ShopData& goods);
std::string shop_help_text(const Shop& shop);

// ---- bounties ----

// Guild points a bounty card shows, with the guild-points bonus.
std::int64_t money_reward_card_points(const MoneyReward& bounty);
// Accepts the current bounty at `index`: summons its enemies; false (nothing changes)
// when there is no such bounty or its template is unknown.
bool accept_money_reward(std::size_t index);
// Guild points an enemy made at `level` from a template of `strength` carries.
std::int64_t bounty_enemy_points(double strength, std::int64_t level);
// The answer to MONEY_REWARD_UPDATE: every guild cell shows the bounty points.
void money_reward_update();
std::int64_t money_reward_refresh_in();
std::string money_reward_page_title();
std::string money_reward_level_text(const MoneyReward& bounty);
std::string money_reward_points_text(const MoneyReward& bounty);

}  // namespace fief
